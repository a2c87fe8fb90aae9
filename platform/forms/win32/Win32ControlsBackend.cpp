/*
 * Supplies the native peers for the toolkit's controls and carries menu traffic between a form
 * window and its menu. The Create methods each wrap one control in a new peer that the caller then
 * owns. The menu methods keep no state here: they ask Win32MainMenuPeer::Of for the peer belonging
 * to a window and act on what it returns, null meaning no menu.
 */
#include "Win32ControlsBackend.h"

#include "ProgramEntry.h"
#include "TMainMenu.h"
#include "Win32MainMenuPeer.h"
#include "Win32NativePeers.h"

int StartToolkitWithControls(int, char*[], const std::function<int()>& Body)
{
    // The factory leaves it to RunWin32Toolkit when the backend is made; the command line is not
    // used.
    return RunWin32Toolkit(
        []() -> std::unique_ptr<Win32FormsBackend> {
            return std::make_unique<Win32ControlsBackend>();
        },
        Body);
}

std::unique_ptr<IEditPeer> Win32ControlsBackend::CreateEditPeer(TCustomEdit& Edit)
{
    return std::make_unique<Win32EditPeer>(Edit);
}

std::unique_ptr<ICaptionPeer> Win32ControlsBackend::CreateButtonPeer(TButton& Button)
{
    return std::make_unique<Win32ButtonPeer>(Button);
}

std::unique_ptr<ICheckPeer> Win32ControlsBackend::CreateRadioButtonPeer(TRadioButton& Button)
{
    return std::make_unique<Win32RadioButtonPeer>(Button);
}

std::unique_ptr<ICheckPeer> Win32ControlsBackend::CreateCheckBoxPeer(TCheckBox& Box)
{
    return std::make_unique<Win32CheckBoxPeer>(Box);
}

std::unique_ptr<IListPeer> Win32ControlsBackend::CreateListBoxPeer(TListBox& List)
{
    return std::make_unique<Win32ListBoxPeer>(List);
}

std::unique_ptr<IListViewPeer> Win32ControlsBackend::CreateListViewPeer(TListView& View)
{
    return std::make_unique<Win32ListViewPeer>(View);
}

std::unique_ptr<IWindowPeer> Win32ControlsBackend::CreateFormPicturePeer(TFormPicture& Picture)
{
    return std::make_unique<Win32FormPicturePeer>(Picture);
}

std::unique_ptr<IMenuPeer> Win32ControlsBackend::CreateMainMenuPeer(TMainMenu& Menu)
{
    return std::make_unique<Win32MainMenuPeer>(Menu);
}

bool Win32ControlsBackend::MenuChosen(HWND FormWindow, WORD Id)
{
    Win32MainMenuPeer* menu = Win32MainMenuPeer::Of(FormWindow);
    // False lets the form's window procedure pass the command on to the system.
    return menu != nullptr && menu->Chosen(Id);
}

void Win32ControlsBackend::ShowMenu(HWND FormWindow, const TMainMenu* Menu)
{
    // The old menu goes first, so a null Menu simply leaves the window without one.
    if (Win32MainMenuPeer* shown = Win32MainMenuPeer::Of(FormWindow))
        shown->ShowIn(nullptr);
    if (Menu != nullptr)
        static_cast<Win32MainMenuPeer&>(Menu->Peer()).ShowIn(FormWindow);
}

bool Win32ControlsBackend::TranslateShortcut(MSG& Message)
{
    // The message may be for a child such as a text field, while the menu hangs on the top-level
    // window.
    HWND form = Message.hwnd != nullptr ? GetAncestor(Message.hwnd, GA_ROOT) : nullptr;
    const Win32MainMenuPeer* menu = form != nullptr ? Win32MainMenuPeer::Of(form) : nullptr;
    return menu != nullptr && menu->Accelerators() != nullptr
        && TranslateAcceleratorW(form, menu->Accelerators(), &Message);
}
