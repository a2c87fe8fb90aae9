// Which receiver each pointer report reaches: the control under the pointer, or the one that took
// the left press until its release; right and middle presses capture nothing.
#include "PointerRouting.h"
#include "RowName.h"
#include "TControl.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {
// What lies under a report: the form's surface or one of two labels.
enum class Spot { Surface, Strip2, Strip3 };

struct Step {
    TPointerKind Kind;
    TMouseButton Button;
    Spot Under;
};

struct RouteCase {
    const char* Name;
    std::vector<Step> Steps;
    // The receiver of each step that delivers: "form", "2" or "3".
    std::vector<std::string> Receivers;
    // The hover after the last step: "", "2" or "3".
    std::string Hovered;
};

void PrintTo(const RouteCase& Row, std::ostream* Out) { *Out << Row.Name; }

constexpr auto Left = TMouseButton::mbLeft;
constexpr auto Right = TMouseButton::mbRight;
constexpr auto Middle = TMouseButton::mbMiddle;
constexpr auto Move = TPointerKind::Move;
constexpr auto Press = TPointerKind::Press;
constexpr auto Release = TPointerKind::Release;
constexpr auto Double = TPointerKind::DoubleClick;
constexpr auto Enter = TPointerKind::Enter;
constexpr auto Leave = TPointerKind::Leave;

class PointerRoute : public ::testing::TestWithParam<RouteCase> {
protected:
    std::string NameOf(const TControl* Control) const
    {
        if (Control == nullptr)
            return "form";
        return Control == &m_Strip2 ? "2" : "3";
    }
    TControl* At(Spot Where)
    {
        if (Where == Spot::Strip2)
            return &m_Strip2;
        if (Where == Spot::Strip3)
            return &m_Strip3;
        return nullptr;
    }

    TControl m_Strip2 { nullptr };
    TControl m_Strip3 { nullptr };
};

TEST_P(PointerRoute, ReachesTheReceiverOfTheTable)
{
    PointerRouter router;
    std::vector<std::string> receivers;
    for (const Step& step : GetParam().Steps) {
        const PointerRouter::Route route
            = router.Report({ step.Kind, step.Button, 0, 0, 0 }, At(step.Under));
        if (route.Deliver)
            receivers.push_back(NameOf(route.Receiver));
    }
    EXPECT_EQ(receivers, GetParam().Receivers);
    EXPECT_EQ(router.Hovered() == nullptr ? "" : NameOf(router.Hovered()), GetParam().Hovered);
}

INSTANTIATE_TEST_SUITE_P(Reports, PointerRoute,
    ::testing::Values(
        RouteCase { "MoveOnALabelGoesToIt", { { Move, Left, Spot::Strip2 } }, { "2" }, "2" },
        RouteCase {
            "MoveOnTheSurfaceGoesToTheForm", { { Move, Left, Spot::Surface } }, { "form" }, "" },
        RouteCase { "LeftPressOnALabelKeepsEveryMoveUntilTheRelease",
            { { Press, Left, Spot::Strip2 }, { Move, Left, Spot::Surface },
                { Move, Left, Spot::Strip3 }, { Release, Left, Spot::Strip3 },
                { Move, Left, Spot::Strip3 } },
            { "2", "2", "2", "2", "3" }, "3" },
        RouteCase { "LeftPressOnTheSurfaceKeepsMovesOverLabels",
            { { Press, Left, Spot::Surface }, { Move, Left, Spot::Strip2 },
                { Release, Left, Spot::Strip2 }, { Move, Left, Spot::Strip2 } },
            { "form", "form", "form", "2" }, "2" },
        RouteCase { "NoLabelIsHoveredWhileTheSurfaceHoldsThePress",
            { { Press, Left, Spot::Surface }, { Move, Left, Spot::Strip3 } }, { "form", "form" },
            "" },
        RouteCase { "TheHeldLabelIsHoveredOnlyWhileThePointerIsOnIt",
            { { Press, Left, Spot::Strip2 }, { Move, Left, Spot::Strip3 } }, { "2", "2" }, "" },
        RouteCase { "RightPressCapturesNothing",
            { { Press, Right, Spot::Strip2 }, { Move, Right, Spot::Surface },
                { Release, Right, Spot::Surface } },
            { "2", "form", "form" }, "" },
        RouteCase { "MiddlePressCapturesNothing",
            { { Press, Middle, Spot::Surface }, { Move, Middle, Spot::Strip3 },
                { Release, Middle, Spot::Strip3 } },
            { "form", "3", "3" }, "3" },
        RouteCase { "RightReleaseDuringALeftDragKeepsTheCapture",
            { { Press, Left, Spot::Strip2 }, { Press, Right, Spot::Strip3 },
                { Release, Right, Spot::Strip3 }, { Move, Left, Spot::Surface } },
            { "2", "2", "2", "2" }, "" },
        RouteCase { "SecondPressOfADoubleClickCapturesLikeAPress",
            { { Press, Left, Spot::Strip2 }, { Release, Left, Spot::Strip2 },
                { Double, Left, Spot::Strip2 }, { Move, Left, Spot::Surface },
                { Release, Left, Spot::Surface } },
            { "2", "2", "2", "2", "2" }, "" },
        RouteCase {
            "EnterMovesTheHoverAndReachesNobody", { { Enter, Left, Spot::Strip3 } }, {}, "3" },
        RouteCase { "LeaveEndsTheHover",
            { { Move, Left, Spot::Strip3 }, { Leave, Left, Spot::Surface } }, { "3" }, "" }),
    RowName());

TEST(PointerRouter, ReportsWhereTheHoverLeftAndStarted)
{
    TControl first(nullptr);
    TControl second(nullptr);
    PointerRouter router;
    PointerRouter::Route route = router.Report({ Move, Left, 0, 0, 0 }, &first);
    EXPECT_EQ(route.Left, nullptr);
    EXPECT_EQ(route.Entered, &first);
    route = router.Report({ Move, Left, 0, 0, 0 }, &first);
    EXPECT_EQ(route.Entered, nullptr);
    route = router.Report({ Move, Left, 0, 0, 0 }, &second);
    EXPECT_EQ(route.Left, &first);
    EXPECT_EQ(route.Entered, &second);
}

TEST(PointerRouter, AForgottenControlHoldsNeitherCaptureNorHover)
{
    TControl label(nullptr);
    PointerRouter router;
    router.Report({ Press, Left, 0, 0, 0 }, &label);
    ASSERT_TRUE(router.Captured());
    router.Forget(label);
    EXPECT_FALSE(router.Captured());
    EXPECT_EQ(router.Hovered(), nullptr);
    EXPECT_EQ(router.Report({ Move, Left, 0, 0, 0 }, nullptr).Receiver, nullptr);
}

TEST(PointerRouter, RehoverFollowsWhatNowLiesUnderTheRestingPointer)
{
    TControl picture(nullptr);
    PointerRouter router;
    PointerRouter::Route route = router.Rehover(true, &picture);
    EXPECT_EQ(route.Entered, &picture);
    route = router.Rehover(false, &picture);
    EXPECT_EQ(route.Left, &picture);
    EXPECT_EQ(router.Hovered(), nullptr);
}
}
