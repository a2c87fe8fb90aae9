// A form made from its stored description: the window's settings, then each control in order with
// its own, the handlers bound by name.
#include "Exception.h"
#include "FormsBackend.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

#include <type_traits>
#include <variant>

// Gathers the stored settings in a font of its own and hands them over in one Assign, so Font goes
// from its old state to the complete new one and keeps nothing of what it held before.
void ApplyFont(TFont& Font, const FontDescription& Description)
{
    TFont stored;
    stored.SetName(Description.Name);
    stored.SetHeight(Description.Height);
    stored.SetCharset(Description.Charset);
    stored.SetColor(Description.Color);
    stored.SetStyle(Description.Style);
    Font.Assign(stored);
}

// Applies the window's settings first and the controls after them. The form's font has to be in
// place before the loop, because CreateBitBtn copies m_Font into each button. OnCreate is only
// bound here, not called, so it can't run before the controls exist.
void TForm::LoadDescription(const FormDescription& Description)
{
    SetName(Description.Name);
    SetBorderStyle(Description.BorderStyle, Description.BorderIcons);
    SetPosition(Description.Left, Description.Top);
    SetClientSize(Description.ClientWidth, Description.ClientHeight);
    SetCaption(Description.Caption);
    SetColor(Description.Color);
    ApplyFont(m_Font, Description.Font);
    for (const ControlDescription& control : Description.Controls) {
        std::visit(
            [this](const auto& description) {
                using Kind = std::decay_t<decltype(description)>;
                // The last branch takes whatever is neither a label nor a button, today only
                // ImageDescription. A new kind added to ControlDescription needs a branch of its
                // own here, or it is passed to CreateImage.
                if constexpr (std::is_same_v<Kind, LabelDescription>)
                    CreateLabel(description);
                else if constexpr (std::is_same_v<Kind, BitBtnDescription>)
                    CreateBitBtn(description);
                else
                    CreateImage(description);
            },
            control);
    }
    // An empty name means the description sets no handler, so the member is left as it was and no
    // lookup is made.
    if (!Description.OnCreate.empty())
        OnCreate = NotifyHandler(Description.OnCreate);
    if (!Description.OnMouseMove.empty())
        OnMouseMove = MouseMoveHandler(Description.OnMouseMove);
}

void TForm::CreateLabel(const LabelDescription& Description)
{
    auto* label = new TLabel(this);
    label->SetName(Description.Name);
    // Sized once, in its own font and caption, when its AutoSize is set last.
    label->SetAutoSize(false);
    SetParent(*label, *this);
    label->SetBounds(Description.Bounds.Left, Description.Bounds.Top, Description.Bounds.Width,
        Description.Bounds.Height);
    // The stored font and colour count only when the matching Parent flag is off; otherwise the
    // description's values are ignored and the label keeps what it already has.
    if (!Description.ParentFont)
        ApplyFont(label->Font(), Description.Font);
    if (!Description.ParentColor)
        label->SetColor(Description.Color);
    label->SetTransparent(Description.Transparent);
    label->SetAlignment(Description.Alignment);
    label->SetLayout(Description.Layout);
    label->SetWordWrap(Description.WordWrap);
    label->SetCaption(Description.Caption);
    label->SetAutoSize(Description.AutoSize);
    // Bound last, once every setting is in, so the name never leads to a half-made label.
    BindComponent(Description.Name, *label);
}

void TForm::CreateBitBtn(const BitBtnDescription& Description)
{
    auto* button = new TBitBtn(this);
    button->SetName(Description.Name);
    SetParent(*button, *this);
    button->SetBounds(Description.Bounds.Left, Description.Bounds.Top, Description.Bounds.Width,
        Description.Bounds.Height);
    // The button starts from a copy of the form's font, and a font of its own then replaces that
    // copy whole.
    button->Font().Assign(m_Font);
    if (!Description.ParentFont)
        ApplyFont(button->Font(), Description.Font);
    button->SetCaption(Description.Caption);
    button->SetEnabled(Description.Enabled);
    button->SetTabOrder(Description.TabOrder);
    // A glyph name that the resources lack makes FromResource throw, which ends the load with the
    // earlier controls already made and this button not yet bound.
    if (!Description.Glyph.empty())
        button->SetGlyph(TBitmap::FromResource(Description.Glyph));
    button->SetLayout(Description.Layout);
    button->SetSpacing(Description.Spacing);
    button->SetMargin(Description.Margin);
    if (!Description.OnClick.empty())
        button->OnClick = NotifyHandler(Description.OnClick);
    BindComponent(Description.Name, *button);
}

// An image with an empty picture name is still created, placed and bound, just without a picture;
// a name that isn't found throws before the image is bound.
void TForm::CreateImage(const ImageDescription& Description)
{
    auto* image = new TImage(this);
    image->SetName(Description.Name);
    SetParent(*image, *this);
    image->SetBounds(Description.Bounds.Left, Description.Bounds.Top, Description.Bounds.Width,
        Description.Bounds.Height);
    image->SetVisible(Description.Visible);
    // A missing picture is still reported while the form loads; its pixels are read only when it
    // is first shown.
    if (!Description.Picture.empty()) {
        if (!FormsBackend().HasResource(Description.Picture))
            throw Exception("Resource " + Description.Picture + " not found");
        image->SetPictureResource(Description.Picture);
    }
    image->SetTransparent(Description.Transparent);
    image->SetHint(Description.Hint);
    image->SetShowHint(Description.ShowHint);
    BindComponent(Description.Name, *image);
}
