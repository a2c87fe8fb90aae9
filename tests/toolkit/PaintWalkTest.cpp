// What a paint of part of a form draws, in order: its visible windowless controls whose box meets
// the part, each with its box to clip to and draw from; with the windowed ones for a picture.
#include "EmptyForm.h"
#include "FakeFormsBackend.h"
#include "RowName.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TLabel.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {
using Drawn = std::vector<std::pair<std::string, TRect>>;

struct WalkCase {
    const char* Name;
    TRect Dirty;
    bool Windowed;
    Drawn Expected;
};

void PrintTo(const WalkCase& Row, std::ostream* Out) { *Out << Row.Name; }

// Under, a label; Over, a picture made later that overlaps it; Hidden, a label not shown; Loose,
// a label owned but never parented; Button, the windowed control.
class PaintWalk : public ::testing::TestWithParam<WalkCase> {
protected:
    PaintWalk()
    {
        Place(new TLabel(&m_Form), "Under", { 0, 0, 100, 50 });
        Place(new TImage(&m_Form), "Over", { 50, 20, 100, 50 });
        Place(new TLabel(&m_Form), "Hidden", { 0, 0, 300, 200 })->SetVisible(false);
        auto* loose = new TLabel(&m_Form);
        loose->SetName("Loose");
        loose->SetBounds(0, 0, 300, 200);
        Place(new TBitBtn(&m_Form), "Button", { 200, 150, 90, 30 });
    }

    TControl* Place(TControl* Control, const char* Name, const TRect& Box)
    {
        Control->SetName(Name);
        SetParent(*Control, m_Form);
        Control->SetBounds(Box.Left, Box.Top, Box.Width, Box.Height);
        return Control;
    }

    FakeFormsBackend m_Backend;
    EmptyForm m_Form;
};

TEST_P(PaintWalk, DrawsTheShownControlsInTheDirtyAreaInTheirOrder)
{
    Drawn drawn;
    m_Form.PaintWalk(GetParam().Dirty, GetParam().Windowed,
        [&drawn](TControl& Control, const TRect& Box) { drawn.emplace_back(Control.Name(), Box); });
    EXPECT_EQ(drawn, GetParam().Expected);
}

const TRect Under { 0, 0, 100, 50 };
const TRect Over { 50, 20, 100, 50 };
const TRect Button { 200, 150, 90, 30 };

INSTANTIATE_TEST_SUITE_P(Areas, PaintWalk,
    ::testing::Values(
        WalkCase { "Whole", { 0, 0, 300, 200 }, false, { { "Under", Under }, { "Over", Over } } },
        WalkCase { "WholeWithWindows", { 0, 0, 300, 200 }, true,
            { { "Under", Under }, { "Over", Over }, { "Button", Button } } },
        WalkCase { "OnlyTheLowerOne", { 0, 0, 50, 20 }, false, { { "Under", Under } } },
        WalkCase { "TouchingTheEdgeIsOutside", { 100, 0, 10, 20 }, false, {} },
        WalkCase { "LastColumnIsInside", { 99, 0, 10, 20 }, false, { { "Under", Under } } },
        WalkCase { "OnlyTheUpperOne", { 120, 60, 10, 5 }, false, { { "Over", Over } } },
        WalkCase { "TheButtonOnlyForAPicture", { 250, 160, 5, 5 }, false, {} },
        WalkCase { "EmptyArea", { 10, 10, 0, 0 }, true, {} }),
    RowName());
}
