#pragma once

#include "QuizDocument.h"
#include "RecoveryCopy.h"

#include <optional>

// How the editor keeps the recovery copy of the document as the teacher edits it. This one keeps
// none, for an editor with no place for a copy: every call does nothing, and nothing is ever
// offered. RecoveryCopyKeeper keeps one in a file.
class RecoveryKeeper {
public:
    virtual ~RecoveryKeeper() = default;
    // The document changed: a copy of it is due once the editing rests.
    virtual void Changed() { }
    // The document is saved or its changes given up: no copy is wanted.
    virtual void Discard() { }
    // The copy an editor that ended without saving left, when it is worth offering.
    virtual std::optional<RecoveryOffer> Offer() const { return std::nullopt; }
    // The document that copy holds, changed; raises ToolError when it cannot be read. With no
    // copy, a new quiz.
    virtual QuizDocument Restore() const { return QuizDocument(); }
};
