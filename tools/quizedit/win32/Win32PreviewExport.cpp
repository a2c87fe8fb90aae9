#include "FileContents.h"
#include "FolderFiles.h"
#include "PreviewDocuments.h"
#include "PreviewExport.h"
#include "PreviewPngFolder.h"
#include "PreviewQuiz.h"
#include "Translate.h"

namespace {
std::string FolderOf(const std::string& Path)
{
    const size_t slash = Path.find_last_of(PathSeparators);
    return slash == std::string::npos ? std::string() : Path.substr(0, slash);
}
}

TFileDialog PreviewExportDialog(const std::string& QuizFile)
{
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Folder;
    dialog.Title = Tr("The folder for the preview's pictures");
    dialog.Start = FolderOf(QuizFile);
    return dialog;
}

std::string WritePreviewExport(const std::string& Chosen, const std::string& QuizFile,
    const WindowScreens& Screens, const std::string& QuizName)
{
    // "NAME-preview", as quizpack preview names it beside the quiz.
    const std::string folder = PathInFolder(
        Chosen, PreviewQuizName(DefaultPreviewOutput(QuizFile, BackendPreviewSide())));
    WritePreviewPngFolder(folder, PreviewPngPages(Screens, QuizName));
    const auto pages = static_cast<long long>(Screens.Questions.size() + Screens.Results.size());
    return TrN("The preview is saved in the folder {1}, {2} picture.",
        "The preview is saved in the folder {1}, {2} pictures.", pages, folder, pages);
}
