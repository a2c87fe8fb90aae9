#pragma once

#include "Peers.h"
#include "Win32NativeWindow.h"

#include <memory>
#include <string>
#include <vector>

class TButton;
class TCheckBox;
class TCustomEdit;
class TFormPicture;
class TListBox;
class TListView;
class TRadioButton;

// The window peer's calls as every native control answers them.
template <class Interface> class Win32NativePeer : public Interface, public Win32NativeWindow {
public:
    Win32NativePeer(TControl& Control, const wchar_t* Class, DWORD Style)
        : Win32NativeWindow(Control, Class, Style)
    {
    }
    void Invalidate() override { InvalidateRect(m_Window, nullptr, FALSE); }
    void BoundsChanged(const TRect&) override { PlaceWindow(); }
    void VisibleChanged() override { ShowOrHide(); }
    void EnabledChanged() override { EnableOrDisable(); }
    void TakeFocus() override { Focus(); }
};

// A one-line EDIT, or a multi-line one wrapped at its width; EN_CHANGE tells every change, the
// program's too: the control drops the text it holds already. Line ends cross as CR LF.
class Win32EditPeer final : public Win32NativePeer<IEditPeer> {
public:
    explicit Win32EditPeer(TCustomEdit& Edit);
    void TextChanged() override;
    void Select(int Start, int Length) override;
    void Command(WORD Notification) override;

private:
    TCustomEdit& m_Edit;
};

// A push BUTTON: BN_CLICKED (pointer, Space) goes to TButton::Click, Enter to the control.
class Win32ButtonPeer final : public Win32NativePeer<ICaptionPeer> {
public:
    explicit Win32ButtonPeer(TButton& Button);
    void CaptionChanged() override;
    void Command(WORD Notification) override;

private:
    TButton& m_Button;
};

// A radio BUTTON without the system's grouping (BS_RADIOBUTTON): TRadioButton groups them.
class Win32RadioButtonPeer final : public Win32NativePeer<ICheckPeer> {
public:
    explicit Win32RadioButtonPeer(TRadioButton& Button);
    void CaptionChanged() override;
    void CheckedChanged() override;
    void Command(WORD Notification) override;

private:
    TRadioButton& m_Button;
};

// A check BUTTON (BS_AUTOCHECKBOX), turned over by the system; BN_CLICKED tells the user's click.
class Win32CheckBoxPeer final : public Win32NativePeer<ICheckPeer> {
public:
    explicit Win32CheckBoxPeer(TCheckBox& Box);
    void CaptionChanged() override;
    void CheckedChanged() override;
    void Command(WORD Notification) override;

private:
    TCheckBox& m_Box;
};

// A LISTBOX: LBN_SELCHANGE is the user's choice (the program's LB_SETCURSEL sends none); a click
// on the chosen line again is told too.
class Win32ListBoxPeer final : public Win32NativePeer<IListPeer> {
public:
    explicit Win32ListBoxPeer(TListBox& List);
    void ItemsChanged() override;
    void ItemIndexChanged() override;
    void Command(WORD Notification) override;

protected:
    bool Intercept(UINT Message, WPARAM W, LPARAM L, LRESULT& Result) override;

private:
    TListBox& m_List;
    int m_IndexAtPress = -1;
};

// A SysListView32 of comctl32 in report view, a row chosen whole, the headings not clickable.
// LVN_ITEMCHANGED tells every change of the chosen row, the program's too: those are dropped.
class Win32ListViewPeer final : public Win32NativePeer<IListViewPeer> {
public:
    explicit Win32ListViewPeer(TListView& View);
    void ColumnsChanged() override;
    void RowsChanged() override;
    void ItemIndexChanged() override;
    LRESULT Notify(const NMHDR& Header) override;

private:
    TListView& m_View;
    bool m_Updating = false;
};

// A window of ours painted from the control (Peers.h says how), through a memory bitmap.
class Win32FormPicturePeer final : public Win32NativePeer<IWindowPeer> {
public:
    explicit Win32FormPicturePeer(TFormPicture& Picture);

protected:
    bool Intercept(UINT Message, WPARAM W, LPARAM L, LRESULT& Result) override;

private:
    void Paint(HDC Context);

    TFormPicture& m_Picture;
};
