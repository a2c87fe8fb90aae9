/*
 * Builds the File and Question menus, whose items do no work of their own: each calls one of the
 * editor's commands, or GoToQuestion with a step. An item is complete before it moves into its
 * menu, and a menu before it moves into the bar, which the caller then owns.
 */
#include "EditorMenu.h"

#include "EditorCommands.h"
#include "TMainMenu.h"
#include "Translate.h"

#include <utility>

namespace {
// Fits a command without parameters to the event type of a menu item, dropping the sender. The
// command is moved into the handler, so it lives as long as the handler does.
TNotifyEvent Run(std::function<void()> Command)
{
    return [Command = std::move(Command)](TObject*) { Command(); };
}
}

std::unique_ptr<TMainMenu> MakeEditorMenu(
    EditorCommands& Commands, std::function<void(int Step)> GoToQuestion)
{
    auto menu = std::make_unique<TMainMenu>();
    auto file = std::make_unique<TMenuItem>(Tr("&File"));
    // The handlers keep this pointer after the function returns, so Commands must outlive the
    // menu.
    EditorCommands* commands = &Commands;
    file->Add(std::make_unique<TMenuItem>(
        Tr("&New"), TShortCut { 'N', ssCtrl }, Run([commands] { commands->New(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("&Open…"), TShortCut { 'O', ssCtrl }, Run([commands] { commands->Open(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("&Save"), TShortCut { 'S', ssCtrl }, Run([commands] { commands->Save(); })));
    file->Add(std::make_unique<TMenuItem>(Tr("Save the test for the students"), TShortCut {},
        Run([commands] { commands->SaveForStudents(); })));
    file->Add(std::make_unique<TMenuItem>(Tr("Save for the browser…"), TShortCut {},
        Run([commands] { commands->SaveForBrowser(); })));
    file->Add(std::make_unique<TMenuItem>(Tr("Save for a learning platform (SCORM)…"), TShortCut {},
        Run([commands] { commands->SaveForPlatform(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("Export the preview…"), TShortCut {}, Run([commands] { commands->ExportPreview(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("Try it"), TShortCut {}, Run([commands] { commands->Try(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("Results…"), TShortCut {}, Run([commands] { commands->Results(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("&Quit"), TShortCut { 'Q', ssCtrl }, Run([commands] { commands->Quit(); })));
    menu->Add(std::move(file));
    auto question = std::make_unique<TMenuItem>(Tr("&Question"));
    // Both items hold their own copy of GoToQuestion. Going round the ends is left to it, as only
    // the step is passed.
    question->Add(std::make_unique<TMenuItem>(Tr("&Next question"),
        TShortCut { TShortCut::PageDown, ssCtrl }, Run([GoToQuestion] { GoToQuestion(1); })));
    question->Add(std::make_unique<TMenuItem>(Tr("&Previous question"),
        TShortCut { TShortCut::PageUp, ssCtrl }, Run([GoToQuestion] { GoToQuestion(-1); })));
    menu->Add(std::move(question));
    return menu;
}
