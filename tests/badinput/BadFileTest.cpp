// Quiz files the program cannot open and quiz files with odd bytes in them, each through the real
// window: what the student is told or shown, and that the window keeps working to the end.

#include "LineScrambler.h"
#include "QuizWindow.h"
#include "RowName.h"
#include "ScrambledQuizFile.h"
#include "ShownScreen.h"
#include "SystemCalls.h"
#include "WriterLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The reader takes the file in blocks of this size; the edge cases below sit on its edges.
constexpr size_t Block = 64 * 1024;
constexpr char CtrlZ = 26;

// The harness makes the window's fresh folder and starts the window at once, so the moment the
// program opens its quiz file is the one point at which a case can put a folder, a symlink, a
// FIFO or a locked file where "test" is looked up. The open itself is the real one.
class FolderAtOpen {
public:
    using Shape = void (*)(FolderAtOpen& Folder);

    explicit FolderAtOpen(Shape Shaping)
        : m_Shaping(Shaping)
        , m_Scope(PosixCallsWithOpen([this](const char* Path, int Flags) {
            if (m_Shaping != nullptr)
                std::exchange(m_Shaping, nullptr)(*this);
            return PosixSystemCalls().Open(Path, Flags);
        }))
    {
    }

    // Keeps another process holding "test" open, as Kind says, until the test ends.
    void Hold(WriteLock Kind)
    {
        m_Writer = std::make_unique<LockedByWriter>("test", Kind);
        EXPECT_TRUE(m_Writer->Locked());
    }

private:
    Shape m_Shaping;
    ScopedSystemCalls m_Scope;
    std::unique_ptr<LockedByWriter> m_Writer;
};

std::vector<std::string> PlainQuiz() { return MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 }); }

std::vector<std::string> FirstLines(size_t Count)
{
    std::vector<std::string> lines = PlainQuiz();
    lines.resize(std::min(Count, lines.size()));
    return lines;
}

// A question line of exactly Length bytes: its "Вопрос 1" and then words of Cyrillic letters.
std::string LongQuestion(size_t Length)
{
    std::string line = Cp1251("Вопрос 1");
    const std::string words = Cp1251(" абвгдеж зийклмн опрсту фхцчшщ");
    while (line.size() < Length)
        line += words;
    line.resize(Length);
    return line;
}

// The plain quiz with question 1 padded so that question 1 with its line ends fills exactly the
// first block: whatever comes after it is read from the file at the next press.
std::vector<std::string> QuizFillingTheFirstBlock()
{
    std::vector<std::string> lines = PlainQuiz();
    size_t answers = 0;
    for (size_t i = 1; i <= size_t(AnswersPerQuestion); ++i)
        answers += lines[i].size() + 1;
    lines[0] = LongQuestion(Block - answers - 1);
    return lines;
}

// --- Files the program cannot open --------------------------------------------------------------

struct UnopenableCase {
    const char* Name;
    FolderAtOpen::Shape Shape;
    const char* Report;
};

void PrintTo(const UnopenableCase& Row, std::ostream* Out) { *Out << Row.Name; }

const UnopenableCase UnopenableCases[] = {
    { "MissingFile", [](FolderAtOpen&) {}, "File not found." },
    { "TestIsAFolder", [](FolderAtOpen&) { fs::create_directory("test"); }, "File access denied." },
    { "TestIsADanglingSymlink", [](FolderAtOpen&) { fs::create_symlink("nowhere", "test"); },
        "File not found." },
    { "TestIsASymlinkLoop",
        [](FolderAtOpen&) {
            fs::create_symlink("other", "test");
            fs::create_symlink("test", "other");
        },
        "Invalid filename." },
    { "LockedByAWriter",
        [](FolderAtOpen& Folder) {
            std::ofstream("test", std::ios::binary) << ScrambledQuizFile(PlainQuiz());
            Folder.Hold(WriteLock::Flock);
        },
        "I/O error 32." },
    { "OpenForWritingByAnotherProgram",
        [](FolderAtOpen& Folder) {
            std::ofstream("test", std::ios::binary) << ScrambledQuizFile(PlainQuiz());
            Folder.Hold(WriteLock::NoLock);
        },
        "I/O error 32." },
};

class UnopenableQuizFile : public ::testing::TestWithParam<UnopenableCase> { };

// The start-up report names the cause; the window opens with its placeholders, a strip can still
// be chosen, and every press then says the file is not open, changing nothing.
TEST_P(UnopenableQuizFile, TellsWhyAndTheWindowStillWorks)
{
    FolderAtOpen folder(GetParam().Shape);
    auto window = QuizWindow::WithFileBytes(std::nullopt);
    const TForm1& form = window->Form();
    EXPECT_EQ(window->Reports(), std::vector<QString> { GetParam().Report });
    EXPECT_EQ(ScreenOf(form), PlaceholderScreen());
    EXPECT_FALSE(QtButtonOf(*form.BitBtn1).isEnabled());

    ExpectWindowResponds(*window, 3);
    for (int press = 1; press <= 2; ++press) {
        window->Click(QuizWindow::OnButton());
        ASSERT_EQ(window->Reports().size(), size_t(1 + press));
        EXPECT_EQ(window->Reports().back(), QStringLiteral("I/O error 104."));
        EXPECT_EQ(ScreenOf(form), PlaceholderScreen());
        EXPECT_EQ(window->StripColor(3), SelectedYellow());
        EXPECT_TRUE(QtButtonOf(*form.BitBtn1).isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, UnopenableQuizFile, ::testing::ValuesIn(UnopenableCases), RowName());

// --- Files that open, with odd bytes in them ----------------------------------------------------

struct OddFileCase {
    const char* Name;
    // The bytes of "test"; none when Shape makes it.
    std::optional<std::string> (*Bytes)();
    // The lines as the reader hands them on, descrambled: what the student must see.
    std::vector<std::string> (*LinesRead)();
    FolderAtOpen::Shape Shape = nullptr;
    // What happens to the file while question 1 is up.
    void (*WhileQuestion1IsUp)() = nullptr;
};

void PrintTo(const OddFileCase& Row, std::ostream* Out) { *Out << Row.Name; }

// Question 1 of the plain quiz with its stored byte at Offset made a Ctrl-Z, four bytes before
// the line ends, so that the key position of the lines after it is the one they were stored with.
std::string WithCtrlZAt(size_t Offset)
{
    std::vector<std::string> lines = PlainQuiz();
    lines[0] = LongQuestion(Offset + 5);
    std::string bytes = ScrambledQuizFile(lines);
    bytes[Offset] = CtrlZ;
    return bytes;
}

std::vector<std::string> CutAtCtrlZ(size_t Offset)
{
    std::vector<std::string> lines = PlainQuiz();
    lines[0] = LongQuestion(Offset + 5).substr(0, Offset);
    return lines;
}

// Stored bytes 2 to 4 of question 1 as NUL bytes: each descrambles as 0 - k + 256 with its key
// byte k, and no byte of the file is lost.
constexpr size_t NulFrom = 1;
constexpr size_t NulCount = 3;

std::string WithNulBytes()
{
    std::string bytes = ScrambledQuizFile(PlainQuiz());
    bytes.replace(NulFrom, NulCount, NulCount, '\0');
    return bytes;
}

std::vector<std::string> LinesWithNulBytes()
{
    std::vector<std::string> lines = PlainQuiz();
    for (size_t i = NulFrom; i < NulFrom + NulCount; ++i)
        lines[0][i] = static_cast<char>(256 - LineKey[i % LineKey.size()]);
    return lines;
}

const std::string Bom = "\xEF\xBB\xBF";

// What the descrambler makes of each LF-ended line of Bytes, with one key stream from key byte 1.
std::vector<std::string> DescrambledLines(const std::string& Bytes)
{
    std::vector<std::string> lines;
    int32_t keyPos = 1;
    for (size_t start = 0; start < Bytes.size();) {
        const size_t end = std::min(Bytes.find('\n', start), Bytes.size());
        lines.push_back(DecodeLine(Bytes.substr(start, end - start), keyPos));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> PlainWithBom()
{
    std::vector<std::string> lines = PlainQuiz();
    lines[0] = Bom + lines[0];
    return lines;
}

std::string Joined(const std::vector<std::string>& Lines)
{
    std::string text;
    for (const std::string& line : Lines)
        text += line;
    return text;
}

std::optional<std::string> Stored(const std::vector<std::string>& Lines)
{
    return ScrambledQuizFile(Lines);
}

const OddFileCase OddFileCases[] = {
    { "EmptyFile", [] { return std::optional<std::string>(""); },
        [] { return std::vector<std::string>(); } },
    { "TwelveLines", [] { return Stored(FirstLines(12)); }, [] { return FirstLines(12); } },
    { "MoreThanFortyLines",
        [] {
            std::vector<std::string> lines = PlainQuiz();
            for (int n = 41; n <= 47; ++n)
                lines.push_back(Cp1251("+Строка ") + std::to_string(n));
            return Stored(lines);
        },
        PlainQuiz },
    { "NulBytes", [] { return std::optional<std::string>(WithNulBytes()); }, LinesWithNulBytes },
    { "CtrlZAsTheFirstByte", [] { return std::optional<std::string>(WithCtrlZAt(0)); },
        [] { return CutAtCtrlZ(0); } },
    { "CtrlZAsTheLastByteOfABlock",
        [] { return std::optional<std::string>(WithCtrlZAt(Block - 1)); },
        [] { return CutAtCtrlZ(Block - 1); } },
    { "CtrlZAsTheFirstByteOfABlock", [] { return std::optional<std::string>(WithCtrlZAt(Block)); },
        [] { return CutAtCtrlZ(Block); } },
    // An editor saved the stored file with a byte-order mark: it is text of question 1, and the
    // key runs on three bytes further, so every line after it reads garbled.
    { "BomBeforeTheStoredBytes",
        [] { return std::optional<std::string>(Bom + ScrambledQuizFile(PlainQuiz())); },
        [] { return DescrambledLines(Bom + ScrambledQuizFile(PlainQuiz())); } },
    // The teacher's text began with a byte-order mark and was scrambled with it: question 1 shows
    // it.
    { "BomInThePlainText", [] { return Stored(PlainWithBom()); }, PlainWithBom },
    // A CR before anything but LF is dropped: the whole file is one line, question 1.
    { "CrOnlyLineEnds",
        [] { return std::optional<std::string>(ScrambledQuizFile(PlainQuiz(), "\r")); },
        [] { return std::vector<std::string> { Joined(PlainQuiz()) }; } },
    // Another program reading the file is no obstacle.
    { "OpenForReadingByAnotherProgram", [] { return Stored(PlainQuiz()); }, PlainQuiz,
        [](FolderAtOpen& Folder) { Folder.Hold(WriteLock::ReadOnly); } },
    // A FIFO with no writer opens without waiting and reads as an empty file.
    { "TestIsAFifo", [] { return std::optional<std::string>(); },
        [] { return std::vector<std::string>(); },
        [](FolderAtOpen&) { ASSERT_EQ(::mkfifo("test", 0600), 0); } },
    // Question 1 fills the first block exactly; the file is cut while it is up, so the questions
    // after it come from what is left.
    { "TruncatedToNothingWhileOpen", [] { return Stored(QuizFillingTheFirstBlock()); },
        [] {
            std::vector<std::string> lines = QuizFillingTheFirstBlock();
            lines.resize(5);
            return lines;
        },
        nullptr, [] { ASSERT_EQ(::truncate("test", 0), 0); } },
    { "TruncatedInsideQuestion3WhileOpen", [] { return Stored(QuizFillingTheFirstBlock()); },
        [] {
            std::vector<std::string> lines = QuizFillingTheFirstBlock();
            lines.resize(11);
            return lines;
        },
        nullptr,
        [] {
            std::vector<std::string> kept = QuizFillingTheFirstBlock();
            kept.resize(11);
            ASSERT_EQ(::truncate("test", off_t(ScrambledQuizFile(kept).size())), 0);
        } },
};

class OddQuizFile : public ::testing::TestWithParam<OddFileCase> { };

// No error at any press: each of the eight questions shows what its lines say, a strip can be
// chosen, and the eighth press brings the result screen.
TEST_P(OddQuizFile, ShowsWhatItsLinesSayThroughAWholePass)
{
    const OddFileCase& row = GetParam();
    const std::vector<std::string> lines = row.LinesRead();
    FolderAtOpen folder(row.Shape);
    auto window = QuizWindow::WithFileBytes(row.Bytes());
    const TForm1& form = window->Form();
    for (int n = 1; n <= QuestionsPerQuiz; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        ASSERT_TRUE(window->Reports().empty()) << window->Reports().front().toStdString();
        EXPECT_EQ(ScreenOf(form), QuestionScreen(lines, n));
        EXPECT_FALSE(QtButtonOf(*form.BitBtn1).isEnabled());
        if (n == 1) {
            ExpectWindowResponds(*window, 2);
            if (row.WhileQuestion1IsUp != nullptr)
                row.WhileQuestion1IsUp();
        }
        window->Answer(1);
    }
    EXPECT_TRUE(window->Reports().empty());
    EXPECT_TRUE(IsShown(form));
    EXPECT_FALSE(IsShown(*form.Label1));
    EXPECT_EQ(
        int(IsShown(*form.Image1)) + int(IsShown(*form.Image2)) + int(IsShown(*form.Image3)), 1);
}

INSTANTIATE_TEST_SUITE_P(BadInput, OddQuizFile, ::testing::ValuesIn(OddFileCases), RowName());

}
