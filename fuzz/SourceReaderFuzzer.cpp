// libFuzzer target: the teacher's source reader of quizpack. The input's first byte chooses the
// encoding (guessed, or UTF-8, UTF-16 or Windows-1251 named) and the format (told by content,
// plain or Aiken); the rest is the source file. Whatever the bytes, reading and checking end
// without a crash or a hang; every problem has its place in the file; and a source that nothing
// stops from packing packs to a quiz file in which the program's own reader finds exactly the
// questions, answers and marks that were read.

#include "EInOutError.h"
#include "FuzzFolder.h"
#include "FuzzedReads.h"
#include "PackedQuiz.h"
#include "QuizAnalysis.h"
#include "QuizConstants.h"
#include "QuizReader.h"
#include "ToolError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
[[noreturn]] void Broken(const char* What)
{
    std::fprintf(stderr, "%s\n", What);
    std::abort();
}

const std::optional<SourceEncoding> Encodings[4]
    = { std::nullopt, SourceEncoding::Utf8, SourceEncoding::Utf16, SourceEncoding::Windows1251 };
const std::optional<QuizFileKind> Kinds[3]
    = { std::nullopt, QuizFileKind::Plain, QuizFileKind::Aiken };

// The packed lines through the program's reader, question by question, against what was read.
void ReadBack(const std::vector<std::string>& Lines)
{
    const std::vector<std::string> quizLines(Lines.begin(), Lines.begin() + QuizLines);
    const std::string packed = PackLines(quizLines);
    FuzzFolder::Instance().WriteFile(
        QuizReader::QuizFileName, reinterpret_cast<const uint8_t*>(packed.data()), packed.size());
    FuzzedReads reads(0, FuzzFolder::Instance().Path());
    QuizReader reader;
    try {
        reader.OpenQuizFile();
        for (int q = 0; q < QuestionsPerQuiz; ++q) {
            const QuizQuestion question = reader.ReadQuestion();
            const size_t first = size_t(q * BlockLines);
            if (question.Text != Lines[first])
                Broken("a question reads back otherwise than it was written");
            int32_t marked = 0;
            for (int32_t a = 1; a <= AnswersPerQuestion; ++a) {
                const std::string& line = Lines[first + size_t(a)];
                if (line.empty() || question.Answer(a) != line.substr(1))
                    Broken("an answer reads back otherwise than it was written");
                if (line[0] == '+') {
                    if (marked != 0)
                        Broken("a question with two marks was not refused");
                    marked = a;
                }
            }
            if (marked == 0 || question.Marked != marked)
                Broken("the mark reads back otherwise, or a question without one was packed");
        }
        reader.CloseQuizFile();
    } catch (const EInOutError&) {
        Broken("the packed file cannot be read back");
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size == 0)
        return 0;
    const auto encoding = Encodings[Data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(Data + 1), Size - 1);
    std::optional<QuizFileKind> kind = Kinds[(Data[0] / 4) % 3];
    if (!kind)
        kind = GuessQuizFileKind(bytes, encoding);
    if (!kind || kind == QuizFileKind::Packed)
        kind = QuizFileKind::Plain;

    AnalysedQuiz quiz;
    try {
        quiz = AnalyseQuiz("source", bytes, *kind, encoding);
    } catch (const ToolError& error) {
        // Only an Aiken bank of the wrong shape is refused whole, and at a line of it.
        if (*kind != QuizFileKind::Aiken || error.Line() < 1)
            Broken("a source was refused whole, or with no line named");
        return 0;
    }
    if (quiz.Lines.size() != size_t(QuizLines) || quiz.Places.size() != quiz.Lines.size())
        Broken("a source did not give the 40 lines of a quiz");
    for (const QuizProblem& problem : quiz.Problems)
        if (problem.Line < 1 || problem.Column < 0 || problem.Message.empty())
            Broken("a problem without a place or a message");
    if (!quiz.Breaks()) {
        for (const std::string& line : quiz.Lines)
            for (const char byte : line)
                if (static_cast<unsigned char>(byte) < 32)
                    Broken("a line to be packed holds a control byte");
        ReadBack(quiz.Lines);
    }
    return 0;
}
