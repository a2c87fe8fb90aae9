// The keyboard among a form's buttons: Tab and Shift+Tab walk the visible, enabled ones in
// TabOrder (equal orders as they were made), round the end, from wherever the focus is; Enter on
// a button presses it.
#include "EmptyForm.h"
#include "FakeFormsBackend.h"
#include "RowName.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TEdit.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {
// One walk: a starting focus, the keys pressed in turn and the focus expected after each.
struct TabCase {
    const char* Name;
    // The button the window system reports focused first; empty for none.
    std::string FocusedFirst;
    // Needs as many entries as Focused, because the test records one name per key.
    std::vector<TKey> Keys;
    // The focused button after each key.
    std::vector<std::string> Focused;
};

void PrintTo(const TabCase& Row, std::ostream* Out) { *Out << Row.Name; }

// Made in the order A, B, C, Off, Gone, with the TabOrders 2, 0, 1, 0, 0; Off is disabled and
// Gone hidden.
class TabWalk : public ::testing::TestWithParam<TabCase> {
protected:
    // Sorted by TabOrder, the walk is B, C, A. Off and Gone share order 0 with B and were made
    // after it, so a walk that failed to skip them would stop there before C.
    TabWalk()
    {
        Make("A", 2);
        Make("B", 0);
        Make("C", 1);
        Make("Off", 0)->SetEnabled(false);
        Make("Gone", 0)->SetVisible(false);
    }

    // Returns the button so that the constructor can disable or hide it; the form owns it.
    TBitBtn* Make(const char* Name, int TabOrder)
    {
        auto* button = new TBitBtn(&m_Form);
        button->SetName(Name);
        button->SetTabOrder(TabOrder);
        SetParent(*button, m_Form);
        return button;
    }

    // Gives null for an unknown name, and the tests use the result unchecked, so a row may name
    // only buttons made above.
    TControl* Named(const std::string& Name) const
    {
        for (TControl* control : m_Form.Controls()) {
            if (control->Name() == Name)
                return control;
        }
        return nullptr;
    }

    FakeFormsBackend m_Backend;
    EmptyForm m_Form;
};

TEST_P(TabWalk, MovesTheFocus)
{
    const TabCase& c = GetParam();
    // Stands for the window system's report of a focus that no key has moved.
    if (!c.FocusedFirst.empty())
        m_Form.FocusReported(*Named(c.FocusedFirst), true);
    std::vector<std::string> focused;
    for (const TKey key : c.Keys) {
        m_Form.KeyPressed(key);
        // Ends the test before the next line would read a name through null.
        ASSERT_NE(m_Form.FocusedControl(), nullptr);
        focused.push_back(m_Form.FocusedControl()->Name());
    }
    EXPECT_EQ(focused, c.Focused);
}

// A TEST_F on this parameterised fixture has the same buttons but no row, so it must not call
// GetParam.
TEST_F(TabWalk, GivesTheFocusThroughThePeerOfTheButtonItChose)
{
    m_Form.KeyPressed(TKey::Tab);
    // The cast reaches the fake's own counter, which shows that the window was asked to take the
    // focus and not merely that the form noted it.
    auto* peer = dynamic_cast<FakeFormsBackend::Peer*>(Named("B")->WindowPeer());
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->FocusTaken, 1);
}

TEST_F(TabWalk, ForgetsTheFocusWhenTheWindowLosesIt)
{
    m_Form.FocusReported(*Named("C"), true);
    m_Form.FocusReported(*Named("C"), false);
    EXPECT_EQ(m_Form.FocusedControl(), nullptr);
    // With C forgotten the walk starts afresh at B; had C been remembered, Tab would have gone to
    // A.
    m_Form.KeyPressed(TKey::Tab);
    EXPECT_EQ(m_Form.FocusedControl(), Named("B"));
}

TEST(TabWalkOfAFormWithoutButtons, FocusesNothing)
{
    FakeFormsBackend backend;
    EmptyForm form;
    EXPECT_FALSE(form.FocusNext(false));
    form.KeyPressed(TKey::Tab);
    EXPECT_EQ(form.FocusedControl(), nullptr);
}

// What a key from a focused control's window does: one rule for both kinds of button.
struct KeyCase {
    const char* Name;
    // Builds the control inside the given form; Clicks is the test's counter, which a button's
    // handler raises.
    std::function<TControl*(EmptyForm& Form, int& Clicks)> Make;
    TKey Key;
    // What KeyPressed must return. It is separate from Clicks: Tab on a button is taken, yet
    // clicks nothing.
    bool Taken;
    int Clicks;
};

void PrintTo(const KeyCase& Row, std::ostream* Out) { *Out << Row.Name; }

// One body for both button classes, returning TControl* so that either instance fits
// KeyCase::Make.
template <class Button> TControl* CountedButton(EmptyForm& Form, int& Clicks)
{
    auto* button = new Button(&Form);
    SetParent(*button, Form);
    // Holds the counter by reference, so the counter must still exist whenever the button is
    // clicked.
    button->OnClick = [&Clicks](TObject*) { ++Clicks; };
    return button;
}

class ButtonKeys : public ::testing::TestWithParam<KeyCase> { };

TEST_P(ButtonKeys, TheControlTakesWhatIsItsOwn)
{
    FakeFormsBackend backend;
    EmptyForm form;
    int clicks = 0;
    TControl* control = GetParam().Make(form, clicks);
    EXPECT_EQ(control->KeyPressed(GetParam().Key), GetParam().Taken);
    EXPECT_EQ(clicks, GetParam().Clicks);
}

// The text field is the counterpart: Enter returns false there, so its own window can handle the
// key.
INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys,
    ::testing::Values(
        KeyCase { "EnterPressesTheGlyphButton", CountedButton<TBitBtn>, TKey::Enter, true, 1 },
        KeyCase { "EnterPressesTheSystemsButton", CountedButton<TButton>, TKey::Enter, true, 1 },
        KeyCase { "TabFromAButtonGoesToTheTabWalk", CountedButton<TButton>, TKey::Tab, true, 0 },
        KeyCase { "EnterIsLeftToATextFieldsWindow",
            [](EmptyForm& Form, int&) -> TControl* {
                auto* edit = new TEdit(&Form);
                SetParent(*edit, Form);
                return edit;
            },
            TKey::Enter, false, 0 }),
    RowName());

using K = TKey;

// The walk is B, C, A and closes into a ring: Tab from A gives B, and Shift+Tab from B gives A.
// With no focus, Tab starts at B and Shift+Tab at A. Enter on C leaves the focus on C.
INSTANTIATE_TEST_SUITE_P(Keys, TabWalk,
    ::testing::Values(TabCase { "TabFromNowhereInTabOrderRoundTheEnd", "",
                          { K::Tab, K::Tab, K::Tab, K::Tab }, { "B", "C", "A", "B" } },
        TabCase { "ShiftTabFromNowhereBackwards", "", { K::ShiftTab, K::ShiftTab, K::ShiftTab },
            { "A", "C", "B" } },
        TabCase { "TabFromAPressedButton", "C", { K::Tab }, { "A" } },
        TabCase { "ShiftTabRoundTheStart", "B", { K::ShiftTab }, { "A" } },
        TabCase { "BackAndForth", "", { K::Tab, K::Tab, K::ShiftTab }, { "B", "C", "B" } },
        TabCase { "EnterMovesNothing", "C", { K::Enter }, { "C" } }),
    RowName());
}
