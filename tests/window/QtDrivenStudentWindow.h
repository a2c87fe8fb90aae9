/*
 * Adapts the toolkit-neutral scenario interface to a real QuizWindow. The constructor prepares
 * what the window finds at startup; after that, input calls are translated into window points or
 * Qt keys and forwarded, while the queries read live widget state or a fresh grab. Every call goes
 * through the one owned window, so results reflect all input sent before.
 */
#pragma once

// The student's window as the shared scenarios drive it on Qt: the real window with Qt's events,
// started as the row says, the button read from its widget and its pixels.

#include "QuizWindow.h"
#include "StudentWindowScenarioChecks.h"
#include "SystemCalls.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

class QtDrivenStudentWindow : public StudentWindowScenarios::DrivenStudentWindow {
public:
    using Start = StudentWindowScenarios::Start;

    // Marks matters only for Start::Quiz. The refusing open must be installed before the switch,
    // because the window is built there.
    QtDrivenStudentWindow(Start From, const std::vector<int>& Marks)
    {
        // Permissions do not stop the superuser: as root the open is refused as they would be.
        if (From == Start::Unreadable && ::geteuid() == 0)
            m_Refused.emplace(PosixCallsWithOpen([](const char*, int) {
                errno = EACCES;
                return -1;
            }));
        // Each case fills m_Window, which the other methods dereference without a null check.
        switch (From) {
        case Start::Quiz:
            m_Window = std::make_unique<QuizWindow>(MarkedQuizLines(Marks));
            break;
        case Start::NoFile:
            m_Window = QuizWindow::InPreparedFolder([](const TemporaryFolder&) {});
            break;
        case Start::FolderAtTest:
            m_Window = QuizWindow::InPreparedFolder([](const TemporaryFolder& Folder) {
                std::filesystem::create_directory(Folder.Path() / "test");
            });
            break;
        case Start::Unreadable:
            m_Window = QuizWindow::InPreparedFolder([](const TemporaryFolder& Folder) {
                // Write first, then clear the mode: with mode 0 an ordinary user could no longer
                // open the file to fill it.
                Folder.WriteFile("test", "whatever\n");
                ::chmod((Folder.Path() / "test").c_str(), 0);
            });
            break;
        }
    }

    QuizWindow& Window() const { return *m_Window; }

    TForm1& Form() const override { return m_Window->Form(); }
    void MoveTo(WindowPlaces::Place At) override { m_Window->MoveTo(QuizWindow::PointOf(At)); }
    void Click(WindowPlaces::Place At) override { m_Window->Click(QuizWindow::PointOf(At)); }
    void Press(StudentWindowScenarios::Key Pressed) override
    {
        using StudentWindowScenarios::Key;
        switch (Pressed) {
        case Key::Tab:
            return m_Window->Key(Qt::Key_Tab);
        case Key::Space:
            return m_Window->Key(Qt::Key_Space);
        case Key::Return:
            return m_Window->Key(Qt::Key_Return);
        // Qt names the main key Key_Return and the keypad one Key_Enter, so the two must not be
        // swapped.
        case Key::KeypadEnter:
            return m_Window->Key(Qt::Key_Enter);
        }
    }
    void Answer(int Strip) override { m_Window->Answer(Strip); }

    std::string Utf8Of(const std::string& ProgramBytes) const override
    {
        // For example, the CP1251 byte C0 becomes the two UTF-8 bytes D0 90.
        return Utf8FromCp1251(ProgramBytes);
    }
    std::string Strips() const override
    {
        // Colours go in the order resting, hovered, selected.
        return StripSteps::ColourLetters(m_Window->StripColors(), ScreenColours::SkyBlue,
            ScreenColours::MoneyGreen, ScreenColours::Yellow);
    }
    bool ButtonEnabled() const override { return QtButtonOf(*Form().BitBtn1).isEnabled(); }
    bool ButtonFocused() const override { return QtButtonOf(*Form().BitBtn1).hasFocus(); }
    int ArrowGreenPixels() const override
    {
        // Only an exact match counts; a blended edge pixel such as (0, 129, 0) is left out.
        return CountPixels(m_Window->Grab(), BoxOf(*Form().BitBtn1),
            [](const QColor& Pixel) { return Pixel == QColor(0, 128, 0); });
    }
    std::vector<std::string> Reports() const override { return Utf8(m_Window->Reports()); }
    std::vector<std::string> ReportTitles() const override
    {
        return Utf8(m_Window->ReportTitles());
    }

private:
    static std::vector<std::string> Utf8(const std::vector<QString>& Texts)
    {
        std::vector<std::string> texts;
        for (const QString& text : Texts)
            texts.push_back(text.toStdString());
        return texts;
    }

    // Declared before m_Window so that it is destroyed after it: the window never outlives the
    // replaced calls.
    std::optional<ScopedSystemCalls> m_Refused;
    std::unique_ptr<QuizWindow> m_Window;
};
