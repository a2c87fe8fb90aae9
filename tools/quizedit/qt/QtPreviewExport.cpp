#include "AtomicFile.h"
#include "PreviewDocuments.h"
#include "PreviewExport.h"
#include "PreviewQuiz.h"
#include "Translate.h"

TFileDialog PreviewExportDialog(const std::string& QuizFile)
{
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Save;
    dialog.Title = Tr("Export the preview");
    dialog.Start = DefaultPreviewOutput(QuizFile, BackendPreviewSide());
    dialog.Filters = { Tr("PDF documents (*.pdf)") };
    return dialog;
}

std::string WritePreviewExport(const std::string& Chosen, const std::string&,
    const WindowScreens& Screens, const std::string& QuizName)
{
    WriteFileAtomically(Chosen, PreviewPdfDocument(Screens, QuizName));
    const auto pages = static_cast<long long>(Screens.Questions.size() + Screens.Results.size());
    return TrN("The preview is saved as {1}, a PDF of {2} page.",
        "The preview is saved as {1}, a PDF of {2} pages.", pages, Chosen, pages);
}
