#pragma once

#include "QuizDocument.h"

#include <optional>
#include <string>

// A recovery copy: the document as it is being edited, kept in a file of the editor's own (a
// path the editor picks, under XDG_STATE_HOME or %LOCALAPPDATA%), so that a crash or a power cut
// loses nothing written before the copy. It holds the quiz, the document's file and its kind.

// Writes Document to Path, whole or not at all, making the folders to it as needed. Raises
// ToolError naming Path when it cannot be written; then the copy there before stays.
void WriteRecoveryCopy(const QuizDocument& Document, const std::string& Path);

// A recovery copy worth offering when the editor starts.
struct RecoveryOffer {
    // The file the copy's document was editing; empty for a new quiz.
    std::string File;
};

// The copy at Path when there is one and it holds changes its document's file has not had: the
// file is as it was when the copy was written, or was last saved before the copy, or is gone,
// or there never was one. Nothing otherwise, for a missing or unreadable copy too. Never
// raises.
std::optional<RecoveryOffer> FindRecoveryCopy(const std::string& Path);

// The document the copy at Path holds, its file and kind as they were, and changed (no file
// holds it). Raises ToolError naming Path when there is no copy there or it is no recovery copy.
QuizDocument RestoreRecoveryCopy(const std::string& Path);

// Removes the copy at Path, once the document is saved or its changes given up; nothing happens
// when there is none. Never raises.
void RemoveRecoveryCopy(const std::string& Path);
