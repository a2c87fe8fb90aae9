// What a form's frame shows for its border style and border icons, the one table every backend
// builds its frame from.
#include "FormFrame.h"
#include "RowName.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {
struct FrameCase {
    const char* Name;
    TFormBorderStyle Style;
    TBorderIcons Icons;
    FormFrame Frame;
};

void PrintTo(const FrameCase& Row, std::ostream* Out) { *Out << Row.Name; }

class FrameTable : public ::testing::TestWithParam<FrameCase> { };

TEST_P(FrameTable, GivesTheFrame)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(FrameOf(c.Style, c.Icons), c.Frame);
}

constexpr TBorderIcons All = biSystemMenu | biMinimize | biMaximize;

// Caption, sizeable, system menu, minimise, maximise.
INSTANTIATE_TEST_SUITE_P(Frames, FrameTable,
    ::testing::Values(FrameCase { "NoneShowsNothing", bsNone, All, {} },
        FrameCase {
            "SingleWithTheMenuOnly", bsSingle, biSystemMenu, { true, false, true, false, false } },
        FrameCase { "SingleNeverMaximises", bsSingle, All, { true, false, true, true, false } },
        FrameCase { "SizeableWithEverything", bsSizeable, All, { true, true, true, true, true } },
        FrameCase { "DialogNeitherMinimisesNorMaximises", bsDialog, All,
            { true, false, true, false, false } },
        FrameCase { "ButtonsNeedTheMenu", bsSizeable, biMinimize | biMaximize,
            { true, true, false, false, false } }),
    RowName());
}
