// The native controls on a backend with no window system: what the program sets reaches the
// peer once and runs no event, a value the control holds already changes nothing, and what the
// peer reports of the user runs the control's event once, so that no change ever echoes back.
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
#include <string>

namespace {
// What a row ends with: how often the peer was told to show a change, how often the control's
// event ran, and the control's value as text.
struct Outcome {
    int PeerTold = 0;
    int EventsRun = 0;
    std::string Value;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& Result, std::ostream* Out)
{
    *Out << "told " << Result.PeerTold << ", ran " << Result.EventsRun << ", value \""
         << Result.Value << "\"";
}

struct ControlCase {
    const char* Name;
    std::function<Outcome(EmptyForm& Form)> Run;
    Outcome Expected;
};

void PrintTo(const ControlCase& Row, std::ostream* Out) { *Out << Row.Name; }

template <class Peer> Peer& PeerOf(const TControl& Control)
{
    return dynamic_cast<Peer&>(*Control.WindowPeer());
}

template <class Edit> Outcome EditRun(EmptyForm& Form, const std::function<void(Edit&)>& Steps)
{
    auto* edit = new Edit(&Form);
    SetParent(*edit, Form);
    int events = 0;
    edit->OnChange = [&events](TObject*) { ++events; };
    Steps(*edit);
    return { PeerOf<FakeEditPeer>(*edit).TextsShown, events, edit->Text() };
}

Outcome RadioRun(EmptyForm& Form, const std::function<void(TRadioButton&, TRadioButton&)>& Steps)
{
    auto* first = new TRadioButton(&Form);
    auto* second = new TRadioButton(&Form);
    SetParent(*first, Form);
    SetParent(*second, Form);
    int events = 0;
    first->OnClick = second->OnClick = [&events](TObject*) { ++events; };
    Steps(*first, *second);
    return { PeerOf<FakeCheckPeer>(*first).ChecksShown + PeerOf<FakeCheckPeer>(*second).ChecksShown,
        events, std::string(first->Checked() ? "1" : "0") + (second->Checked() ? "1" : "0") };
}

Outcome ListRun(EmptyForm& Form, const std::function<void(TListBox&)>& Steps)
{
    auto* list = new TListBox(&Form);
    SetParent(*list, Form);
    int events = 0;
    list->OnClick = [&events](TObject*) { ++events; };
    Steps(*list);
    const FakeListPeer& peer = PeerOf<FakeListPeer>(*list);
    return { peer.ItemsShown + peer.IndexesShown, events, std::to_string(list->ItemIndex()) };
}

Outcome CheckRun(EmptyForm& Form, const std::function<void(TCheckBox&)>& Steps)
{
    auto* box = new TCheckBox(&Form);
    SetParent(*box, Form);
    int events = 0;
    box->OnClick = [&events](TObject*) { ++events; };
    Steps(*box);
    return { PeerOf<FakeCheckPeer>(*box).ChecksShown, events, box->Checked() ? "1" : "0" };
}

// The value is the chosen row, then the rows the control holds.
Outcome TableRun(EmptyForm& Form, const std::function<void(TListView&)>& Steps)
{
    auto* view = new TListView(&Form);
    SetParent(*view, Form);
    int events = 0;
    view->OnClick = [&events](TObject*) { ++events; };
    Steps(*view);
    const FakeListViewPeer& peer = PeerOf<FakeListViewPeer>(*view);
    return { peer.ColumnsShown + peer.RowsShown + peer.IndexesShown, events,
        std::to_string(view->ItemIndex()) + " of " + std::to_string(view->Rows().size()) };
}

const std::vector<std::string> ThreeLines { "1", "2", "3" };
const std::vector<std::vector<std::string>> ThreeRows { { "a", "1" }, { "b", "2" }, { "c" } };

class NativeControl : public ::testing::TestWithParam<ControlCase> {
protected:
    FakeFormsBackend m_Backend;
    EmptyForm m_Form;
};

TEST_P(NativeControl, TellsThePeerOnceAndRunsItsEventOnlyForTheUser)
{
    EXPECT_EQ(GetParam().Run(m_Form), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, NativeControl,
    ::testing::Values(ControlCase { "EditTextSetTwice",
                          [](EmptyForm& Form) {
                              return EditRun<TEdit>(Form, [](TEdit& Edit) {
                                  Edit.SetText("Вопрос");
                                  Edit.SetText("Вопрос");
                              });
                          },
                          { 1, 0, "Вопрос" } },
        ControlCase { "EditTypedByTheUser",
            [](EmptyForm& Form) {
                return EditRun<TEdit>(Form, [](TEdit& Edit) { Edit.TextEdited("Ответ"); });
            },
            { 0, 1, "Ответ" } },
        ControlCase { "EditReportOfTheTextItHolds",
            [](EmptyForm& Form) {
                return EditRun<TEdit>(Form, [](TEdit& Edit) {
                    Edit.SetText("a");
                    Edit.TextEdited("a");
                });
            },
            { 1, 0, "a" } },
        ControlCase { "MemoSetThenTyped",
            [](EmptyForm& Form) {
                return EditRun<TMemo>(Form, [](TMemo& Memo) {
                    Memo.SetText("line");
                    Memo.TextEdited("line\nmore");
                    Memo.SetText("line\nmore");
                });
            },
            { 1, 1, "line\nmore" } },
        ControlCase { "RadioCheckedTwice",
            [](EmptyForm& Form) {
                return RadioRun(Form, [](TRadioButton& First, TRadioButton&) {
                    First.SetChecked(true);
                    First.SetChecked(true);
                });
            },
            { 1, 0, "10" } },
        ControlCase { "RadioCheckingOneUnchecksTheOther",
            [](EmptyForm& Form) {
                return RadioRun(Form, [](TRadioButton& First, TRadioButton& Second) {
                    First.SetChecked(true);
                    Second.SetChecked(true);
                });
            },
            { 3, 0, "01" } },
        ControlCase { "RadioClickedByTheUser",
            [](EmptyForm& Form) {
                return RadioRun(Form, [](TRadioButton& First, TRadioButton& Second) {
                    First.SetChecked(true);
                    Second.Clicked();
                });
            },
            { 3, 1, "01" } },
        ControlCase { "RadioClickedWhenChecked",
            [](EmptyForm& Form) {
                return RadioRun(Form, [](TRadioButton& First, TRadioButton&) {
                    First.SetChecked(true);
                    First.Clicked();
                });
            },
            { 1, 1, "10" } },
        ControlCase { "ListItemsAndIndexSetTwice",
            [](EmptyForm& Form) {
                return ListRun(Form, [](TListBox& List) {
                    List.SetItems(ThreeLines);
                    List.SetItems(ThreeLines);
                    List.SetItemIndex(1);
                    List.SetItemIndex(1);
                });
            },
            { 2, 0, "1" } },
        ControlCase { "ListIndexOutsideTheLines",
            [](EmptyForm& Form) {
                return ListRun(Form, [](TListBox& List) {
                    List.SetItems(ThreeLines);
                    List.SetItemIndex(5);
                });
            },
            { 1, 0, "-1" } },
        ControlCase { "ListChoiceGoneWithItsLine",
            [](EmptyForm& Form) {
                return ListRun(Form, [](TListBox& List) {
                    List.SetItems(ThreeLines);
                    List.SetItemIndex(2);
                    List.SetItems({ "1", "2" });
                });
            },
            { 3, 0, "-1" } },
        ControlCase { "ListChosenByTheUser",
            [](EmptyForm& Form) {
                return ListRun(Form, [](TListBox& List) {
                    List.SetItems(ThreeLines);
                    List.ItemChosen(2);
                });
            },
            { 1, 1, "2" } },
        ControlCase { "CheckBoxSetTwice",
            [](EmptyForm& Form) {
                return CheckRun(Form, [](TCheckBox& Box) {
                    Box.SetChecked(true);
                    Box.SetChecked(true);
                });
            },
            { 1, 0, "1" } },
        ControlCase { "CheckBoxClickedByTheUser",
            [](EmptyForm& Form) {
                return CheckRun(Form, [](TCheckBox& Box) {
                    Box.Clicked(true);
                    Box.SetChecked(true);
                    Box.Clicked(false);
                });
            },
            { 0, 2, "0" } },
        ControlCase { "TableColumnsRowsAndIndexSetTwice",
            [](EmptyForm& Form) {
                return TableRun(Form, [](TListView& View) {
                    View.SetColumns({ { "Ученик", 120 }, { "Верно", 40 } });
                    View.SetColumns({ { "Ученик", 120 }, { "Верно", 40 } });
                    View.SetRows(ThreeRows);
                    View.SetRows(ThreeRows);
                    View.SetItemIndex(1);
                    View.SetItemIndex(1);
                });
            },
            { 3, 0, "1 of 3" } },
        ControlCase { "TableColumnWidthChanged",
            [](EmptyForm& Form) {
                return TableRun(Form, [](TListView& View) {
                    View.SetColumns({ { "Ученик", 120 } });
                    View.SetColumns({ { "Ученик", 160 } });
                });
            },
            { 2, 0, "-1 of 0" } },
        ControlCase { "TableChoiceGoneWithItsRow",
            [](EmptyForm& Form) {
                return TableRun(Form, [](TListView& View) {
                    View.SetRows(ThreeRows);
                    View.SetItemIndex(2);
                    View.SetRows({ { "a" } });
                    View.SetItemIndex(7);
                });
            },
            { 3, 0, "-1 of 1" } },
        ControlCase { "TableRowChosenByTheUser",
            [](EmptyForm& Form) {
                return TableRun(Form, [](TListView& View) {
                    View.SetRows(ThreeRows);
                    View.ItemChosen(0);
                });
            },
            { 1, 1, "0 of 3" } }),
    RowName());

TEST(NativeButton, CaptionSetTwiceIsShownOnceAndAPressRunsOnClick)
{
    FakeFormsBackend backend;
    EmptyForm form;
    auto* button = new TButton(&form);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    button->SetCaption("&Сохранить");
    button->SetCaption("&Сохранить");
    button->Click();
    EXPECT_EQ(PeerOf<FakeCaptionPeer>(*button).CaptionsShown, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(FormPicture, DrawsTheOverlayItIsGivenAndRepaintsOnlyWhenItChanges)
{
    FakeFormsBackend backend;
    EmptyForm form;
    auto* picture = new TFormPicture(&form);
    EXPECT_TRUE(picture->Overlay().Corners.empty());
    auto& peer = PeerOf<FakeNativeOf<IWindowPeer>>(*picture);
    const int before = peer.Invalidated;
    const TPolygonOverlay arrow { { { 46, 120 }, { 20, 106 }, { 20, 134 } }, 0x0000C8 };
    picture->SetOverlay(arrow);
    EXPECT_EQ(picture->Overlay(), arrow);
    EXPECT_EQ(peer.Invalidated, before + 1);
    picture->SetOverlay(arrow);
    EXPECT_EQ(peer.Invalidated, before + 1);
    picture->SetOverlay({});
    EXPECT_TRUE(picture->Overlay().Corners.empty());
    EXPECT_EQ(peer.Invalidated, before + 2);
}

TEST(NativeEdit, SelectGoesToThePeer)
{
    FakeFormsBackend backend;
    EmptyForm form;
    auto* memo = new TMemo(&form);
    memo->SetText("Столица Франции");
    memo->Select(8, 7);
    EXPECT_EQ(
        PeerOf<FakeEditPeer>(*memo).Selections, (std::vector<std::pair<int, int>> { { 8, 7 } }));
}

TEST(MainMenu, EachAddShowsTheItemsAgainAndAChoiceRunsItsCommand)
{
    FakeFormsBackend backend;
    EmptyForm form;
    auto menu = std::make_unique<TMainMenu>();
    int saved = 0;
    auto file = std::make_unique<TMenuItem>("&Файл");
    TMenuItem& save = file->Add(std::make_unique<TMenuItem>(
        "&Сохранить", TShortCut { 'S', ssCtrl }, [&saved](TObject*) { ++saved; }));
    menu->Add(std::move(file));
    menu->Add(std::make_unique<TMenuItem>("&Вопрос"));
    EXPECT_EQ(dynamic_cast<FakeMenuPeer&>(menu->Peer()).ItemsShown, 2);
    form.SetMenu(std::move(menu));
    save.Click();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(save.ShortCut(), (TShortCut { 'S', ssCtrl }));
}
}
