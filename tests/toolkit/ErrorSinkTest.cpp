// Each form reports to its own error sink: a handler's exception, wherever in the form it runs,
// reaches that form's sink and no other form's, and an application's box hears only the forms it
// made.
#include "ErrorSink.h"
#include "EInOutError.h"
#include "EmptyForm.h"
#include "FakeFormsBackend.h"
#include "RowName.h"
#include "TApplication.h"
#include "TButton.h"
#include "TLabel.h"
#include "TMainMenu.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {
// Keeps the reports in order as plain bytes, so a test can check their text and their number.
// Forms are given a bare pointer to it, so it has to outlive them.
class RecordingSink final : public IErrorSink {
public:
    void ReportError(const ProgramText& Message) override { Reports.push_back(Message.Bytes()); }
    std::vector<std::string> Reports;
};

// Gives Form a handler that raises EInOutError(Code), then runs it as its input would.
using RaiseIn = std::function<void(TForm& Form, int Code)>;

// The same Raise is run on two different forms in one test, so it must build what it needs inside
// the form it is given.
struct RaiseCase {
    const char* Name;
    RaiseIn Raise;
};

// Names the row in test listings.
void PrintTo(const RaiseCase& Row, std::ostream* Out) { *Out << Row.Name; }

// The handler runs after this function has returned, so it holds its own copy of Code.
void Raising(TNotifyEvent& Event, int Code)
{
    Event = [Code](TObject*) { throw EInOutError(Code); };
}

// The label covers 10 to 110 across and 10 to 50 down, so both reports at 50,30 fall on it. A
// click needs the press and the release: neither alone runs OnClick.
void ClickLabel(TForm& Form, int Code)
{
    auto* label = new TLabel(&Form);
    SetParent(*label, Form);
    label->SetBounds(10, 10, 100, 40);
    Raising(label->OnClick, Code);
    Form.PointerInput({ TPointerKind::Press, TMouseButton::mbLeft, 50, 30, 0 });
    Form.PointerInput({ TPointerKind::Release, TMouseButton::mbLeft, 50, 30, 0 });
}

// The form has no control at 150,150, so the move belongs to the form itself. The handler is
// written out because a mouse move event has other parameters than the one Raising fills.
void MoveOverSurface(TForm& Form, int Code)
{
    Form.OnMouseMove = [Code](TObject*, TShiftState, int, int) { throw EInOutError(Code); };
    Form.PointerInput({ TPointerKind::Move, TMouseButton::mbLeft, 150, 150, 0 });
}

// Click is called directly, as there is no window system here to turn a press into one.
void PressButton(TForm& Form, int Code)
{
    auto* button = new TButton(&Form);
    SetParent(*button, Form);
    Raising(button->OnClick, Code);
    button->Click();
}

// An item of a submenu, which knows its bar only through the item above it.
void ChooseMenuItem(TForm& Form, int Code)
{
    auto menu = std::make_unique<TMainMenu>();
    auto file = std::make_unique<TMenuItem>("&File");
    // The reference stays good through the moves below, because they hand over the pointers and
    // leave the item where it is.
    TMenuItem& save = file->Add(std::make_unique<TMenuItem>("&Save"));
    Raising(save.OnClick, Code);
    menu->Add(std::move(file));
    Form.SetMenu(std::move(menu));
    save.Click();
}

void RunOnCreate(TForm& Form, int Code)
{
    Raising(Form.OnCreate, Code);
    // DoCreate is called by hand, since the fixture's forms were constructed and shown without a
    // handler in OnCreate.
    Form.DoCreate();
}

class FormErrorSink : public ::testing::TestWithParam<RaiseCase> {
protected:
    FormErrorSink()
    {
        m_First.SetErrorSink(&m_FirstSink);
        m_Second.SetErrorSink(&m_SecondSink);
        m_First.Show();
        m_Second.Show();
    }

    FakeFormsBackend m_Backend;
    // Declared but not used to make the two forms, so its error box must stay empty whichever of
    // them reports.
    TApplication m_Application;
    // The sinks stand before the forms so that they are destroyed after them, while the forms may
    // still hold their addresses.
    RecordingSink m_FirstSink;
    RecordingSink m_SecondSink;
    EmptyForm m_First;
    EmptyForm m_Second;
};

TEST_P(FormErrorSink, GetsItsOwnFormsReportsAndNoOtherFormsOrTheApplications)
{
    // The second form goes first, with both sinks still empty. The two codes give different texts,
    // so a report sent to the wrong sink cannot pass for the right one.
    GetParam().Raise(m_Second, 104);
    EXPECT_TRUE(m_FirstSink.Reports.empty());
    EXPECT_EQ(m_SecondSink.Reports, std::vector<std::string> { "I/O error 104." });
    GetParam().Raise(m_First, 2);
    EXPECT_EQ(m_FirstSink.Reports, std::vector<std::string> { "File not found." });
    // The second sink still holds its one report, so the first form's failure was not copied to
    // it.
    EXPECT_EQ(m_SecondSink.Reports.size(), 1u);
    EXPECT_TRUE(m_Backend.ErrorBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Handlers, FormErrorSink,
    ::testing::Values(RaiseCase { "LabelClick", ClickLabel },
        RaiseCase { "MoveOverTheFormsSurface", MoveOverSurface },
        RaiseCase { "ButtonPress", PressButton }, RaiseCase { "SubmenuItemChosen", ChooseMenuItem },
        RaiseCase { "FormCreate", RunOnCreate }),
    RowName());

TEST(ApplicationErrorSink, ShowsItsOwnFormsReportsInItsBoxAndNoHostedOnes)
{
    FakeFormsBackend backend;
    // Set before the application is made. The box's title comes from the last part of the path
    // with its case changed: "/opt/school/QUIZ" gives "Quiz".
    backend.ProgramPath = "/opt/school/QUIZ";
    TApplication application;
    EmptyForm* own = nullptr;
    application.CreateForm(own);
    RecordingSink hostSink;
    EmptyForm hosted;
    hosted.SetErrorSink(&hostSink);
    // The hosted form fails first, so the box is seen to be empty before the application's own
    // form has put anything in it.
    PressButton(hosted, 5);
    EXPECT_TRUE(backend.ErrorBoxes.empty());
    PressButton(*own, 104);
    ASSERT_EQ(backend.ErrorBoxes.size(), 1u);
    EXPECT_EQ(backend.ErrorBoxes[0].first, "Quiz");
    EXPECT_EQ(backend.ErrorBoxes[0].second, "I/O error 104.");
    EXPECT_EQ(hostSink.Reports, std::vector<std::string> { "File access denied." });
}
}
