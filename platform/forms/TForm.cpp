#include "TForm.h"

#include "EventDispatch.h"
#include "Exception.h"
#include "Graphics.h"
#include "LeftButtonCapture.h"
#include "TImage.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>

namespace {
QImage ResourceImage(const std::string& Name)
{
    if (Name.empty())
        return {};
    QImage image = ReadPicture(QString::fromStdString(Name));
    if (image.isNull())
        throw Exception("Resource " + Name + " not found");
    return image;
}

// A missing picture is still reported while the form loads; its pixels, unpacked from the
// program's resources, are read only when it is first shown.
QString ExistingResource(const std::string& Name)
{
    const QString name = QString::fromStdString(Name);
    if (!QFile::exists(name))
        throw Exception("Resource " + Name + " not found");
    return name;
}
}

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

void SetParent(TLabel& Label, TForm& Parent)
{
    if (Label.Widget().parentWidget() != &Parent.Widget())
        Label.Widget().setParent(&Parent.Widget());
    Label.TakeParentFont(Parent.Font());
    if (Label.ParentColor()) {
        Label.SetColor(Parent.Color());
        Label.SetParentColor(true);
    }
    if (Label.Visible())
        Label.Widget().show();
}

TForm::TForm()
    : QWidget(nullptr)
    , TControl(static_cast<QWidget&>(*this))
{
    // Movement over the surface must be reported with no button held, to end a hover.
    setMouseTracking(true);
    new LeftButtonCapture(*this);
    setAutoFillBackground(true);
    SetColor(m_Color);
}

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
                if constexpr (std::is_same_v<Kind, LabelDescription>)
                    CreateLabel(description);
                else if constexpr (std::is_same_v<Kind, BitBtnDescription>)
                    CreateBitBtn(description);
                else
                    CreateImage(description);
            },
            control);
    }
    if (!Description.OnCreate.empty())
        OnCreate = NotifyHandler(Description.OnCreate);
    if (!Description.OnMouseMove.empty())
        OnMouseMove = MouseMoveHandler(Description.OnMouseMove);
    // Buttons are windows of their own and lie above every label and picture.
    for (QObject* child : children()) {
        if (auto* button = qobject_cast<QPushButton*>(child))
            button->raise();
    }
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
    BindComponent(Description.Name, *label);
}

void TForm::CreateBitBtn(const BitBtnDescription& Description)
{
    auto* button = new TBitBtn(this);
    button->SetName(Description.Name);
    button->SetBounds(Description.Bounds.Left, Description.Bounds.Top, Description.Bounds.Width,
        Description.Bounds.Height);
    button->Font().Assign(m_Font);
    if (!Description.ParentFont)
        ApplyFont(button->Font(), Description.Font);
    button->SetCaption(Description.Caption);
    button->SetEnabled(Description.Enabled);
    button->SetTabOrder(Description.TabOrder);
    button->SetGlyph(ResourceImage(Description.Glyph));
    button->SetLayout(Description.Layout);
    button->SetSpacing(Description.Spacing);
    button->SetMargin(Description.Margin);
    if (!Description.OnClick.empty())
        button->OnClick = NotifyHandler(Description.OnClick);
    BindComponent(Description.Name, *button);
}

void TForm::CreateImage(const ImageDescription& Description)
{
    auto* image = new TImage(this);
    image->SetName(Description.Name);
    image->SetBounds(Description.Bounds.Left, Description.Bounds.Top, Description.Bounds.Width,
        Description.Bounds.Height);
    image->SetVisible(Description.Visible);
    if (Description.Picture.empty())
        image->SetPicture({});
    else
        image->SetPictureFile(ExistingResource(Description.Picture));
    image->SetTransparent(Description.Transparent);
    image->SetHint(Description.Hint);
    image->SetShowHint(Description.ShowHint);
    BindComponent(Description.Name, *image);
}

void TForm::DoCreate()
{
    DispatchEvent([this] {
        if (OnCreate)
            OnCreate(this);
    });
}

void TForm::SetCaption(const std::string& Caption)
{
    if (m_Caption == Caption)
        return;
    m_Caption = Caption;
    setWindowTitle(DecodeAnsi(m_Caption));
}

void TForm::SetColor(TColor Color)
{
    m_Color = Color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorToQColor(Color));
    setPalette(palette);
}

void TForm::SetClientSize(int Width, int Height) { setFixedSize(Width, Height); }

void TForm::SetBorderStyle(TFormBorderStyle Style, TBorderIcons Icons)
{
    m_BorderStyle = Style;
    m_BorderIcons = Icons;
    Qt::WindowFlags flags = Qt::Window;
    if (Style == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // Only the buttons asked for: a fixed frame has no maximise, and none without the menu.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (Icons & biSystemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (Icons & biMinimize)
                flags |= Qt::WindowMinimizeButtonHint;
            if ((Icons & biMaximize) && Style == bsSizeable)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    setWindowFlags(flags);
}

void TForm::SetPosition(int Left, int Top) { move(Left, Top); }

void TForm::BindComponent(const std::string&, TControl&) { }

TNotifyEvent TForm::NotifyHandler(const std::string& Name)
{
    throw Exception("Method " + Name + " not found");
}

TMouseMoveEvent TForm::MouseMoveHandler(const std::string& Name)
{
    throw Exception("Method " + Name + " not found");
}

void TForm::mouseMoveEvent(QMouseEvent* Event) { ReportMouseMove(OnMouseMove, *Event); }

void TForm::mousePressEvent(QMouseEvent* Event) { Event->accept(); }

void TForm::mouseReleaseEvent(QMouseEvent* Event) { Event->accept(); }
