#pragma once

#include "ByteText.h"
#include "QuizWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

// What the student reads while a question is up: Label1's caption and the captions of the four
// strips, in the window's Windows-1251 bytes.
struct ShownScreen {
    std::string Question;
    std::array<std::string, AnswersPerQuestion> Strips;

    bool operator==(const ShownScreen&) const = default;
};

inline void PrintTo(const ShownScreen& Screen, std::ostream* Out)
{
    *Out << "question " << DescribeBytes(Screen.Question);
    for (const std::string& strip : Screen.Strips)
        *Out << ", strip " << DescribeBytes(strip);
}

inline ShownScreen ScreenOf(const TForm1& Form)
{
    ShownScreen screen { Form.Label1->Caption().Bytes(), {} };
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        screen.Strips.at(size_t(i - 1)) = Form.AnswerLabel(i)->Caption().Bytes();
    return screen;
}

// The window before any question has been shown: the placeholders of its description.
inline ShownScreen PlaceholderScreen() { return { "Label1", { "1", "2", "3", "4" } }; }

// The screen that five lines as read give, from line First (0-based) on: the first is the
// question, each strip shows its line behind a space and without the marker byte. Lines past the
// end of Lines read as empty.
inline ShownScreen ScreenOfLines(const std::vector<std::string>& Lines, size_t First)
{
    const auto line
        = [&](size_t Index) { return Index < Lines.size() ? Lines[Index] : std::string(); };
    ShownScreen screen { line(First), {} };
    for (size_t i = 1; i <= size_t(AnswersPerQuestion); ++i) {
        const std::string answer = line(First + i);
        screen.Strips.at(i - 1) = " " + (answer.empty() ? answer : answer.substr(1));
    }
    return screen;
}

// Question Number (1 to 8) as the window must show it when the file reads as Lines.
inline ShownScreen QuestionScreen(const std::vector<std::string>& Lines, int Number)
{
    return ScreenOfLines(Lines, size_t(Number - 1) * (AnswersPerQuestion + 1));
}

inline const QColor& SelectedYellow()
{
    static const QColor yellow(255, 255, 0);
    return yellow;
}

// The window is still up and takes the student's choice: a click on strip Index turns it yellow
// and enables the button.
inline void ExpectWindowResponds(QuizWindow& Window, int Index)
{
    EXPECT_TRUE(IsShown(Window.Form()));
    Window.Click(QuizWindow::OnStrip(Index));
    EXPECT_EQ(Window.StripColor(Index), SelectedYellow()) << "strip " << Index;
    EXPECT_TRUE(QtButtonOf(*Window.Form().BitBtn1).isEnabled());
}
