// The native controls and dialogs asked of the backend go to the controls' backend installed
// beside it; a program started without one (the student's) gets a plain error naming what it
// asked for, never a crash.
#include "EmptyForm.h"
#include "FakeFormsBackend.h"
#include "RowName.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TFormPicture.h"
#include "TListBox.h"
#include "TListView.h"
#include "TMainMenu.h"
#include "TRadioButton.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {
// One of each, made while the controls' backend is there.
struct Controls {
    // The members are initialized in the order they are declared. The struct keeps references and
    // frees nothing; the controls are given the form as their owner.
    explicit Controls(EmptyForm& Form)
        : Edit(*new TEdit(&Form))
        , Button(*new TButton(&Form))
        , Radio(*new TRadioButton(&Form))
        , Check(*new TCheckBox(&Form))
        , List(*new TListBox(&Form))
        , Table(*new TListView(&Form))
        , Picture(*new TFormPicture(&Form))
        , Menu(GivenMenu(Form))
    {
    }
    // A menu bar is made with no form and given to one, which then owns it.
    static TMainMenu& GivenMenu(EmptyForm& Form)
    {
        // The pointer is moved into the form, so the reference has to be fetched back from the
        // form afterwards.
        Form.SetMenu(std::make_unique<TMainMenu>());
        return *Form.Menu();
    }
    TEdit& Edit;
    TButton& Button;
    TRadioButton& Radio;
    TCheckBox& Check;
    TListBox& List;
    TListView& Table;
    TFormPicture& Picture;
    TMainMenu& Menu;
};

struct AskCase {
    const char* Name;
    // Takes the form and the controls alike, so one signature serves both the peer calls, which
    // need a control, and the dialogs, which need a form. Rows leave the one they don't use
    // unnamed.
    std::function<void(IFormsBackend&, EmptyForm&, Controls&)> Ask;
    // The end of the expected message, after "this backend has no ".
    const char* Missing;
};

void PrintTo(const AskCase& Row, std::ostream* Out) { *Out << Row.Name; }

class AskedWithoutControls : public ::testing::TestWithParam<AskCase> {
protected:
    // The order of these three members matters: the backend must be in place before the form and
    // the controls are made, and it must outlast them.
    FakeFormsBackend m_Backend;
    EmptyForm m_Form;
    Controls m_Controls { m_Form };
};

TEST_P(AskedWithoutControls, RaisesALogicErrorNamingIt)
{
    // Taken away only now, after the fixture has made its controls, so the call under test is the
    // one that finds it gone.
    InstallControlsBackend(nullptr);
    try {
        GetParam().Ask(FormsBackend(), m_Form, m_Controls);
        // Reached only when Ask returns normally. ADD_FAILURE lets the test go on to the last
        // line, where FAIL would return at once and leave the controls' backend uninstalled.
        ADD_FAILURE() << "nothing was raised";
    } catch (const std::logic_error& Error) {
        EXPECT_EQ(Error.what(), std::string("this backend has no ") + GetParam().Missing);
    }
    // Put back before the fixture's controls and form are destroyed, so they are torn down with
    // the backend they were made with.
    InstallControlsBackend(&m_Backend);
}

TEST_P(AskedWithoutControls, ReachesTheControlsBackendWhenInstalled)
{
    // No install call is needed here: the fake already serves as the controls' backend once it is
    // constructed. The peer returned is dropped, because what matters is that the request got
    // through.
    EXPECT_NO_THROW(GetParam().Ask(FormsBackend(), m_Form, m_Controls));
}

// Eight rows ask for a control's peer and three for a dialog. Every row runs through both tests,
// so a new kind of request needs just one row to be checked with and without the controls'
// backend.
INSTANTIATE_TEST_SUITE_P(Rows, AskedWithoutControls,
    ::testing::Values(AskCase { "TextField",
                          [](IFormsBackend& Backend, EmptyForm&, Controls& Made) {
                              Backend.CreateEditPeer(Made.Edit);
                          },
                          "text field" },
        AskCase { "PushButton",
            [](IFormsBackend& Backend, EmptyForm&, Controls& Made) {
                Backend.CreateButtonPeer(Made.Button);
            },
            "push button" },
        AskCase { "RadioButton",
            [](IFormsBackend& Backend, EmptyForm&, Controls& Made) {
                Backend.CreateRadioButtonPeer(Made.Radio);
            },
            "radio button" },
        AskCase { "List",
            [](IFormsBackend& Backend, EmptyForm&, Controls& Made) {
                Backend.CreateListBoxPeer(Made.List);
            },
            "list" },
        AskCase { "CheckBox",
            [](IFormsBackend& Backend, EmptyForm&, Controls& Made) {
                Backend.CreateCheckBoxPeer(Made.Check);
            },
            "check box" },
        AskCase { "Table",
            [](IFormsBackend& Backend, EmptyForm&, Controls& Made) {
                Backend.CreateListViewPeer(Made.Table);
            },
            "table" },
        AskCase { "FormPicture",
            [](IFormsBackend& Backend, EmptyForm&, Controls& Made) {
                Backend.CreateFormPicturePeer(Made.Picture);
            },
            "form picture" },
        AskCase { "MenuBar",
            [](IFormsBackend& Backend, EmptyForm&, Controls& Made) {
                Backend.CreateMainMenuPeer(Made.Menu);
            },
            "menu bar" },
        AskCase { "QuestionBox",
            [](IFormsBackend& Backend, EmptyForm& Form, Controls&) {
                // The callback does nothing, since the row tests whether the question can be asked
                // and not how it is answered.
                Backend.AskQuestion(Form, "Title", "Message", [](TQuestionAnswer) {});
            },
            "question box" },
        AskCase { "MessageBox",
            [](IFormsBackend& Backend, EmptyForm& Form, Controls&) {
                Backend.ShowMessage(Form, "Title", "Message", TMessageKind::Information, [] {});
            },
            "message box" },
        AskCase { "FileDialog",
            [](IFormsBackend& Backend, EmptyForm& Form, Controls&) {
                Backend.AskFileName(Form, TFileDialog {}, [](const std::string&) {});
            },
            "file dialog" }),
    RowName());
}
