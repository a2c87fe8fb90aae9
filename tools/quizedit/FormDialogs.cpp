#include "FormDialogs.h"

#include "Translate.h"

#include <utility>

FormDialogs::FormDialogs(const TForm& Owner)
    : m_Owner(Owner)
{
}

void FormDialogs::Ask(const std::string& Message, std::function<void(TQuestionAnswer)> Answered)
{
    FormsBackend().AskQuestion(m_Owner, Tr("Quiz editor"), Message, std::move(Answered));
}

void FormDialogs::Tell(const std::string& Message)
{
    FormsBackend().ShowMessage(m_Owner, Tr("Quiz editor"), Message, TMessageKind::Information, {});
}

void FormDialogs::TellError(const std::string& Message)
{
    FormsBackend().ShowMessage(m_Owner, Tr("Quiz editor"), Message, TMessageKind::Error, {});
}

void FormDialogs::AskFileName(
    const TFileDialog& Dialog, std::function<void(const std::string& Path)> Chosen)
{
    FormsBackend().AskFileName(m_Owner, Dialog, std::move(Chosen));
}
