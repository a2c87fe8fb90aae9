#include "QuizPageWriter.h"

#include "AtomicFile.h"
#include "DocumentFiles.h"
#include "FileContents.h"
#include "QuizPageSlot.h"
#include "ScormPackage.h"
#include "Sha256.h"
#include "ToolError.h"
#include "Translate.h"

#include <optional>
#include <utility>

namespace {
// The page carrying Document's quiz; refused when Program has no place for it or Path is the
// document's own file.
std::string PageToWrite(
    const QuizDocument& Document, std::string_view Program, const std::string& Path)
{
    std::optional<std::string> page = PageCarryingQuiz(Program, PackedQuizBytes(Document));
    if (!page)
        throw ToolError(Tr("the browser program built into this editor has no place for a quiz; "
                           "nothing was written"));
    if (!Document.File().empty() && SameFile(Document.File(), Path))
        throw ToolError(Tr("{1} is the quiz's own file; save the page for the browser as another "
                           "file",
            Path));
    return std::move(*page);
}
}

bool WriteQuizPage(const QuizDocument& Document, std::string_view Program, const std::string& Path)
{
    return WriteFileAtomically(Path, PageToWrite(Document, Program, Path));
}

bool WriteQuizPackage(const QuizDocument& Document, std::string_view Program,
    const std::string& Path, std::string_view Title)
{
    const std::string page = PageToWrite(Document, Program, Path);
    return WriteFileAtomically(
        Path, ScormPackage(page, Title, QuizFingerprint(PackedQuizBytes(Document))));
}
