#pragma once

// What every backend's window suite checks for a row of the student's window scenarios
// (StudentWindowScenarios.h), on its own driven window: the driver sends the acts as its
// backend's input and reads back what the window shows; the form's state is read here.

#include "StudentWindowScenarios.h"
#include "TApplication.h"
#include "Unit1.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace StudentWindowScenarios {

class DrivenStudentWindow {
public:
    virtual ~DrivenStudentWindow() = default;
    virtual TForm1& Form() const = 0;
    virtual void MoveTo(WindowPlaces::Place At) = 0;
    virtual void Click(WindowPlaces::Place At) = 0;
    virtual void Press(Key Pressed) = 0;
    virtual void Answer(int Strip) = 0;

    // The program's own 8-bit text as UTF-8, by the tests' own table.
    virtual std::string Utf8Of(const std::string& ProgramBytes) const = 0;
    // The four strips as StripSteps' colour letters.
    virtual std::string Strips() const = 0;
    virtual bool ButtonEnabled() const = 0;
    virtual bool ButtonFocused() const = 0;
    // How many pixels of the button show the arrow's green.
    virtual int ArrowGreenPixels() const = 0;
    // Each error report, UTF-8, and the title it came under.
    virtual std::vector<std::string> Reports() const = 0;
    virtual std::vector<std::string> ReportTitles() const = 0;
};

inline void Perform(DrivenStudentWindow& Window, const Step& Action, int StepNumber)
{
    TForm1& form = Window.Form();
    const std::string at = "at step " + std::to_string(StepNumber);
    const auto text = [&Window](const auto* Control) {
        return Control == nullptr ? std::string("(none)")
                                  : Window.Utf8Of(Control->Caption().Bytes());
    };
    switch (Action.What) {
    case Act::Move:
        Window.MoveTo(StripSteps::PointOf(Action.Where));
        break;
    case Act::Click:
        Window.Click(StripSteps::PointOf(Action.Where));
        break;
    case Act::Press:
        Window.Press(Action.Pressed);
        break;
    case Act::Answer:
        Window.Answer(Action.Number);
        break;
    case Act::SeeQuestion:
        EXPECT_EQ(form.State().QuestionNumber(), Action.Number) << at;
        EXPECT_EQ(text(form.Label1), "Вопрос " + std::to_string(Action.Number)) << at;
        break;
    case Act::SeePlaceholders:
        EXPECT_EQ(text(form.Label1), "Label1") << at;
        for (int strip = 1; strip <= 4; ++strip)
            EXPECT_EQ(text(form.AnswerLabel(strip)), std::to_string(strip)) << at;
        break;
    case Act::SeeStrips:
        EXPECT_EQ(Window.Strips(), Action.Text) << at;
        break;
    case Act::SeeButton:
        EXPECT_EQ(text(form.BitBtn1), Action.Text) << at;
        EXPECT_EQ(Window.ButtonEnabled(), Action.Shown) << at;
        EXPECT_EQ(form.BitBtn1->Font().Style(), Action.Number == 1 ? unsigned(fsBold) : 0u) << at;
        EXPECT_EQ(form.BitBtn1->HasGlyph(), Action.Text != FinishTest) << at;
        break;
    case Act::SeeArrowInColour:
        if (Action.Shown)
            EXPECT_GT(Window.ArrowGreenPixels(), 100) << at;
        else
            EXPECT_EQ(Window.ArrowGreenPixels(), 0) << at;
        break;
    case Act::SeeButtonFocused:
        EXPECT_EQ(Window.ButtonFocused(), Action.Shown) << at;
        break;
    case Act::SeeReports:
        EXPECT_EQ(Window.Reports(), Action.Reports) << at;
        EXPECT_EQ(Window.ReportTitles(),
            std::vector<std::string>(Action.Reports.size(), Application->Title()))
            << at;
        break;
    case Act::SeeFace: {
        const TImage* faces[] = { form.Image1, form.Image2, form.Image3 };
        for (int face = 1; face <= 3; ++face)
            EXPECT_EQ(faces[face - 1]->Showing(), face == Action.Number)
                << "Image" << face << " " << at;
        EXPECT_FALSE(form.Label1->Showing()) << at;
        EXPECT_FALSE(form.BitBtn1->Showing()) << at;
        EXPECT_TRUE(form.Label2->Showing()) << "the credit line " << at;
        for (int strip = 1; strip <= 4; ++strip)
            EXPECT_EQ(form.AnswerLabel(strip), nullptr) << at;
        break;
    }
    case Act::SeeRight:
        EXPECT_EQ(form.State().CorrectCount(), Action.Number) << at;
        break;
    case Act::SeeHoverOver:
        EXPECT_FALSE(form.HoverActive) << at;
        break;
    }
}

// Every step of the row in order on Window, which starts as the row says.
inline void ExpectTheScenario(DrivenStudentWindow& Window, const Scenario& Row)
{
    int stepNumber = 0;
    for (const Step& step : Row.Steps) {
        Perform(Window, step, ++stepNumber);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

}
