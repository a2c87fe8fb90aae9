#include "PreviewCommand.h"

#include "AtomicFile.h"
#include "PackCommand.h"
#include "PreviewPngFolder.h"
#include "PreviewQuiz.h"
#include "Translate.h"
#include "WindowScreens.h"

void PreviewCommand(
    const CommandLine& Line, std::ostream& Output, std::ostream& Notes, const PreviewSide& Side)
{
    const std::string output = Line.Output.value_or(DefaultPreviewOutput(Line.Input, Side));
    Side.CheckOutput(output);
    const std::string packed = PreviewQuizBytes(Line, Notes);
    const bool pdf = IsPdfPath(output);
    if (pdf)
        RefuseSameFile(Line.Input, output);

    const WindowScreens screens = Side.CaptureScreens(packed);
    const std::string name = PreviewQuizName(Line.Input);
    // A page for every screen of the passes.
    const auto pageCount
        = static_cast<long long>(screens.Questions.size() + screens.Results.size());
    if (pdf) {
        WriteFileAtomically(output, Side.PdfDocument(screens, name));
        Output << TrN("wrote {1}: {2} page", "wrote {1}: {2} pages", pageCount, output, pageCount)
               << '\n';
    } else {
        WritePreviewPngFolder(output, Side.PngPages(screens, name));
        Output << TrN(
            "wrote {1} picture to {2}", "wrote {1} pictures to {2}", pageCount, pageCount, output)
               << '\n';
    }
    Output << std::flush;
}
