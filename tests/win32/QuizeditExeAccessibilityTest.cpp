// The real quizedit.exe as a screen reader reads it from another process, through the system's
// oleacc: the labels over the fields, each field named by its label or its number, the list of
// questions named, and the preview a picture named by the question it shows.
#include "AccessibleTree.h"
#include "TemporaryFolder.h"
#include "Win32TestText.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <string>
#include <vector>

namespace {
bool WaitFor(const std::function<bool()>& Condition, int Milliseconds = 20000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    while (!Condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        Sleep(20);
    }
    return true;
}

// The visible form window of Process.
HWND VisibleFormOf(DWORD Process)
{
    struct Search {
        DWORD Process;
        HWND Found;
    } search { Process, nullptr };
    EnumWindows(
        [](HWND Window, LPARAM Data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(Data);
            DWORD process = 0;
            GetWindowThreadProcessId(Window, &process);
            wchar_t name[32] = {};
            GetClassNameW(Window, name, 32);
            if (process != wanted->Process || !IsWindowVisible(Window)
                || std::wstring(name) != L"QuizForm")
                return TRUE;
            wanted->Found = Window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// Each child of the client object as role "name" (the role only where the program gives it:
// the native controls' roles are the system's own).
std::vector<std::string> Named(const AccessibleItem& Client)
{
    std::vector<std::string> lines;
    for (const AccessibleItem& child : Client.Children) {
        const std::string role = RoleName(child.Role);
        const bool ours = role == "static-text" || role == "graphic";
        lines.push_back((ours ? role + " " : std::string()) + "\"" + child.Name + "\"");
    }
    return lines;
}

bool Holds(const std::vector<std::string>& Lines, const std::string& Line)
{
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

TEST(QuizeditExeAccessibilityTest, FieldsAreNamedByTheirLabelsAndThePreviewByItsQuestion)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    TemporaryFolder folder;
    std::filesystem::copy_file(EXAMPLES_DIR "/test.txt", folder.Path() / "geo.txt");
    std::wstring command = QuotedCommandLine(QUIZEDIT_PROGRAM, { L"geo.txt" });
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
        folder.Path().wstring().c_str(), &startup, &process));
    HWND editor = nullptr;
    std::vector<std::string> lines;
    const std::string preview = "graphic \"Чему равно произведение чисел 7 и 8?\"";
    WaitFor([&] {
        editor = VisibleFormOf(process.dwProcessId);
        lines = editor != nullptr ? Named(ReadAccessibleTree(editor)) : lines;
        return Holds(lines, preview);
    });
    ASSERT_NE(editor, nullptr);
    std::vector<std::string> expected { "static-text \"Вопрос\"", "static-text \"Ответы\"",
        "static-text \"Правильный ответ\"", "static-text \"Замечания\"", preview, "\"Вопросы\"",
        "\"Вопрос\"", "\"Замечания\"" };
    for (int answer = 1; answer <= 4; ++answer) {
        expected.push_back("\"Ответ " + std::to_string(answer) + "\"");
        expected.push_back("\"Правильный ответ " + std::to_string(answer) + "\"");
    }
    for (const std::string& line : expected)
        EXPECT_TRUE(Holds(lines, line)) << line << " is not among the window's children";
    EXPECT_FALSE(Holds(lines, "\"\"")) << "no field goes unnamed";

    PostMessageW(editor, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CoUninitialize();
}
}
