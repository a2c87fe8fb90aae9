#pragma once

#include "FormsBackend.h"

#include <functional>
#include <string>

// What the editor's commands ask the teacher and tell them, in UTF-8: the backend's boxes and file
// dialogs over the editor's window (FormDialogs), or a test's own answers. Each answer comes
// exactly once, before the call returns or later, from the event loop; a caller relies on neither.
class IEditorDialogs {
public:
    virtual ~IEditorDialogs() = default;
    // A question with Yes, No and Cancel; closing the box is Cancel.
    virtual void Ask(const std::string& Message, std::function<void(TQuestionAnswer)> Answered) = 0;
    // A message with one OK, whose closing nothing waits for: news in the information box.
    virtual void Tell(const std::string& Message) = 0;
    // The same for a failure or a refusal, in the error box.
    virtual void TellError(const std::string& Message) = 0;
    // A file or a folder, as Dialog asks; an empty path when the teacher gave up.
    virtual void AskFileName(
        const TFileDialog& Dialog, std::function<void(const std::string& Path)> Chosen)
        = 0;
};
