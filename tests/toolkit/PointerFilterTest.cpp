// What a form hears of a window system's raw pointer input: an Enter first, no movement where
// nothing moved, the left button's capture, the Leave held back while captured, double clicks.
#include "PointerFilter.h"
#include "RowName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {
// One raw event as a window system gives it, on a client area of 100 × 50.
enum class Raw {
    // A Move to the place of the last report is dropped, and a press counts as such a report:
    // after Press at 12,12 a Move to 12,12 is not heard, but one to 13,12 is.
    Move,
    Press,
    // The window system has already counted this press as the second of a pair, so no time or
    // distance is needed to call it a double click.
    PressSecond,
    PressAt,
    // The press itself is not reported, but it ends a waiting pair: two right presses at 10,10,
    // 200 ms apart, stay two plain presses when this comes between them.
    PressElsewhere,
    Release,
    // A second Enter while the pointer is in is not heard, and an Enter is no movement: after
    // Enter at 5,5 and at 6,6, a Move to 5,5 is still reported.
    Enter,
    Leave,
    // The capture ends without a release, so no "free" is heard. With the pointer outside and a
    // Leave held back, that Leave goes out now; with the pointer inside, none is sent.
    CaptureLost,
    // Makes a place known without a movement, so that a following Move to 10,10 brings no "Move
    // 10,10" while one to 11,11 is heard.
    RestAt
};

// The defaults let steps without a place or button, such as Leave, be built from their Kind alone.
// The helpers below fill the members by position, so their order here matters.
struct Step {
    Raw Kind;
    int X = 0;
    int Y = 0;
    TMouseButton Button = TMouseButton::mbLeft;
    // PressAt only: the press's time in milliseconds.
    int64_t Time = 0;
};

struct FilterCase {
    const char* Name;
    std::vector<Step> Steps;
    // Every report the form hears, and the window system's capture taken ("capture") or given
    // back ("free"), in order.
    std::vector<std::string> Heard;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FilterCase; a failed row is then shown by its name.
void PrintTo(const FilterCase& Row, std::ostream* Out) { *Out << Row.Name; }

// A press of this button adds no "capture" to the list, which keeps the rows about other rules
// short.
constexpr auto Right = TMouseButton::mbRight;

Step Move(int X, int Y) { return { Raw::Move, X, Y }; }
Step Press(int X, int Y, TMouseButton Button = TMouseButton::mbLeft)
{
    return { Raw::Press, X, Y, Button };
}
Step PressSecond(int X, int Y) { return { Raw::PressSecond, X, Y }; }
Step PressAt(int X, int Y, int64_t Time, TMouseButton Button = TMouseButton::mbLeft)
{
    return { Raw::PressAt, X, Y, Button, Time };
}
Step Release(int X, int Y, TMouseButton Button = TMouseButton::mbLeft)
{
    return { Raw::Release, X, Y, Button };
}
Step PressElsewhere() { return { Raw::PressElsewhere }; }
Step Enter(int X, int Y) { return { Raw::Enter, X, Y }; }
Step Leave() { return { Raw::Leave }; }
Step CaptureLost() { return { Raw::CaptureLost }; }
Step RestAt(int X, int Y) { return { Raw::RestAt, X, Y }; }

// Turns a report into the text the rows are written in, for instance "Press L 10,10", "Move
// 150,10" or a bare "Leave".
std::string Heard(const TPointerReport& Report)
{
    // Indexed by the numeric value of TPointerKind, so the words must stand in the order of its
    // enumerators.
    static const char* const kinds[]
        = { "Move", "Press", "Release", "DoubleClick", "Enter", "Leave" };
    std::string text = kinds[static_cast<int>(Report.Kind)];
    // A Leave has no place worth comparing, so the text ends before the button and the
    // coordinates.
    if (Report.Kind == TPointerKind::Leave)
        return text;
    // Any button but the left one is written R, so a row cannot tell the right button from the
    // middle one.
    if (Report.Kind != TPointerKind::Move && Report.Kind != TPointerKind::Enter)
        text += Report.Button == TMouseButton::mbLeft ? " L" : " R";
    return text + " " + std::to_string(Report.X) + "," + std::to_string(Report.Y);
}

class PointerFiltering : public ::testing::TestWithParam<FilterCase> { };

TEST_P(PointerFiltering, TheFormHearsWhatTheRulesLetThrough)
{
    std::vector<std::string> heard;
    // The second callback gives the filter the client area's size. It makes 150,10, -1,10 and
    // 10,60 outside places, where moves, presses and releases are dropped unless the left button
    // holds the capture.
    PointerFilter filter([&heard](const TPointerReport& Report) { heard.push_back(Heard(Report)); },
        [] {
            return TSize { 100, 50 };
        });
    // Capture changes go into the same list as the reports, so their order is checked too:
    // "capture" comes before its press or double click, and "free" before its release.
    filter.OnCaptureChanged
        = [&heard](bool Captured) { heard.push_back(Captured ? "capture" : "free"); };
    for (const Step& step : GetParam().Steps) {
        switch (step.Kind) {
        case Raw::Move:
            filter.Move(step.X, step.Y, 0);
            break;
        case Raw::Press:
        case Raw::PressSecond:
            filter.Press(step.Button, step.X, step.Y, 0,
                step.Kind == Raw::PressSecond ? TPressCount::Second : TPressCount::First);
            break;
        // A pair needs the same button, at most 500 ms and a small distance. A press at 1000 and
        // 10,10 pairs with one at 1500 and 12,8; one at 1501, or at 13,10, is a plain press. A
        // double click does not open a new pair, so the press at 1600 is plain again.
        case Raw::PressAt:
            filter.PressAt(step.Button, step.X, step.Y, 0, step.Time);
            break;
        case Raw::PressElsewhere:
            filter.PressElsewhere();
            break;
        // Only the left button's release gives the capture back; a right release meanwhile leaves
        // it in place. If the pointer is outside by then, a Leave follows the release without
        // waiting for the window system's own, and later moves outside stay unheard.
        case Raw::Release:
            filter.Release(step.Button, step.X, step.Y, 0);
            break;
        case Raw::Enter:
            filter.Enter(step.X, step.Y, 0);
            break;
        // While captured, the Leave is held back. A Move back to 20,20 cancels it, so the form
        // hears no Leave until a new one comes; without the capture it is reported at once.
        case Raw::Leave:
            filter.Leave();
            break;
        case Raw::CaptureLost:
            filter.CaptureLost();
            break;
        case Raw::RestAt:
            filter.RestAt(step.X, step.Y);
            break;
        }
    }
    // The whole list is compared, so a surplus, missing or misplaced report fails the row.
    EXPECT_EQ(heard, GetParam().Heard);
}

// Each row starts with a new filter, outside the form and without the capture, which is why an
// Enter heads every expected list.
INSTANTIATE_TEST_SUITE_P(Sequences, PointerFiltering,
    ::testing::Values(FilterCase { "AnEnterComesBeforeTheFirstMove", { Move(10, 10), Move(11, 10) },
                          { "Enter 10,10", "Move 10,10", "Move 11,10" } },
        FilterCase { "APressBeforeAnyMoveEntersFirst", { Press(10, 10), Release(10, 10) },
            { "Enter 10,10", "capture", "Press L 10,10", "free", "Release L 10,10" } },
        FilterCase { "TheWindowSystemsEnterIsNoMovement", { Enter(5, 5), Enter(6, 6), Move(5, 5) },
            { "Enter 5,5", "Move 5,5" } },
        FilterCase { "AMoveWhereTheLastReportWasIsDropped",
            { Move(10, 10), Move(10, 10), Press(12, 12, Right), Move(12, 12), Move(13, 12) },
            { "Enter 10,10", "Move 10,10", "Press R 12,12", "Move 13,12" } },
        FilterCase { "TheRestingPointerIsNoMovement",
            { RestAt(10, 10), Move(10, 10), Move(11, 11) }, { "Enter 10,10", "Move 11,11" } },
        FilterCase { "AfterALeaveTheSamePlaceIsAMovementAgain",
            { Move(10, 10), Leave(), Move(10, 10) },
            { "Enter 10,10", "Move 10,10", "Leave", "Enter 10,10", "Move 10,10" } },
        FilterCase { "OneLeaveForTheWindowSystemsTwo", { Move(10, 10), Leave(), Leave() },
            { "Enter 10,10", "Move 10,10", "Leave" } },
        FilterCase { "NothingOutsideTheClientAreaWithoutTheCapture",
            { Move(10, 10), Move(150, 10), Press(-1, 10, Right), Release(10, 60, Right) },
            { "Enter 10,10", "Move 10,10" } },
        FilterCase { "ALeftPressCapturesMovementsOutside",
            { Press(10, 10), Move(150, 10), Move(-5, 70), Move(20, 20), Release(20, 20) },
            { "Enter 10,10", "capture", "Press L 10,10", "Move 150,10", "Move -5,70", "Move 20,20",
                "free", "Release L 20,20" } },
        FilterCase { "TheLeaveIsHeldBackAndSentAfterTheReleaseOutside",
            { Press(10, 10), Move(150, 10), Leave(), Release(150, 10), Leave() },
            { "Enter 10,10", "capture", "Press L 10,10", "Move 150,10", "free", "Release L 150,10",
                "Leave" } },
        FilterCase { "ACapturedReleaseOutsideLeavesWithoutTheWindowSystemsLeave",
            { Press(10, 10), Move(150, 10), Release(150, 10), Move(160, 10) },
            { "Enter 10,10", "capture", "Press L 10,10", "Move 150,10", "free", "Release L 150,10",
                "Leave" } },
        FilterCase { "TheHeldLeaveIsDroppedWhenThePointerComesBack",
            { Press(10, 10), Move(150, 10), Leave(), Move(20, 20), Release(20, 20), Leave() },
            { "Enter 10,10", "capture", "Press L 10,10", "Move 150,10", "Move 20,20", "free",
                "Release L 20,20", "Leave" } },
        FilterCase { "TheRightAndMiddleButtonsCaptureNothing",
            { Press(10, 10, Right), Move(150, 10), Leave(), Release(150, 10, Right) },
            { "Enter 10,10", "Press R 10,10", "Leave" } },
        FilterCase { "ARightPressWhileCapturedKeepsTheLeftCapture",
            { Press(10, 10), Press(11, 10, Right), Release(150, 10, Right), Release(150, 10) },
            { "Enter 10,10", "capture", "Press L 10,10", "Press R 11,10", "Release R 150,10",
                "free", "Release L 150,10", "Leave" } },
        FilterCase { "ACaptureLostOutsideSendsTheHeldLeave",
            { Press(10, 10), Move(150, 10), Leave(), CaptureLost(), Release(150, 10) },
            { "Enter 10,10", "capture", "Press L 10,10", "Move 150,10", "Leave" } },
        FilterCase { "ACaptureLostInsideKeepsThePointerIn",
            { Press(10, 10), CaptureLost(), Release(10, 10), Move(11, 10) },
            { "Enter 10,10", "capture", "Press L 10,10", "Release L 10,10", "Move 11,10" } },
        FilterCase { "TheWindowSystemsSecondPressIsTheDoubleClick",
            { Press(10, 10), Release(10, 10), PressSecond(10, 10), Release(10, 10) },
            { "Enter 10,10", "capture", "Press L 10,10", "free", "Release L 10,10", "capture",
                "DoubleClick L 10,10", "free", "Release L 10,10" } },
        FilterCase { "ByTheClockASecondPressSoonAndNearIsTheDoubleClick",
            { PressAt(10, 10, 1000), Release(10, 10), PressAt(12, 8, 1500), Release(12, 8),
                PressAt(12, 8, 1600) },
            { "Enter 10,10", "capture", "Press L 10,10", "free", "Release L 10,10", "capture",
                "DoubleClick L 12,8", "free", "Release L 12,8", "capture", "Press L 12,8" } },
        FilterCase { "ByTheClockAPressOnAnotherWindowBetweenBreaksThePair",
            { PressAt(10, 10, 1000, Right), PressElsewhere(), PressAt(10, 10, 1200, Right) },
            { "Enter 10,10", "Press R 10,10", "Press R 10,10" } },
        FilterCase { "ByTheClockALatePressIsAPress",
            { PressAt(10, 10, 1000, Right), PressAt(10, 10, 1501, Right) },
            { "Enter 10,10", "Press R 10,10", "Press R 10,10" } },
        FilterCase { "ByTheClockAFarPressIsAPress",
            { PressAt(10, 10, 1000, Right), PressAt(13, 10, 1100, Right) },
            { "Enter 10,10", "Press R 10,10", "Press R 13,10" } },
        FilterCase { "ByTheClockAnotherButtonIsAPress",
            { PressAt(10, 10, 1000, Right), PressAt(10, 10, 1100) },
            { "Enter 10,10", "Press R 10,10", "capture", "Press L 10,10" } }),
    RowName());
}
