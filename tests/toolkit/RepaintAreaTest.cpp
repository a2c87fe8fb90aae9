// What a windowless control asks its form to repaint: its box when what it shows changes, the old
// and the new box when it moves, its box when it is shown, hidden, enabled, disabled or destroyed;
// a windowed control repaints itself and asks the form for nothing.
#include "EmptyForm.h"
#include "FakeFormsBackend.h"
#include "RowName.h"
#include "TBitBtn.h"
#include "TImage.h"
#include "TLabel.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {
constexpr TRect Box { 10, 20, 100, 30 };

struct RepaintCase {
    const char* Name;
    std::function<void(TLabel&)> Change;
    std::vector<TRect> Areas;
};

void PrintTo(const RepaintCase& Row, std::ostream* Out) { *Out << Row.Name; }

class RepaintArea : public ::testing::TestWithParam<RepaintCase> {
protected:
    FakeFormsBackend m_Backend;
};

TEST_P(RepaintArea, IsAskedOfTheForm)
{
    EmptyForm form;
    auto* label = new TLabel(&form);
    label->SetAutoSize(false);
    SetParent(*label, form);
    label->SetBounds(Box.Left, Box.Top, Box.Width, Box.Height);
    auto* formPeer = m_Backend.Peers[0];
    formPeer->InvalidatedAreas.clear();
    GetParam().Change(*label);
    EXPECT_EQ(formPeer->InvalidatedAreas, GetParam().Areas);
}

INSTANTIATE_TEST_SUITE_P(Changes, RepaintArea,
    ::testing::Values(
        RepaintCase { "Caption", [](TLabel& L) { L.SetCaption(ProgramText("new")); }, { Box } },
        RepaintCase { "Colour", [](TLabel& L) { L.SetColor(clTeal); }, { Box } },
        RepaintCase { "Moved", [](TLabel& L) { L.SetLeft(50); }, { Box, { 50, 20, 100, 30 } } },
        RepaintCase { "Grown", [](TLabel& L) { L.SetHeight(60); }, { Box, { 10, 20, 100, 60 } } },
        RepaintCase { "SameBounds", [](TLabel& L) { L.SetBounds(10, 20, 100, 30); }, {} },
        RepaintCase { "Hidden", [](TLabel& L) { L.SetVisible(false); }, { Box } },
        RepaintCase { "Disabled", [](TLabel& L) { L.SetEnabled(false); }, { Box } },
        RepaintCase { "Destroyed", [](TLabel& L) { delete &L; }, { Box } }),
    RowName());

TEST(RepaintAreaOfAControl, WithoutAParentAsksNothing)
{
    FakeFormsBackend backend;
    EmptyForm form;
    auto* picture = new TImage(&form);
    picture->SetBounds(0, 0, 50, 50);
    picture->SetVisible(false);
    EXPECT_TRUE(backend.Peers[0]->InvalidatedAreas.empty());
}

TEST(RepaintAreaOfAButton, IsTheButtonWindowsOwn)
{
    FakeFormsBackend backend;
    EmptyForm form;
    auto* button = new TBitBtn(&form);
    SetParent(*button, form);
    auto* buttonPeer = backend.Peers.back();
    const int before = buttonPeer->Invalidated;
    backend.Peers[0]->InvalidatedAreas.clear();
    button->SetCaption(ProgramText("go"));
    button->SetBounds(10, 10, 80, 30);
    EXPECT_EQ(buttonPeer->Invalidated, before + 2);
    EXPECT_TRUE(backend.Peers[0]->InvalidatedAreas.empty());
}
}
