#include "PreviewCommand.h"

#include "AtomicFile.h"
#include "PackCommand.h"
#include "PreviewPages.h"
#include "PreviewPdf.h"
#include "PreviewPngFolder.h"
#include "PreviewQuiz.h"
#include "QtPng.h"
#include "Translate.h"
#include "WindowScreens.h"

void PreviewCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Notes)
{
    const std::string packed = PreviewQuizBytes(Line, Notes);
    const std::string output = Line.Output.value_or(DefaultPreviewOutput(Line.Input));
    const bool pdf = IsPdfPath(output);
    if (pdf)
        RefuseSameFile(Line.Input, output);

    const WindowScreens screens = CaptureWindowScreens(packed);
    const std::string name = PreviewQuizName(Line.Input);
    const std::vector<PreviewPage> pages = PreviewPages(screens, name);
    if (pdf) {
        WriteFileAtomically(output, PreviewPdf(pages, name));
        Output << TrN("wrote {1}: {2} page", "wrote {1}: {2} pages",
            static_cast<long long>(pages.size()), output, pages.size())
               << '\n';
    } else {
        std::vector<PngPage> pngs;
        for (const PreviewPage& page : pages)
            pngs.push_back({ page.Name, QtPngBytes(page.Picture) });
        WritePreviewPngFolder(output, pngs);
        Output << TrN("wrote {1} picture to {2}", "wrote {1} pictures to {2}",
            static_cast<long long>(pages.size()), pages.size(), output)
               << '\n';
    }
    Output << std::flush;
}
