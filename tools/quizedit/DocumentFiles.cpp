#include "DocumentFiles.h"

#include "AikenImport.h"
#include "AtomicFile.h"
#include "DocumentSource.h"
#include "FileContents.h"
#include "PackedQuiz.h"
#include "QuizConstants.h"
#include "QuizReader.h"
#include "QuizSource.h"
#include "SourceLayout.h"
#include "ToolError.h"
#include "Translate.h"
#include "UnicodeText.h"
#include "UnpackedQuiz.h"

namespace {
// The quiz file of an analysed quiz: its first 40 lines, packed.
std::string PackedBytesOf(const AnalysedQuiz& Quiz)
{
    return PackLines(std::vector<std::string>(Quiz.Lines.begin(), Quiz.Lines.begin() + QuizLines));
}

std::vector<std::string> LinesOf(const std::vector<SourceLine>& Lines)
{
    std::vector<std::string> lines;
    for (const SourceLine& line : Lines)
        lines.push_back(line.Marker + line.Text);
    return lines;
}

// The UTF-8 lines of the quiz file a source or a packed quiz makes, as the program reads them.
std::vector<std::string> QuizFileLines(
    const std::string& Path, std::string_view Bytes, QuizFileKind Kind)
{
    if (Kind == QuizFileKind::Packed) {
        std::vector<std::string> lines;
        for (const SourceLine& line :
            SplitSourceLines(UnpackQuizText(Path, ReadPackedBytes(Bytes))))
            lines.push_back(line.Text);
        return lines;
    }
    const SourceText source = DecodeSource(Bytes);
    if (Kind == QuizFileKind::Aiken)
        return LinesOf(ImportAiken(source.Utf8, Path));
    return LinesOf(ReadPlainSource(SplitSourceLines(source.Utf8)).Lines);
}

// A picture, a document or a program: not UTF-8 (so neither a source of a teacher's editor nor
// one the editor saved, whatever control characters its fields hold), no UTF-16 BOM, and NUL
// bytes or more control bytes than a stray one or two (a packed quiz has none).
bool IsNotText(std::string_view Bytes)
{
    if (Bytes.starts_with("\xFF\xFE") || Bytes.starts_with("\xFE\xFF") || DecodeUtf8(Bytes).Valid)
        return false;
    size_t controls = 0;
    for (const char byte : Bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value == 0)
            return true;
        if (value < 32 && value != '\t' && value != '\n' && value != '\r')
            ++controls;
    }
    return controls * 100 > Bytes.size();
}

QuizFileKind KindOf(const std::string& Path, std::string_view Bytes)
{
    if (IsNotText(Bytes))
        throw ToolError(Tr("{1} is not a text file (a picture, a document?); the editor opens quiz "
                           "sources, Aiken banks and packed quizzes",
            Path));
    const auto kind = GuessQuizFileKind(Bytes);
    if (!kind)
        throw ToolError(Tr("cannot tell whether {1} is a quiz source or a packed quiz; its answer "
                           "lines should begin with \"+\" or \"-\"",
            Path));
    return *kind;
}

std::vector<DocumentProblem> RefusingOf(const AnalysedQuiz& Quiz)
{
    std::vector<DocumentProblem> refusing;
    for (const DocumentProblem& problem : PlacedProblems(Quiz))
        if (problem.Kind == ProblemKind::Breaks)
            refusing.push_back(problem);
    return refusing;
}

}

OpenedDocument OpenQuizDocument(const std::string& Path)
{
    return OpenQuizBytes(Path, ReadFileContents(Path));
}

OpenedDocument OpenQuizBytes(
    const std::string& Path, std::string_view Bytes, std::optional<QuizFileKind> Kind)
{
    const QuizFileKind kind = Kind ? *Kind : KindOf(Path, Bytes);
    const DocumentQuiz quiz = QuizOfLines(QuizFileLines(Path, Bytes, kind));
    const AnalysedQuiz file = kind == QuizFileKind::Packed
        ? AnalysePackedLines(ReadPackedBytes(Bytes))
        : AnalyseQuiz(Path, Bytes, kind);
    OpenedDocument opened { QuizDocument(quiz, Path, kind,
                                std::make_shared<SourceLayout>(LayoutOfSource(Bytes, kind))),
        file.Problems, std::nullopt };
    if (file.Note)
        opened.Note = Tr("{1} is not UTF-8 and was read as Windows-1251; the editor saves it in "
                         "Windows-1251 too",
            Path);
    // What the file holds and the document does not is a change that saving writes.
    if (kind != QuizFileKind::Packed && DecodeSource(Bytes).DroppedInvisible) {
        opened.Document.MarkDirty();
        const std::string dropped = Tr("{1} held invisible characters (U+FEFF, as two files joined "
                                       "leave); the editor dropped them, and saving writes the "
                                       "file without them",
            Path);
        opened.Note = opened.Note ? *opened.Note + "\n" + dropped : dropped;
    }
    return opened;
}

SaveOutcome SaveQuizDocument(QuizDocument& Document, const std::string& Path, bool Utf8Allowed)
{
    SourceLayout layout = Document.Layout() ? *Document.Layout() : NewSourceLayout();
    std::optional<std::string> bytes = SourceBytesOf(Document.Quiz(), layout);
    if (!bytes) {
        if (!Utf8Allowed)
            return SaveOutcome::NotInWindows1251;
        layout = AsUtf8(std::move(layout));
        bytes = SourceBytesOf(Document.Quiz(), layout);
    }
    WriteFileAtomically(Path, *bytes);
    Document.MarkSaved(
        Path, std::make_shared<SourceLayout>(LayoutOfSource(*bytes, QuizFileKind::Plain)));
    return SaveOutcome::Saved;
}

std::vector<DocumentProblem> RefusingProblems(const QuizDocument& Document)
{
    return RefusingOf(AnalyseDocument(Document));
}

StudentsQuiz PackForStudents(
    const QuizDocument& Document, const std::string& Folder, bool Confirmed)
{
    const AnalysedQuiz quiz = AnalyseDocument(Document);
    StudentsQuiz students;
    students.File = InFolder(Folder, QuizReader::QuizFileName);
    students.Refusing = RefusingOf(quiz);
    if (!students.Refusing.empty() && !Confirmed)
        return students;
    // A source saved as "test" in that very folder would be lost under its own packed form.
    if (Document.FileKind() != QuizFileKind::Packed && SameFile(Document.File(), students.File))
        throw ToolError(Tr("{1} is the source of this quiz itself; save the test for the students "
                           "in another folder",
            students.File));
    students.Replaced = WriteFileAtomically(students.File, PackedBytesOf(quiz));
    students.Written = true;
    return students;
}

std::string InFolder(const std::string& Folder, const std::string& Name)
{
#ifdef _WIN32
    constexpr char separator = '\\';
#else
    constexpr char separator = '/';
#endif
    if (Folder.empty() || PathSeparators.find(Folder.back()) != std::string_view::npos)
        return Folder + Name;
    return Folder + separator + Name;
}

std::string FolderOfFile(const std::string& Path)
{
    const size_t slash = Path.find_last_of(PathSeparators);
    if (slash == std::string::npos)
        return {};
    return Path.substr(0, slash == 0 ? 1 : slash);
}

std::string PackedQuizBytes(const QuizDocument& Document)
{
    return PackedBytesOf(AnalyseDocument(Document));
}
