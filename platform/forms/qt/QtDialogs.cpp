#include "QtControlsBackend.h"
#include "QtFormPeer.h"
#include "QtNativePeer.h"
#include "TForm.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

void QtControlsBackend::AskQuestion(const TForm& Owner, const std::string& Title,
    const std::string& Message, std::function<void(TQuestionAnswer)> Answered)
{
    QMessageBox box(QMessageBox::Question, FromUtf8(Title), FromUtf8(Message),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &QtWindowOf(Owner));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    Answered(answer == QMessageBox::Yes ? TQuestionAnswer::Yes
            : answer == QMessageBox::No ? TQuestionAnswer::No
                                        : TQuestionAnswer::Cancel);
}

void QtControlsBackend::ShowMessage(const TForm& Owner, const std::string& Title,
    const std::string& Message, TMessageKind Kind, std::function<void()> Done)
{
    // QMessageBox gives each icon the desktop's own sound and accessible role.
    const QMessageBox::Icon icon
        = Kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(icon, FromUtf8(Title), FromUtf8(Message), QMessageBox::Ok, &QtWindowOf(Owner));
    box.exec();
    if (Done)
        Done();
}

void QtControlsBackend::AskFileName(const TForm& Owner, const TFileDialog& Dialog,
    std::function<void(const std::string& Path)> Chosen)
{
    QStringList filters;
    for (const std::string& filter : Dialog.Filters)
        filters << FromUtf8(filter);
    QFileDialog dialog(&QtWindowOf(Owner), FromUtf8(Dialog.Title), FromUtf8(Dialog.Start));
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    switch (Dialog.What) {
    case TFileDialog::Kind::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case TFileDialog::Kind::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(FromUtf8(Dialog.DefaultExtension()));
        break;
    case TFileDialog::Kind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    Chosen(accepted ? Utf8Of(dialog.selectedFiles().front()) : std::string());
}
