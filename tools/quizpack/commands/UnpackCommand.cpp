#include "UnpackCommand.h"

#include "AtomicFile.h"
#include "FileContents.h"
#include "PackCommand.h"
#include "PackedQuiz.h"
#include "QuizFileKind.h"
#include "ToolError.h"
#include "Translate.h"
#include "UnpackedQuiz.h"

void UnpackCommand(const CommandLine& Line, std::ostream& Output)
{
    const std::string bytes = ReadFileContents(Line.Input);
    // A file of nothing but line ends is the same either way, and unpacks as it is.
    const bool hasText = bytes.find_first_not_of("\r\n") != std::string::npos;
    // Whatever is not plainly a source is read as packed.
    const QuizFileKind kind
        = hasText ? GuessQuizFileKind(bytes).value_or(QuizFileKind::Packed) : QuizFileKind::Packed;
    if (kind == QuizFileKind::Plain)
        throw ToolError(Tr("{1} is a plain quiz already (its answer lines begin with \"+\" or "
                           "\"-\"); there is nothing to unpack",
            Line.Input));
    if (kind == QuizFileKind::Aiken)
        throw ToolError(
            Tr("{1} is an Aiken file, not a packed quiz; there is nothing to unpack", Line.Input));
    const std::string text = UnpackQuizText(Line.Input, ReadPackedFile(Line.Input, bytes));
    if (!Line.Output) {
        Output << text << std::flush;
        if (!Output)
            throw ToolError(Tr("cannot write to standard output"));
        return;
    }
    RefuseSameFile(Line.Input, *Line.Output);
    WriteFileAtomically(*Line.Output, text);
}
