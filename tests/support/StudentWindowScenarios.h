#pragma once

// The student's window through whole scenarios, run by every backend's window suite through its
// own input (Qt's events, Win32's SendInput): a start that fails, the button through a pass with
// the pointer and with the keyboard, and the result screen of each grade. A row is how the
// window starts, what the student does and what must then be seen.

#include "StripSteps.h"

#include <ostream>
#include <string>
#include <vector>

namespace StudentWindowScenarios {
using StripSteps::Place;

// How the window starts: on a quiz of the row's marks, or on a "test" it cannot read.
enum class Start { Quiz, NoFile, FolderAtTest, Unreadable };

enum class Key { Tab, Space, Return, KeypadEnter };

enum class Act {
    Move, // Where
    Click, // Where
    Press, // Pressed, on the keyboard
    Answer, // Number: the strip clicked, then the button
    // What must be seen.
    SeeQuestion, // Number: "Вопрос n" above
    SeePlaceholders, // the stored captions: "Label1" and the strips' numbers
    SeeStrips, // Text: the four strips' colours as StripSteps' letters
    SeeButton, // Text: the caption, Shown: enabled, Number: 1 when bold
    SeeArrowInColour, // Shown
    SeeButtonFocused, // Shown
    SeeReports, // Reports, each under the application's title
    SeeFace, // Number: 1 to 3, the picture shown alone, the test gone
    SeeRight, // Number: right answers counted
    SeeHoverOver, // the hover has ended with no movement
};

struct Step {
    Act What;
    Place Where = Place::Surface;
    Key Pressed = Key::Tab;
    int Number = 0;
    std::string Text = {};
    bool Shown = true;
    std::vector<std::string> Reports = {};
};

struct Scenario {
    std::string Name;
    Start From;
    std::vector<int> Marks;
    std::vector<Step> Steps;
};

inline void PrintTo(const Scenario& Row, std::ostream* Out) { *Out << Row.Name; }

inline Step MoveTo(Place Where) { return { Act::Move, Where }; }
inline Step ClickOn(Place Where) { return { Act::Click, Where }; }
inline Step Press(Key Pressed) { return { Act::Press, Place::Surface, Pressed }; }
inline Step Answer(int Strip) { return { Act::Answer, Place::Surface, Key::Tab, Strip }; }
inline Step SeeQuestion(int Number)
{
    return { Act::SeeQuestion, Place::Surface, Key::Tab, Number };
}
inline Step SeePlaceholders() { return { Act::SeePlaceholders }; }
inline Step SeeStrips(std::string Letters)
{
    return { Act::SeeStrips, Place::Surface, Key::Tab, 0, Letters };
}
inline Step SeeButton(std::string Caption, bool Enabled, bool Bold = false)
{
    return { Act::SeeButton, Place::Surface, Key::Tab, Bold ? 1 : 0, Caption, Enabled };
}
inline Step SeeArrowInColour(bool Shown)
{
    return { Act::SeeArrowInColour, Place::Surface, Key::Tab, 0, {}, Shown };
}
inline Step SeeButtonFocused(bool Focused)
{
    return { Act::SeeButtonFocused, Place::Surface, Key::Tab, 0, {}, Focused };
}
inline Step SeeReports(std::vector<std::string> Reports)
{
    return { Act::SeeReports, Place::Surface, Key::Tab, 0, {}, true, Reports };
}
inline Step SeeFace(int Number) { return { Act::SeeFace, Place::Surface, Key::Tab, Number }; }
inline Step SeeRight(int Number) { return { Act::SeeRight, Place::Surface, Key::Tab, Number }; }
inline Step SeeHoverOver() { return { Act::SeeHoverOver }; }

const std::string NextQuestion = "следующий вопрос";
const std::string FinishTest = "Закончить тест";
const std::string FileNotOpen = "I/O error 104.";

// A "test" that cannot be read, and what the window reports at its start.
struct StartupFailure {
    const char* Name;
    Start From;
    const char* Report;
};

inline void PrintTo(const StartupFailure& Row, std::ostream* Out) { *Out << Row.Name; }

inline std::vector<StartupFailure> StartupFailures()
{
    return { { "NoFile", Start::NoFile, "File not found." },
        { "TestIsAFolder", Start::FolderAtTest, "File access denied." },
        { "Unreadable", Start::Unreadable, "File access denied." } };
}

// One face for each grade, with the hint the face shows.
struct Grade {
    const char* Name;
    int Right;
    int Face; // 1 to 3: Image1 to Image3
    const char* Hint;
};

inline void PrintTo(const Grade& Row, std::ostream* Out) { *Out << Row.Name; }

inline std::vector<Grade> Grades()
{
    return { { "EightRightSmiles", 8, 1, "МОЛОДЦЫ!" }, { "FiveRightIsStraight", 5, 2, "Хорошо" },
        { "FourRightIsSad", 4, 3, "Печально..." }, { "NoneRightIsSad", 0, 3, "Печально..." } };
}

// The window on a failed start: the report first, the placeholders, strips that hover and
// select as usual, and a button whose every press, by the pointer or the keyboard, only reports
// that the file is not open. (Two clicks on the button this soon would be a double click, which
// Win32's button takes as one: a strip is clicked between.)
inline Scenario AfterAFailedStart(const StartupFailure& Failure)
{
    const std::string report = Failure.Report;
    return { std::string("StartFails") + Failure.Name, Failure.From, {},
        { SeeReports({ report }), SeePlaceholders(), SeeStrips("SSSS"),
            SeeButton(NextQuestion, false), MoveTo(Place::Strip2), SeeStrips("SGSS"),
            ClickOn(Place::Strip2), SeeStrips("SYSS"), SeeButton(NextQuestion, true),
            ClickOn(Place::Button), SeeReports({ report, FileNotOpen }), SeeStrips("SYSS"),
            SeeButton(NextQuestion, true), SeePlaceholders(), MoveTo(Place::Gap3),
            ClickOn(Place::Strip4), SeeStrips("SSSY"), ClickOn(Place::Button),
            SeeReports({ report, FileNotOpen, FileNotOpen }), Press(Key::Tab), Press(Key::Space),
            SeeReports({ report, FileNotOpen, FileNotOpen, FileNotOpen }), SeeStrips("SSSY"),
            SeeButton(NextQuestion, true), SeePlaceholders() } };
}

// The button through a pass with the pointer: disabled at each question, where a click on it
// does nothing, enabled by a click on a strip, its arrow in colour then; at question 8 the
// caption in bold without the arrow. No answer is right: the sad face.
inline Scenario ButtonThroughAPass()
{
    Scenario row { "TheButtonThroughAPass", Start::Quiz, { 1, 2, 3, 4, 1, 2, 3, 4 }, {} };
    for (int n = 1; n <= 8; ++n) {
        const bool last = n == 8;
        const std::string caption = last ? FinishTest : NextQuestion;
        const Place strip = std::vector { Place::Strip1, Place::Strip2, Place::Strip3,
            Place::Strip4 }[size_t(n % 4)];
        row.Steps.insert(row.Steps.end(),
            { SeeQuestion(n), SeeStrips("SSSS"), SeeButton(caption, false, last),
                SeeArrowInColour(false), ClickOn(Place::Button), SeeQuestion(n), ClickOn(strip),
                SeeButton(caption, true, last), SeeArrowInColour(!last), ClickOn(Place::Button) });
    }
    row.Steps.insert(row.Steps.end(), { SeeFace(3), SeeRight(0), SeeReports({}) });
    return row;
}

// The button through a pass with the keyboard: Tab gives it no focus while it is disabled and
// the key presses nothing; once a strip is chosen, Tab gives it the focus and the key presses it,
// and at the next question, disabled again, it has lost the focus. The right strips take turns:
// a click where the last one was, this soon, would be the second of a double click.
inline Scenario KeyboardThroughAPass(const char* Name, Key Pressing)
{
    Scenario row { Name, Start::Quiz, { 2, 3, 2, 3, 2, 3, 2, 3 }, {} };
    for (int n = 1; n <= 8; ++n) {
        const Place right = n % 2 == 1 ? Place::Strip2 : Place::Strip3;
        row.Steps.insert(row.Steps.end(),
            { Press(Key::Tab), SeeButtonFocused(false), Press(Pressing), SeeQuestion(n),
                ClickOn(right), MoveTo(Place::Surface), Press(Key::Tab), SeeButtonFocused(true),
                Press(Pressing) });
        if (n < 8)
            row.Steps.insert(row.Steps.end(),
                { SeeQuestion(n + 1),
                    SeeButton(n + 1 == 8 ? FinishTest : NextQuestion, false, n + 1 == 8),
                    SeeButtonFocused(false) });
    }
    row.Steps.insert(row.Steps.end(), { SeeFace(1), SeeRight(8), SeeReports({}) });
    return row;
}

// A pass with Grade's right answers. At question 8 a hover starts on strip 3, the pointer jumps
// to strip 2 or 1 and clicks it, then goes straight on to the button: no movement on the surface
// ends the hover before the press.
inline Scenario ToTheResult(const Grade& Row)
{
    Scenario row { std::string("Result") + Row.Name, Start::Quiz, { 2, 2, 2, 2, 2, 2, 2, 2 }, {} };
    for (int n = 1; n < 8; ++n)
        row.Steps.push_back(Answer(n <= Row.Right ? 2 : 1));
    row.Steps.insert(row.Steps.end(),
        { SeeQuestion(8), MoveTo(Place::Gap2), MoveTo(Place::Strip3), SeeStrips("SSGS"),
            ClickOn(Row.Right == 8 ? Place::Strip2 : Place::Strip1), ClickOn(Place::Button),
            SeeFace(Row.Face), SeeHoverOver(), SeeRight(Row.Right), SeeReports({}) });
    return row;
}

inline std::vector<Scenario> Scenarios()
{
    std::vector<Scenario> rows;
    for (const StartupFailure& failure : StartupFailures())
        rows.push_back(AfterAFailedStart(failure));
    rows.push_back(ButtonThroughAPass());
    rows.push_back(KeyboardThroughAPass("TheKeyboardThroughAPassWithSpace", Key::Space));
    rows.push_back(KeyboardThroughAPass("TheKeyboardThroughAPassWithReturn", Key::Return));
    rows.push_back(
        KeyboardThroughAPass("TheKeyboardThroughAPassWithKeypadEnter", Key::KeypadEnter));
    rows.push_back({ "TheNextQuestionShowsNoHoverUntilTheNextMoveOnTheStrip", Start::Quiz,
        { 2, 2, 2, 2, 2, 2, 2, 2 },
        { ClickOn(Place::Strip1), MoveTo(Place::Gap1), MoveTo(Place::Strip2), SeeStrips("YGSS"),
            Press(Key::Tab), Press(Key::Space), SeeQuestion(2), SeeStrips("SSSS"), SeeHoverOver(),
            MoveTo(Place::Strip2Left), SeeStrips("SGSS") } });
    for (const Grade& grade : Grades())
        rows.push_back(ToTheResult(grade));
    return rows;
}

}
