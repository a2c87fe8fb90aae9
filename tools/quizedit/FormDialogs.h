#pragma once

#include "EditorDialogs.h"

class TForm;

// The editor's questions, messages and file dialogs as the backend's own, modal over Owner's
// window and captioned with the editor's name.
class FormDialogs final : public IEditorDialogs {
public:
    explicit FormDialogs(const TForm& Owner);

    void Ask(const std::string& Message, std::function<void(TQuestionAnswer)> Answered) override;
    void Tell(const std::string& Message) override;
    void TellError(const std::string& Message) override;
    void AskFileName(
        const TFileDialog& Dialog, std::function<void(const std::string& Path)> Chosen) override;

private:
    const TForm& m_Owner;
};
