/*
 * Runs the window that takes the student's name and hands it to OnStart. The label and the button
 * come from the stored description and are bound by name, while the text field is added by
 * FormCreate. A click on the button and Enter in the field both end in BitBtn1Click. StudentName
 * supplies the trimmed text both there and in Edit1Change, so the button's state and the start
 * follow one rule.
 */
#include "NameForm.h"

#include "Exception.h"
#include "QuizResources.h"

namespace {
// Captions are the program's own Windows-1251 bytes; each is shown in UTF-8 beside it.
constexpr const char* FormCaption = "\xD2\xE5\xF1\xF2"; // Тест
constexpr const char* AskCaption
    = "\xD4\xE0\xEC\xE8\xEB\xE8\xFF \xE8 \xE8\xEC\xFF"; // Фамилия и имя
constexpr const char* StartCaption = "\xCD\xE0\xF7\xE0\xF2\xFC \xF2\xE5\xF1\xF2"; // Начать тест

constexpr int ClientWidth = 420;
constexpr int ClientHeight = 170;
// Shares the left edge and width of the band above. It covers 78 to 104 downwards, between the
// band's end at 64 and the button's top at 122.
constexpr BoundsDescription EditBounds { 16, 78, 388, 26 };

// A single-line field that gives Enter to the form's start instead of the window system's beep.
class TNameEdit : public TEdit {
public:
    // Enter is called without a test for empty, so it must hold a function.
    TNameEdit(TForm* Owner, std::function<void()> Enter)
        : TEdit(Owner)
        , m_Enter(std::move(Enter))
    {
    }

    bool KeyPressed(TKey Key) override
    {
        if (Key != TKey::Enter)
            return TEdit::KeyPressed(Key);
        m_Enter();
        return true;
    }

private:
    std::function<void()> m_Enter;
};

// With the present sizes the window's left is 444 + 134 = 578 and its top 208 + 138 = 346.
FormDescription MakeNameFormDescription()
{
    // Centred on where the test window will stand (its client area at 444, 208, 688 x 446).
    return FormDescription {
        .Name = "NameForm",
        .Left = 444 + (688 - ClientWidth) / 2,
        .Top = 208 + (446 - ClientHeight) / 2,
        .ClientWidth = ClientWidth,
        .ClientHeight = ClientHeight,
        .BorderStyle = bsSingle,
        .BorderIcons = biSystemMenu,
        .Caption = ProgramText(FormCaption),
        .Color = clBtnFace,
        .Font = { "MS Sans Serif", -11, DEFAULT_CHARSET, clWindowText, 0 },
        .OldCreateOrder = false,
        .OnCreate = "FormCreate",
        .OnMouseMove = {},
        .PixelsPerInch = 96,
        .TextHeight = 13,
        .Visible = false,
        .Controls = {
            LabelDescription {
                .Name = "Label1",
                .Bounds = { 16, 16, 388, 48 },
                .Caption = ProgramText(AskCaption),
                .Color = clTeal,
                .ParentColor = false,
                .Alignment = taCenter,
                .Layout = tlCenter,
                .AutoSize = false,
                .ParentFont = false,
                .Font = { "Times New Roman", -27, RUSSIAN_CHARSET, clWhite, 0 },
            },
            BitBtnDescription {
                .Name = "BitBtn1",
                .Bounds = { 187, 122, 217, 33 },
                .Caption = ProgramText(StartCaption),
                .Enabled = false,
                .TabOrder = 1,
                .OnClick = "BitBtn1Click",
                .Glyph = ArrowResource,
                .Layout = blGlyphRight,
                .Spacing = 7,
                .Margin = -1,
                .NumGlyphs = 1,
                .ParentFont = false,
                .Font = { "MS Sans Serif", -16, DEFAULT_CHARSET, clWindowText, 0 },
            },
        },
    };
}
}

std::string WithoutSurroundingSpaces(const std::string& Text)
{
    const size_t first = Text.find_first_not_of(" \t");
    // Text that is empty or only blanks ends here; passing npos on to substr as the start would
    // throw.
    if (first == std::string::npos)
        return {};
    // Spaces inside the name stay: two spaces, "Ann Lee" and one space give first 2 and last 8, so
    // 7 characters are taken from position 2.
    return Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

const FormDescription& TNameForm::StoredDescription() const
{
    static const FormDescription description = MakeNameFormDescription();
    return description;
}

// A control added to the description needs a branch here, or binding it throws. Edit1 has none
// because it is not in the description.
void TNameForm::BindComponent(const std::string& Name, TControl& Control)
{
    if (Name == "Label1")
        Label1 = dynamic_cast<TLabel*>(&Control);
    else if (Name == "BitBtn1")
        BitBtn1 = dynamic_cast<TBitBtn*>(&Control);
    else
        throw Exception("Field " + Name + " not found");
}

TNotifyEvent TNameForm::NotifyHandler(const std::string& Name)
{
    if (Name == "FormCreate")
        return [this](TObject* Sender) { FormCreate(Sender); };
    if (Name == "BitBtn1Click")
        return [this](TObject* Sender) { BitBtn1Click(Sender); };
    return TForm::NotifyHandler(Name);
}

void TNameForm::FormCreate(TObject*)
{
    // Until this line Edit1 is null, which is how AskStudentName recognises a window whose making
    // failed.
    Edit1 = new TNameEdit(this, [this] { BitBtn1Click(this); });
    SetParent(*Edit1, *this);
    Edit1->SetBounds(EditBounds.Left, EditBounds.Top, EditBounds.Width, EditBounds.Height);
    // Comes before the button, whose description gives it tab order 1.
    Edit1->SetTabOrder(0);
    // A screen reader names the field by the band above it.
    Edit1->SetAccessibleLabelledBy(Label1);
    Edit1->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };
}

// Runs at each change of the text, so deleting the name disables the button again.
void TNameForm::Edit1Change(TObject*) { BitBtn1->SetEnabled(!StudentName().empty()); }

std::string TNameForm::StudentName() const
{
    // Without a field the name counts as empty, the same as one of blanks only.
    return Edit1 != nullptr ? WithoutSurroundingSpaces(Edit1->Text()) : std::string();
}

void TNameForm::BitBtn1Click(TObject*)
{
    // Enter in the field gets here even while the button is disabled, so the name is tested again.
    // An empty one passed to OnStart would close the window and look to ClassQuizProgram like a
    // student who left.
    const std::string name = StudentName();
    if (name.empty())
        return;
    if (OnStart)
        OnStart(name);
}
