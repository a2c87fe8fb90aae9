/*
 * Extends the forms backend with peers for native controls, and starts the toolkit with that
 * backend. Both start functions end in RunQtToolkit, which gets a maker for the backend object
 * along with the program's Body. Each Create method hands its caller the ownership of a peer built
 * on a reference to the control.
 */
#include "QtControlsBackend.h"

#include "ProgramEntry.h"
#include "QtButtonPeer.h"
#include "QtEditPeer.h"
#include "QtFormPicturePeer.h"
#include "QtListBoxPeer.h"
#include "QtListViewPeer.h"
#include "QtMainMenuPeer.h"

int StartToolkitWithControls(int argc, char* argv[], const std::function<int()>& Body)
{
    // The lambda captures nothing, so it converts to the plain function pointer RunQtToolkit
    // takes. Its return type is spelled out because make_unique alone would give a pointer to the
    // derived class, and the conversion would fail.
    return RunQtToolkit(
        argc, argv,
        []() -> std::unique_ptr<QtFormsBackend> { return std::make_unique<QtControlsBackend>(); },
        Body);
}

// Qt's other controls and dialogs live in the libraries every Qt program loads anyway.
int StartToolkitWithFields(int argc, char* argv[], const std::function<int()>& Body)
{
    return StartToolkitWithControls(argc, argv, Body);
}

std::unique_ptr<IEditPeer> QtControlsBackend::CreateEditPeer(TCustomEdit& Edit)
{
    return MakeQtEditPeer(Edit);
}

std::unique_ptr<ICaptionPeer> QtControlsBackend::CreateButtonPeer(TButton& Button)
{
    return std::make_unique<QtButtonPeer>(Button);
}

std::unique_ptr<ICheckPeer> QtControlsBackend::CreateRadioButtonPeer(TRadioButton& Button)
{
    return std::make_unique<QtRadioButtonPeer>(Button);
}

std::unique_ptr<ICheckPeer> QtControlsBackend::CreateCheckBoxPeer(TCheckBox& Box)
{
    return std::make_unique<QtCheckBoxPeer>(Box);
}

std::unique_ptr<IListPeer> QtControlsBackend::CreateListBoxPeer(TListBox& List)
{
    return std::make_unique<QtListBoxPeer>(List);
}

std::unique_ptr<IListViewPeer> QtControlsBackend::CreateListViewPeer(TListView& View)
{
    return std::make_unique<QtListViewPeer>(View);
}

std::unique_ptr<IWindowPeer> QtControlsBackend::CreateFormPicturePeer(TFormPicture& Picture)
{
    return std::make_unique<QtFormPicturePeer>(Picture);
}

std::unique_ptr<IMenuPeer> QtControlsBackend::CreateMainMenuPeer(TMainMenu& Menu)
{
    return std::make_unique<QtMainMenuPeer>(Menu);
}
