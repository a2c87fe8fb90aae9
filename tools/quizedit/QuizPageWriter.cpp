#include "QuizPageWriter.h"

#include "AtomicFile.h"
#include "DocumentFiles.h"
#include "FileContents.h"
#include "QuizPageSlot.h"
#include "ToolError.h"
#include "Translate.h"

#include <optional>

bool WriteQuizPage(const QuizDocument& Document, std::string_view Program, const std::string& Path)
{
    const std::optional<std::string> page = PageCarryingQuiz(Program, PackedQuizBytes(Document));
    if (!page)
        throw ToolError(Tr("the browser program built into this editor has no place for a quiz; "
                           "nothing was written"));
    if (!Document.File().empty() && SameFile(Document.File(), Path))
        throw ToolError(Tr("{1} is the quiz's own file; save the page for the browser as another "
                           "file",
            Path));
    return WriteFileAtomically(Path, *page);
}
