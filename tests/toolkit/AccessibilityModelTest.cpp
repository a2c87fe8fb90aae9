// The toolkit's accessibility model on a form made by hand: the children in reading order, the
// names as drawn and decoded, a label that names a field, what the peer is told (and not told),
// and the focus lost by a control hidden or disabled.
#include "EmptyForm.h"
#include "FakeFormsBackend.h"
#include "RowName.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Controls are made by hand on one empty form over a fake backend, and the tests read the outcome
// from two sides. Accessible() and AccessibleChildren() give the model's present state, while the
// fake peer's AccessibilityEvents list keeps what was told along the way; a test that clears the
// list counts from there. The form owns the controls made with new, so the tests leave them to it,
// save the one that deletes a label to see it go. m_Backend is declared before m_Form so that it
// exists when the form is made and outlives it.
class AccessibilityModel : public ::testing::Test {
protected:
    TLabel* Label(const std::string& Caption, int Left, int Top)
    {
        auto* label = new TLabel(&m_Form);
        SetParent(*label, m_Form);
        // With AutoSize on, the caption could resize the label; with it off, the box stays 50 by
        // 20 whatever the text.
        label->SetAutoSize(false);
        label->SetBounds(Left, Top, 50, 20);
        label->SetCaption(ProgramText(Caption));
        return label;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const AccessibleNode& node : m_Form.AccessibleChildren())
            names.push_back(node.Name);
        return names;
    }
    FakeFormsBackend::Peer& FormPeer() const
    {
        return dynamic_cast<FakeFormsBackend::Peer&>(m_Form.FormPeer());
    }
    std::ptrdiff_t TimesTold(AccessibleEvent Event, const TControl* Control) const
    {
        const auto& events = FormPeer().AccessibilityEvents;
        // The control is compared by address and not looked into, so a label already deleted can
        // still be counted, and nullptr counts the events told for no control.
        return std::count_if(events.begin(), events.end(),
            [&](const auto& Told) { return Told.first == Event && Told.second == Control; });
    }

    FakeFormsBackend m_Backend;
    EmptyForm m_Form;
};

// The labels are made in the reverse of the expected order, so creation order cannot pass for
// reading order. A and B share top 10 and are told apart by their left, 10 before 80. The two left
// out lie at 50 and 60, and would stand between B and C if they were read.
TEST_F(AccessibilityModel, ChildrenAreReadTopToBottomThenLeftToRightLeavingOutTheHidden)
{
    Label("C", 10, 90);
    Label("B", 80, 10);
    Label("A", 10, 10);
    Label("hidden", 10, 50)->SetVisible(false);
    Label("none", 10, 60)->SetAccessibleRole(AccessibleRole::None);
    EXPECT_EQ(Names(), (std::vector<std::string> { "A", "B", "C" }));
}

// Caption holds the program's own bytes, as ProgramText takes them; Told is the expected name in
// UTF-8.
struct NameCase {
    std::string Name;
    std::string Caption;
    bool ShowAccelChar;
    std::string Told;
};

class LabelName : public AccessibilityModel, public ::testing::WithParamInterface<NameCase> { };

TEST_P(LabelName, IsItsTextAsDrawnInUtf8)
{
    TLabel* label = Label(GetParam().Caption, 0, 0);
    label->SetShowAccelChar(GetParam().ShowAccelChar);
    EXPECT_EQ(label->Accessible().Name, GetParam().Told);
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelName,
    ::testing::Values(NameCase { "Cyrillic", "\xC2\xEE\xEF\xF0\xEE\xF1", true, "Вопрос" },
        NameCase { "SpacesAtTheEndsDropped", "  \xD0\xE0\xE7 \xE4\xE2\xE0 ", true, "Раз два" },
        NameCase { "PrefixResolved", "&Tom && Jerry", true, "Tom & Jerry" },
        NameCase { "PrefixKeptWhenNotShown", "&Tom && Jerry", false, "&Tom && Jerry" },
        NameCase { "OnlySpaces", "   ", true, "" }),
    RowName());

TEST_F(AccessibilityModel, AFieldTakesItsLabelsNameUntilTheLabelGoes)
{
    TLabel* label = Label("Name", 0, 0);
    auto* field = new TEdit(&m_Form);
    SetParent(*field, m_Form);
    field->SetAccessibleLabelledBy(label);
    EXPECT_EQ(field->Accessible().Name, "Name");
    EXPECT_EQ(field->Accessible().LabelledBy, label);
    field->SetAccessibleName("Given");
    EXPECT_EQ(field->Accessible().Name, "Given");
    // A given name outranks the label's, so it is cleared first; otherwise the last check would
    // still read "Given".
    field->SetAccessibleName("");
    delete label;
    EXPECT_EQ(field->Accessible().LabelledBy, nullptr);
    EXPECT_EQ(field->Accessible().Name, "");
    EXPECT_EQ(TimesTold(AccessibleEvent::ControlGone, label), 1);
}

TEST_F(AccessibilityModel, APictureIsNamedByItsHintAndAButtonByItsShownCaption)
{
    auto* image = new TImage(&m_Form);
    SetParent(*image, m_Form);
    image->SetHint(ProgramText("\xD5\xEE\xF0\xEE\xF8\xEE")); // Хорошо
    auto* button = new TBitBtn(&m_Form);
    SetParent(*button, m_Form);
    button->SetCaption(ProgramText("&Next"));
    EXPECT_EQ(image->Accessible().Role, AccessibleRole::Image);
    EXPECT_EQ(image->Accessible().Name, "Хорошо");
    EXPECT_EQ(button->Accessible().Role, AccessibleRole::PushButton);
    EXPECT_EQ(button->Accessible().Name, "Next");
    EXPECT_TRUE(button->Accessible().States.Focusable);
}

// A setter given the value the control holds tells the peer nothing.
TEST_F(AccessibilityModel, OnlyChangesAreTold)
{
    TLabel* label = Label("Same", 0, 0);
    // Drops whatever making the label told, so that the list shows the setters' work alone.
    FormPeer().AccessibilityEvents.clear();
    label->SetCaption(ProgramText("Same"));
    label->SetAccessibleChecked(false);
    label->SetEnabled(true);
    EXPECT_TRUE(FormPeer().AccessibilityEvents.empty());
    label->SetCaption(ProgramText("Other"));
    label->SetAccessibleChecked(true);
    EXPECT_EQ(TimesTold(AccessibleEvent::NameChanged, label), 1);
    EXPECT_EQ(TimesTold(AccessibleEvent::SelectionChanged, label), 1);
}

struct LossCase {
    std::string Name;
    void (*Lose)(TControl&);
};

class FocusLoss : public AccessibilityModel, public ::testing::WithParamInterface<LossCase> { };

TEST_P(FocusLoss, AFocusedButtonHiddenOrDisabledLosesTheFocusToTheForm)
{
    auto* button = new TBitBtn(&m_Form);
    SetParent(*button, m_Form);
    // The button is the form's one control, so Tab lands on it. Both checks are ASSERTs because
    // without the focus there would be nothing to lose.
    ASSERT_TRUE(m_Form.KeyPressed(TKey::Tab));
    ASSERT_EQ(m_Form.FocusedControl(), button);
    FormPeer().AccessibilityEvents.clear();
    GetParam().Lose(*button);
    EXPECT_EQ(m_Form.FocusedControl(), nullptr);
    EXPECT_FALSE(button->Accessible().States.Focused);
    EXPECT_EQ(TimesTold(AccessibleEvent::FocusMoved, nullptr), 1);
    // The window system's own report that follows changes nothing more.
    m_Form.FocusReported(*button, false);
    // The count runs from the clear above, so a second telling would make it 2.
    EXPECT_EQ(TimesTold(AccessibleEvent::FocusMoved, nullptr), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusLoss,
    ::testing::Values(LossCase { "Hidden", [](TControl& Control) { Control.SetVisible(false); } },
        LossCase { "Disabled", [](TControl& Control) { Control.SetEnabled(false); } }),
    RowName());
}
