#include "WebCommand.h"

#include "AtomicFile.h"
#include "CheckCommand.h"
#include "FileContents.h"
#include "PackCommand.h"
#include "PackedQuiz.h"
#include "QuizConstants.h"
#include "QuizPageSlot.h"
#include "ToolError.h"
#include "Translate.h"

std::string DefaultWebOutput(const std::string& Quiz) { return WithoutExtension(Quiz) + ".html"; }

void WebCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Problems)
{
    const std::string_view program = BuiltQuizPage();
    if (program.empty())
        throw ToolError(Tr("this quizpack was built without the browser program, so it makes no "
                           "pages; nothing was written"));
    const std::string output = Line.Output.value_or(DefaultWebOutput(Line.Input));
    const std::string bytes = ReadFileContents(Line.Input);
    CommandLine source = Line;
    if (!source.Kind)
        source.Kind = GuessQuizFileKind(bytes, Line.Encoding).value_or(QuizFileKind::Plain);
    const AnalysedQuiz quiz = CheckQuizFile(source, bytes);
    Problems << QuizFindings(Line.Input, quiz) << std::flush;
    RefuseWhatPackRefuses(Line, quiz);
    // The page carries the very bytes the program reads from a "test".
    const std::string packed = quiz.Kind == QuizFileKind::Packed
        ? bytes
        : PackLines({ quiz.Lines.begin(), quiz.Lines.begin() + QuizLines });
    RefuseSameFile(Line.Input, output);
    const std::optional<std::string> page = PageCarryingQuiz(program, packed);
    if (!page)
        throw ToolError(Tr("the browser program built into this quizpack has no place for a quiz; "
                           "nothing was written"));
    const bool replaced = WriteFileAtomically(output, *page);
    const int questions = quiz.Questions();
    Output << (replaced ? TrN("{1} written, a page of a quiz of {2} question to open in a browser; "
                              "it replaces the file that was there",
                   "{1} written, a page of a quiz of {2} questions to open in a browser; it "
                   "replaces the file that was there",
                   questions, output, questions)
                        : TrN("{1} written, a page of a quiz of {2} question to open in a browser",
                            "{1} written, a page of a quiz of {2} questions to open in a browser",
                            questions, output, questions))
           << '\n'
           << std::flush;
}
