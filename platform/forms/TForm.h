#pragma once

#include "FormDescription.h"
#include "TControl.h"
#include "TFont.h"

#include <QWidget>
#include <string>

// A top-level window whose client area has a fixed size, built from its stored description.
// The program's form publishes its controls and handlers by name; loading binds them. Pointer
// movement over the form's own surface goes to OnMouseMove.
class TForm : public QWidget, public TControl {
public:
    TForm();

    // The description this form class was laid out with.
    virtual const FormDescription& StoredDescription() const = 0;
    // Loads the window's settings, creates the controls in order and binds the handlers.
    void LoadDescription(const FormDescription& Description);
    // Runs OnCreate through the event dispatch, so an exception in it is reported, not thrown.
    void DoCreate();

    const std::string& Caption() const { return m_Caption; }
    void SetCaption(const std::string& Caption);
    TColor Color() const { return m_Color; }
    void SetColor(TColor Color);
    TFont& Font() { return m_Font; }
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientSize(int Width, int Height);
    TFormBorderStyle BorderStyle() const { return m_BorderStyle; }
    void SetBorderStyle(TFormBorderStyle Style, TBorderIcons Icons);
    TBorderIcons BorderIcons() const { return m_BorderIcons; }
    // The outer top-left corner of the window on the screen.
    void SetPosition(int Left, int Top);

    TNotifyEvent OnCreate;
    TMouseMoveEvent OnMouseMove;

protected:
    // The form's published fields and methods; an unknown name is a fault of the description.
    virtual void BindComponent(const std::string& Name, TControl& Control);
    virtual TNotifyEvent NotifyHandler(const std::string& Name);
    virtual TMouseMoveEvent MouseMoveHandler(const std::string& Name);

    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void CreateLabel(const LabelDescription& Description);
    void CreateBitBtn(const BitBtnDescription& Description);
    void CreateImage(const ImageDescription& Description);

    std::string m_Caption;
    TColor m_Color = clBtnFace;
    TFont m_Font;
    TFormBorderStyle m_BorderStyle = bsSizeable;
    TBorderIcons m_BorderIcons = biSystemMenu | biMinimize | biMaximize;
};

// Applies a stored font to a control's font.
void ApplyFont(TFont& Font, const FontDescription& Description);

// Makes Parent the control's parent: it takes the parent's font and colour where it follows them.
void SetParent(TLabel& Label, TForm& Parent);
