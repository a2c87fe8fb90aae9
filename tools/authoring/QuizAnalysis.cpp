/*
 * Turns a quiz source or a packed file into one common form and gathers its problems. A packed
 * file arrives as descrambled lines; a plain or Aiken source is decoded to UTF-8, brought into
 * quiz lines and encoded to Windows-1251. Both ways end in CheckQuizLines, whose findings
 * AddQuizProblems moves from quiz lines to places in the file read. Lines and Places must
 * therefore match index by index and be complete before those findings are added.
 */
#include "QuizAnalysis.h"

#include "AikenImport.h"
#include "PackedQuiz.h"
#include "QuizCheck.h"
#include "QuizConstants.h"
#include "QuizSource.h"
#include "Translate.h"

#include <algorithm>

namespace {
void AddEncodedSource(AnalysedQuiz& Quiz, const std::vector<SourceLine>& Lines)
{
    for (const SourceLine& line : Lines) {
        EncodedLine encoded = EncodeSourceLine(line);
        if (encoded.Fault)
            Quiz.Problems.push_back(*encoded.Fault);
        // What the line would hold past the cut is unknown; its other problems would be guesses.
        if (encoded.Cut)
            Quiz.Reported.push_back(line.Line);
        Quiz.Lines.push_back(std::move(encoded.Bytes));
        // The shift takes a column of the quiz line, marker included, to the source column. For
        // text at column 4 with marker "+" it is 4 - 1 - 1 = 2, so column 2 of the quiz line
        // becomes column 4. Without a marker, text at column 1 gives 0.
        Quiz.Places.push_back(
            { line.Line, line.Column - 1 - static_cast<int>(line.Marker.size()) });
    }
    // A short source reads as if the missing lines were empty, as the program reads it.
    while (Quiz.Lines.size() < size_t(QuizLines)) {
        Quiz.Lines.emplace_back();
        Quiz.Places.push_back({});
    }
}
}

int AnalysedQuiz::Questions() const
{
    int count = 0;
    for (size_t i = 0; i < Lines.size() && i < size_t(QuizLines); i += size_t(BlockLines))
        if (Lines[i].find_first_not_of(' ') != std::string::npos)
            ++count;
    return count;
}

bool AnalysedQuiz::Breaks() const
{
    return std::any_of(Problems.begin(), Problems.end(),
        [](const QuizProblem& Problem) { return Problem.Kind == ProblemKind::Breaks; });
}

AnalysedQuiz AnalyseQuiz(const std::string& FileName, std::string_view Bytes, QuizFileKind Kind,
    std::optional<SourceEncoding> Encoding)
{
    if (Kind == QuizFileKind::Packed)
        return AnalysePackedLines(ReadPackedFile(FileName, Bytes));

    AnalysedQuiz quiz;
    quiz.Kind = Kind;
    const SourceText source = DecodeSource(Bytes, Encoding);
    if (source.NotUtf8)
        quiz.Note = Tr("{1}: the file is not UTF-8; it was read as Windows-1251 (--encoding "
                       "names another encoding)",
            FileName);
    if (Kind == QuizFileKind::Aiken) {
        AddEncodedSource(quiz, ImportAiken(source.Utf8, FileName));
    } else {
        const PlainQuiz plain = ReadPlainSource(SplitSourceLines(source.Utf8));
        // These two assignments replace the lists, so they must come before AddEncodedSource,
        // which appends its own faults and cut lines to them.
        quiz.Problems = plain.Problems;
        quiz.Reported = plain.BlankLinesInside;
        AddEncodedSource(quiz, plain.Lines);
    }
    AddQuizProblems(quiz, CheckQuizLines(quiz.Lines, false));
    return quiz;
}

AnalysedQuiz AnalysePackedLines(PackedLines Packed)
{
    AnalysedQuiz quiz;
    quiz.Kind = QuizFileKind::Packed;
    if (Packed.Damage)
        quiz.Problems.push_back(*Packed.Damage);
    quiz.Lines = std::move(Packed.Lines);
    for (size_t i = 0; i < quiz.Lines.size(); ++i)
        quiz.Places.push_back({ static_cast<int>(i) + 1, 0 });
    AddQuizProblems(quiz, CheckQuizLines(quiz.Lines));
    return quiz;
}

void AddQuizProblems(AnalysedQuiz& Quiz, const std::vector<QuizProblem>& AtQuizLines)
{
    for (QuizProblem problem : AtQuizLines) {
        if (problem.Line >= 1 && size_t(problem.Line) <= Quiz.Places.size()) {
            const LinePlace place = Quiz.Places[size_t(problem.Line - 1)];
            if (place.Line == 0
                || std::find(Quiz.Reported.begin(), Quiz.Reported.end(), place.Line)
                    != Quiz.Reported.end())
                continue;
            problem.Line = place.Line;
            if (problem.Column > 0)
                problem.Column += place.ColumnShift;
        } else if (Quiz.Kind != QuizFileKind::Packed) {
            // A packed file's lines keep their own numbers, so a problem past its last line, such
            // as too few lines, stays as it is.
            continue;
        }
        // The column is not compared: in "a & b & c" both "&" precede a space and give the same
        // message, so only the first is kept.
        const bool known = std::any_of(
            Quiz.Problems.begin(), Quiz.Problems.end(), [&](const QuizProblem& Other) {
                return Other.Line == problem.Line && Other.Message == problem.Message;
            });
        if (!known)
            Quiz.Problems.push_back(std::move(problem));
    }
    std::stable_sort(Quiz.Problems.begin(), Quiz.Problems.end());
}
