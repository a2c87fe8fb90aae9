#pragma once

// What every backend's suite checks for a row of the strip tables (StripTransitionCases.h), on
// its own driven window: Window is a DrivenWindow whose pointer stands at the start once it is
// made, and whose Window() is the backend's harness.

#include "ClickCounter.h"
#include "StripTransitionCases.h"
#include "Unit1.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace StripTransitionCases {

// Each See of the row finds what it expects, and no error is reported.
template <typename Window> void ExpectTheSequence(const Case& Row)
{
    Window window;
    ASSERT_EQ(window.Seen(), AtStart());
    Walk(window, Row.Steps,
        [](const std::string& Seen, const std::string& Expected, int StepNumber) {
            EXPECT_EQ(Seen, Expected) << "at step " << StepNumber;
        });
    EXPECT_TRUE(window.Window().Reports().empty());
}

// Strip 3's click handler runs as often as the row says, and the strip is selected if it ran.
template <typename Window> void ExpectTheClicks(const ClickCase& Row)
{
    Window window;
    TForm1& form = window.Window().Form();
    const std::shared_ptr<const int> clicks = CountClicks(*form.AnswerLabel(3));
    for (const Step& step : Row.Steps)
        Perform(window, step);
    EXPECT_EQ(*clicks, Row.Clicks);
    EXPECT_EQ(form.State().SelectedAnswer(), Row.Clicks > 0 ? 3 : 0);
}

}
