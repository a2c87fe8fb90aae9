#include "PackCommand.h"

#include "AikenImport.h"
#include "AtomicFile.h"
#include "FileContents.h"
#include "PackedQuiz.h"
#include "QuizFileKind.h"
#include "QuizSource.h"
#include "ToolError.h"

#include <sys/stat.h>

std::string DefaultPackOutput(const std::string& Source)
{
    const size_t slash = Source.rfind('/');
    return slash == std::string::npos ? "test" : Source.substr(0, slash + 1) + "test";
}

void RefuseSameFile(const std::string& Input, const std::string& Output)
{
    struct stat in { };
    struct stat out { };
    if (::stat(Input.c_str(), &in) == 0 && ::stat(Output.c_str(), &out) == 0
        && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
        throw ToolError(Output + " is the input file itself; write to another file with -o");
}

void PackCommand(const CommandLine& Line)
{
    const std::string output = Line.Output.value_or(DefaultPackOutput(Line.Input));
    const std::string text = ReadFileContents(Line.Input);
    if (Line.From == SourceFormat::Plain && GuessQuizFileKind(text) == QuizFileKind::Packed)
        throw ToolError(Line.Input + " is a packed quiz already; unpack it to change it");
    const std::vector<SourceLine> source
        = Line.From == SourceFormat::Aiken ? ImportAiken(text, Line.Input) : SplitSourceLines(text);
    const std::string packed = PackLines(EncodeQuizSource(source, Line.Input));
    RefuseSameFile(Line.Input, output);
    WriteFileAtomically(output, packed);
}
