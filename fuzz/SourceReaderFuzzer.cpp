// libFuzzer target: the teacher's source reader of quizpack, and the quiz editor's opening of a
// file, which stands on it. The input's first byte chooses the encoding (guessed, or UTF-8,
// UTF-16 or Windows-1251 named) and the format (told by content, plain or Aiken) of the source
// reader, and the kind the editor opens it as (told by content, plain, Aiken or packed); the
// rest is the file. Whatever the bytes, reading and checking end without a crash or a hang;
// every problem has its place in the file; a source that nothing stops from packing packs to a
// quiz file in which the program's own reader finds exactly the questions, answers and marks
// that were read. The editor gives a message or a quiz, every problem of the quiz points at one
// of its fields, and the quiz saved and opened again is the same quiz, both as a new source and
// as the file was written; U+FEFF (a second BOM, files joined) is dropped by every reader, and
// only a document that lost one opens changed.

#include "DocumentFiles.h"
#include "DocumentSource.h"
#include "EInOutError.h"
#include "FuzzFolder.h"
#include "FuzzedReads.h"
#include "PackedQuiz.h"
#include "QuizAnalysis.h"
#include "QuizConstants.h"
#include "QuizReader.h"
#include "SourceLayout.h"
#include "ToolError.h"
#include "UnicodeText.h"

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
const std::optional<QuizFileKind> DocumentKinds[4]
    = { std::nullopt, QuizFileKind::Plain, QuizFileKind::Aiken, QuizFileKind::Packed };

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
bool OnOneLineInUtf8(const std::string& Text)
{
    return DecodeUtf8(Text).Valid && Text.find_first_of("\r\n") == std::string::npos;
}

bool AnyMarked(const DocumentQuiz& Quiz)
{
    for (const DocumentQuestion& question : Quiz)
        if (question.Marked != 0)
            return true;
    return false;
}

// The editor opening the bytes as Kind (told by content when none): a message, or a quiz whose
// fields the editor's controls can hold, whose problems each point at a field, and which is
// itself again once saved and opened. A quiz with no mark at all may read as an Aiken bank
// when told by content, and is opened again as the plain source it was saved as.
void OpenInTheEditor(std::string_view Bytes, std::optional<QuizFileKind> Kind)
{
    OpenedDocument opened;
    try {
        opened = OpenQuizBytes("file", Bytes, Kind);
    } catch (const ToolError& error) {
        if (std::string_view(error.what()).empty())
            Broken("the editor refused a file without a message");
        return;
    }
    const QuizDocument& document = opened.Document;
    const bool dropped
        = document.FileKind() != QuizFileKind::Packed && DecodeSource(Bytes).DroppedInvisible;
    if (document.IsDirty() != dropped)
        Broken("a document opened is changed already, or lost invisible characters unchanged");
    for (const DocumentQuestion& question : document.Quiz()) {
        bool fields = OnOneLineInUtf8(question.Text) && question.Marked >= 0
            && question.Marked <= AnswersPerQuestion;
        for (const std::string& answer : question.Answers)
            fields = fields && OnOneLineInUtf8(answer);
        if (!fields)
            Broken("a field of the document is not one line of UTF-8, or a mark is out of range");
    }
    for (const DocumentProblem& problem : PlacedProblems(AnalyseDocument(document)))
        if (problem.Place.Question < 1 || problem.Message.empty())
            Broken("a problem of the document points at no field, or says nothing");

    const std::string saved = PlainSourceOf(document.Quiz());
    const auto kind
        = AnyMarked(document.Quiz()) ? std::nullopt : std::optional(QuizFileKind::Plain);
    OpenedDocument reopened;
    try {
        reopened = OpenQuizBytes("saved", saved, kind);
    } catch (const ToolError&) {
        Broken("a quiz the editor saved cannot be opened again");
    }
    if (reopened.Document.FileKind() != QuizFileKind::Plain
        || reopened.Document.Quiz() != document.Quiz())
        Broken("a quiz saved and opened again is another quiz");

    // Saved as its file was written, it opens as itself again, with nothing left to drop, where
    // its bytes still read in their encoding (a file of broken UTF-8 may be guessed otherwise).
    if (document.Layout() == nullptr)
        Broken("a document opened has no layout of its file");
    const auto kept = SourceBytesOf(document.Quiz(), *document.Layout());
    if (!kept)
        Broken("the file's own encoding cannot hold what was read from it");
    if (DecodeSource(*kept).Encoding != document.Layout()->Encoding)
        return;
    try {
        reopened = OpenQuizBytes("kept", *kept, QuizFileKind::Plain);
    } catch (const ToolError&) {
        Broken("a quiz saved as its file was cannot be opened again");
    }
    if (reopened.Document.Quiz() != document.Quiz() || reopened.Document.IsDirty())
        Broken("a quiz saved as its file was and opened again is another quiz");
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size == 0)
        return 0;
    const auto encoding = Encodings[Data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(Data + 1), Size - 1);
    OpenInTheEditor(bytes, DocumentKinds[(Data[0] / 12) % 4]);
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
