/*
 * Lets scenarios written without regard to a backend act on a real Win32 quiz window. The
 * constructor makes the window, which the object owns, and the pointer, key and answer calls pass
 * to it after places become points and keys become virtual-key codes. What the scenarios compare
 * is read back from the live window: strip colours as letters, the button's state from its handle,
 * its arrow from grabbed pixels.
 */
#pragma once

// The student's window as the shared scenarios drive it on Win32: the real window with
// SendInput, started as the row says, the button read from its window and its pixels.

#include "StudentWindowScenarioChecks.h"
#include "Win32QuizWindow.h"
#include "Win32TestText.h"

#include <filesystem>
#include <memory>

class Win32DrivenStudentWindow : public StudentWindowScenarios::DrivenStudentWindow {
public:
    using Start = StudentWindowScenarios::Start;

    // Whether this backend's suite can start the window as From says: Unix permissions cannot be
    // taken from a file from here.
    static bool CanStart(Start From) { return From != Start::Unreadable; }

    // Marks matter only for Start::Quiz. Ask CanStart first: Unreadable is not told apart here and
    // would start like a folder left as it was handed over.
    Win32DrivenStudentWindow(Start From, const std::vector<int>& Marks)
    {
        if (From == Start::Quiz)
            m_Window = std::make_unique<Win32QuizWindow>(MarkedQuizLines(Marks));
        else
            m_Window = Win32QuizWindow::InPreparedFolder([From](const TemporaryFolder& Folder) {
                // A directory takes the name test, so no file can be opened under it.
                if (From == Start::FolderAtTest)
                    std::filesystem::create_directory(Folder.Path() / "test");
            });
    }

    Win32QuizWindow& Window() const { return *m_Window; }

    TForm1& Form() const override { return m_Window->Form(); }
    void MoveTo(WindowPlaces::Place At) override { m_Window->MoveTo(Win32QuizWindow::PointOf(At)); }
    void Click(WindowPlaces::Place At) override { m_Window->Click(Win32QuizWindow::PointOf(At)); }
    void Press(StudentWindowScenarios::Key Pressed) override
    {
        using StudentWindowScenarios::Key;
        switch (Pressed) {
        case Key::Tab:
            return m_Window->Key(VK_TAB);
        case Key::Space:
            return m_Window->Key(VK_SPACE);
        case Key::Return:
            return m_Window->Key(VK_RETURN);
        case Key::KeypadEnter:
            // Both Enter keys share VK_RETURN; the extended-key flag is what marks the keypad's.
            return m_Window->Key(VK_RETURN, KEYEVENTF_EXTENDEDKEY);
        }
    }
    void Answer(int Strip) override { m_Window->Answer(Strip); }

    std::string Utf8Of(const std::string& ProgramBytes) const override
    {
        // The program's own strings are in code page 1251, while the scenarios compare UTF-8.
        return Utf8FromCp1251(ProgramBytes);
    }
    std::string Strips() const override
    {
        return StripSteps::ColourLetters(m_Window->StripColors(), ScreenColours::SkyBlue,
            ScreenColours::MoneyGreen, ScreenColours::Yellow);
    }
    bool ButtonEnabled() const override { return IsWindowEnabled(m_Window->Button()) != FALSE; }
    // GetFocus knows only the calling thread's focus, so this has to be called on the thread that
    // made the window.
    bool ButtonFocused() const override { return GetFocus() == m_Window->Button(); }
    int ArrowGreenPixels() const override
    {
        const TRect box = Form().BitBtn1->BoundsRect();
        // BoundsRect gives a width and a height where Grab takes right and bottom edges, hence the
        // sums.
        const WindowPixels face
            = m_Window->Grab({ box.Left, box.Top, box.Left + box.Width, box.Top + box.Height });
        // Only the exact green counts; blended or greyed pixels do not.
        return face.Count([](COLORREF Pixel) { return Pixel == RGB(0, 128, 0); });
    }
    std::vector<std::string> Reports() const override { return m_Window->Reports(); }
    std::vector<std::string> ReportTitles() const override { return m_Window->ReportTitles(); }

private:
    std::unique_ptr<Win32QuizWindow> m_Window;
};
