/*
 * Builds a SCORM zip from a checked quiz page and writes it in one step. QuizPageOf supplies the
 * page and the packed bytes; the manifest takes its title from the input's file name and its
 * identifier from the fingerprint of those bytes, so the same packed quiz keeps its identifier
 * under another file name.
 */
#include "ScormCommand.h"

#include "AtomicFile.h"
#include "FileContents.h"
#include "ScormPackage.h"
#include "Sha256.h"
#include "Translate.h"
#include "WebCommand.h"

std::string DefaultScormOutput(const std::string& Quiz) { return WithoutExtension(Quiz) + ".zip"; }

void ScormCommand(const CommandLine& Line, std::ostream& Output, std::ostream& Problems)
{
    // Settled first, because QuizPageOf needs the path as well as the final write.
    const std::string output = Line.Output.value_or(DefaultScormOutput(Line.Input));
    const CheckedQuizPage page = QuizPageOf(Line, output, Problems);
    const std::string package = ScormPackage(
        page.Page, FileNameOf(WithoutExtension(Line.Input)), QuizFingerprint(page.Packed));
    const bool replaced = WriteFileAtomically(output, package);
    const int questions = page.Questions;
    // The count is passed twice: first to choose singular or plural, then to fill {2}.
    Output << (replaced ? TrN("{1} written, a package of a quiz of {2} question for a learning "
                              "platform (SCORM 1.2); it replaces the file that was there",
                   "{1} written, a package of a quiz of {2} questions for a learning "
                   "platform (SCORM 1.2); it replaces the file that was there",
                   questions, output, questions)
                        : TrN("{1} written, a package of a quiz of {2} question for a learning "
                              "platform (SCORM 1.2)",
                            "{1} written, a package of a quiz of {2} questions for a learning "
                            "platform (SCORM 1.2)",
                            questions, output, questions))
           << '\n'
           << std::flush;
}
