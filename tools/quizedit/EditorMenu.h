#pragma once

#include <functional>
#include <memory>

class EditorCommands;
class TMainMenu;

// The editor's menu bar: the file commands, and the questions one after another, round the ends,
// with their shortcuts. GoToQuestion gets +1 for the next question and -1 for the one before.
std::unique_ptr<TMainMenu> MakeEditorMenu(
    EditorCommands& Commands, std::function<void(int Step)> GoToQuestion);
