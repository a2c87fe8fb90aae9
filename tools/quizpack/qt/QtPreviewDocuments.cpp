#include "PreviewDocuments.h"

#include "PreviewPages.h"
#include "PreviewPdf.h"
#include "QtPng.h"

std::string DefaultPreviewDocument(const std::string& Stem) { return Stem + ".pdf"; }

// Qt writes both.
void CheckPreviewOutput(const std::string&) { }

std::vector<PngPage> PreviewPngPages(const WindowScreens& Screens, const std::string& QuizName)
{
    std::vector<PngPage> pngs;
    for (const PreviewPage& page : PreviewPages(Screens, QuizName))
        pngs.push_back({ page.Name, QtPngBytes(page.Picture) });
    return pngs;
}

std::string PreviewPdfDocument(const WindowScreens& Screens, const std::string& QuizName)
{
    return PreviewPdf(PreviewPages(Screens, QuizName), QuizName);
}
