// quizpack preview: the pages of the sample quiz against the real window driven to the same
// screen, pixel for pixel; the mark beside the right strip and nowhere else; and a quiz or an
// output that cannot be used leaves nothing behind, not even the window's temporary folder.

#include "AnswerLabels.h"
#include "FolderNames.h"
#include "PdfPictures.h"
#include "PreviewPlan.h"
#include "QuizWindow.h"
#include "QuizpackMistakeCases.h"
#include "QuizpackRun.h"
#include "RowName.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> SamplePageNames { "01-question-1", "02-question-2", "03-question-3",
    "04-question-4", "05-question-5", "06-question-6", "07-question-7", "08-question-8",
    "09-result-excellent", "10-result-good", "11-result-poor" };

// A fresh folder under the system's temporary folder, without changing the current one.
fs::path MakeFolder(const char* Stem)
{
    std::string pattern = (fs::temp_directory_path() / (std::string(Stem) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// The window's own pixels on a page: the picture at its place between the margins.
QImage WindowPart(const QImage& Page, QSize Window)
{
    return Page.copy(QRect(QPoint(PreviewLayout::MarginLeft, PreviewLayout::MarginTop), Window));
}

bool IsMarkRed(const QColor& Pixel)
{
    return Pixel.red() > 150 && Pixel.green() < 80 && Pixel.blue() < 80;
}

// The part of the left margin level with strip Index.
QRect MarginBeside(int Index)
{
    return { 0, PreviewLayout::MarginTop + AnswerLabelTop(Index), PreviewLayout::MarginLeft,
        AnswerLabelHeight };
}

// Where two pictures of one size differ, as "x,y" of the first difference in Area; empty if
// nowhere.
std::string FirstDifference(const QImage& A, const QImage& B, const QRect& Area)
{
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

size_t Occurrences(const std::string& Text, const std::string& Part)
{
    size_t count = 0;
    for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
        ++count;
    return count;
}

std::string SamplePacked() { return ReadWholeFile(fs::path(EXAMPLES_DIR) / "test"); }

// The preview of the sample, made once: as PNG pictures from the packed file and as a PDF from
// the plain source, with a display platform asked for that does not exist.
class SamplePreview : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Folder = MakeFolder("quiz-preview-test");
        const auto noDisplay = [] {
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
        };
        Pictures = RunQuizpack(
            { "preview", EXAMPLES_DIR "/test", "-o", (Folder / "pictures").string() }, noDisplay);
        Pdf = RunQuizpack(
            { "preview", EXAMPLES_DIR "/test.txt", "-o", (Folder / "sample.pdf").string() },
            noDisplay);
    }
    static void TearDownTestSuite() { fs::remove_all(Folder); }

    static QImage Page(const std::string& Name)
    {
        return QImage(QString::fromStdString((Folder / "pictures" / (Name + ".png")).string()))
            .convertToFormat(QImage::Format_RGB32);
    }

    static inline fs::path Folder;
    static inline QuizpackResult Pictures;
    static inline QuizpackResult Pdf;
};

TEST_F(SamplePreview, WritesOnePictureAPageNamedInTheOrderOfThePass)
{
    ASSERT_EQ(Pictures.ExitCode, 0) << Pictures.Err;
    EXPECT_EQ(Pictures.Err, "");
    EXPECT_EQ(Pictures.Out, "wrote 11 pictures to " + (Folder / "pictures").string() + "\n");
    std::set<std::string> expected;
    for (const std::string& name : SamplePageNames)
        expected.insert(name + ".png");
    EXPECT_EQ(NamesIn(Folder / "pictures"), expected);
    const QImage first = Page(SamplePageNames.front());
    EXPECT_EQ(first.size(),
        QSize(PreviewLayout::MarginLeft + 688 + PreviewLayout::MarginRight,
            PreviewLayout::MarginTop + 446 + PreviewLayout::MarginBottom));
    for (const std::string& name : SamplePageNames)
        EXPECT_EQ(Page(name).size(), first.size()) << name;
}

TEST_F(SamplePreview, WritesAPdfOfElevenPagesTheSizeOfThePictureWithoutLoss)
{
    ASSERT_EQ(Pdf.ExitCode, 0) << Pdf.Err;
    EXPECT_EQ(Pdf.Out, "wrote " + (Folder / "sample.pdf").string() + ": 11 pages\n");
    const std::string pdf = ReadWholeFile(Folder / "sample.pdf");
    ASSERT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_EQ(Occurrences(pdf, "/Type /Page\n"), 11u);
    EXPECT_NE(pdf.find("/Count 11"), std::string::npos);
    // 760 x 504 pixels at 96 to the inch are 570 x 378 points.
    EXPECT_EQ(Occurrences(pdf, "/MediaBox [0 0 570.000000 378.000000]"), 11u);
    EXPECT_EQ(pdf.find("DCTDecode"), std::string::npos) << "a picture was stored as JPEG";
    // The plain source shows the very window the packed file does, and the PDF keeps each pixel.
    const std::vector<QImage> pictures = PdfPictures(pdf);
    ASSERT_FALSE(pictures.empty());
    const QImage& first = pictures.front();
    const QSize window(688, 446);
    ASSERT_EQ(first.size(), Page(SamplePageNames.front()).size());
    EXPECT_EQ(WindowPart(first, window), WindowPart(Page(SamplePageNames.front()), window));
    EXPECT_EQ(NamesIn(Folder), (std::set<std::string> { "pictures", "sample.pdf" }));
}

class QuestionPage : public SamplePreview, public ::testing::WithParamInterface<int> { };

// The page of question n against the real window taken to question n by real clicks.
TEST_P(QuestionPage, ShowsWhatTheWindowShowsWithTheRightStripMarked)
{
    ASSERT_EQ(Pictures.ExitCode, 0) << Pictures.Err;
    const int question = GetParam();
    const auto window = QuizWindow::WithFileBytes(SamplePacked());
    for (int q = 1; q < question; ++q)
        window->Answer(q % 4 + 1);
    ASSERT_EQ(window->Form().State().QuestionNumber(), question);
    const QImage shown = window->Grab().convertToFormat(QImage::Format_RGB32);
    const QImage page = Page(SamplePageNames[size_t(question - 1)]);
    const QImage drawn = WindowPart(page, shown.size());

    struct Area {
        const char* Name;
        QRect Bounds;
    };
    std::vector<Area> areas { { "question", { 24, 24, 633, 113 } },
        { "button", { 456, 400, 217, 33 } }, { "whole window", shown.rect() } };
    for (int i = 1; i <= 4; ++i)
        areas.push_back({ "strip",
            { AnswerLabelLeft, AnswerLabelTop(i), AnswerLabelWidth, AnswerLabelHeight } });
    for (const Area& area : areas)
        EXPECT_EQ(FirstDifference(drawn, shown, area.Bounds), "") << area.Name;

    const int right = window->Form().State().CorrectAnswer();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(CountPixels(page, MarginBeside(i), IsMarkRed) > 100, i == right)
            << "beside strip " << i << ", the right one is " << right;
}

INSTANTIATE_TEST_SUITE_P(Sample, QuestionPage, ::testing::Range(1, 9),
    [](const auto& Info) { return "Question" + std::to_string(Info.param); });

struct ResultCase {
    const char* Name;
    const char* Page;
    int RightAnswers;
};

void PrintTo(const ResultCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ResultPage : public SamplePreview, public ::testing::WithParamInterface<ResultCase> { };

// The page of each face against the real window at the end of a pass with that many right.
TEST_P(ResultPage, ShowsTheFaceTheWindowShows)
{
    ASSERT_EQ(Pictures.ExitCode, 0) << Pictures.Err;
    const ResultCase& row = GetParam();
    const auto window = QuizWindow::WithFileBytes(SamplePacked());
    for (int q = 1; q <= 8; ++q) {
        const int right = window->Form().State().CorrectAnswer();
        window->Answer(q <= row.RightAnswers ? right : right % 4 + 1);
    }
    ASSERT_TRUE(window->Form().State().QuestionNumber() == 8 && !window->Form().Label1->Visible());
    const QImage shown = window->Grab().convertToFormat(QImage::Format_RGB32);
    const QImage page = Page(row.Page);
    EXPECT_EQ(FirstDifference(WindowPart(page, shown.size()), shown, shown.rect()), "");
    EXPECT_GT(CountPixels(shown, { 100, 8, 481, 433 },
                  [](const QColor& Pixel) { return SameColour(Pixel, QColor(255, 255, 0)); }),
        100000)
        << "no face";
    EXPECT_EQ(
        CountPixels(page, QRect(0, 0, PreviewLayout::MarginLeft, page.height()), IsMarkRed), 0);
}

INSTANTIATE_TEST_SUITE_P(Sample, ResultPage,
    ::testing::Values(ResultCase { "Smiling", "09-result-excellent", 8 },
        ResultCase { "Straight", "10-result-good", 5 }, ResultCase { "Sad", "11-result-poor", 0 }),
    RowName());

// The three faces differ: each page shows its own.
TEST_F(SamplePreview, TheThreeFacesDiffer)
{
    ASSERT_EQ(Pictures.ExitCode, 0) << Pictures.Err;
    const QImage excellent = Page("09-result-excellent");
    const QImage good = Page("10-result-good");
    const QImage poor = Page("11-result-poor");
    EXPECT_NE(excellent, good);
    EXPECT_NE(good, poor);
    EXPECT_NE(excellent, poor);
}

// A quiz or an output that cannot be used.
struct FailureCase {
    std::string Name;
    // Writes the quiz "quiz" into the current folder.
    std::function<void()> WriteQuiz;
    // Prepares the folder "out" and runs in the child just before quizpack starts.
    void (*Prepare)();
    void (*InChild)();
    int ExitCode;
    std::string Fragment;
};

void PrintTo(const FailureCase& Row, std::ostream* Out) { *Out << Row.Name; }

void WriteSample() { WriteWholeFile("quiz", SampleSource()); }

void WriteChangedSample(const std::function<void(std::vector<std::string>&)>& Change)
{
    std::vector<std::string> lines = SplitLines(SampleSource());
    Change(lines);
    WriteWholeFile("quiz", JoinLines(lines));
}

// The tests run as root, whom no folder's permissions stop; the child becomes "nobody" first.
void BecomeNobody()
{
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(126);
}

// The teacher's mistake Name of the shared table, which the preview refuses with check's words.
FailureCase Mistake(const std::string& Name)
{
    for (const QuizpackMistakes::MistakeCase& row : QuizpackMistakes::MistakeCases())
        if (row.Name == Name)
            return { Name, [row] { WriteChangedSample(row.Change); }, [] {}, nullptr, 1,
                std::string("quiz:") + row.Where + ": " + row.English };
    throw std::invalid_argument("no mistake " + Name);
}

const std::string LastWeeksPreview = "last week's preview";

class PreviewFailure : public ::testing::TestWithParam<std::tuple<FailureCase, const char*>> { };

// Nothing is written: no PDF, no picture, no folder, no temporary file beside the output or in
// the temporary folder, and an older preview stays as it was.
TEST_P(PreviewFailure, LeavesNothingBehind)
{
    const auto& [row, output] = GetParam();
    TemporaryFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    fs::create_directory("tmp");
    ::chmod("tmp", 0777);
    row.WriteQuiz();
    fs::create_directory("out");
    WriteWholeFile("out/old.pdf", LastWeeksPreview);
    row.Prepare();
    const std::string tmp = (folder.Path() / "tmp").string();
    const QuizpackResult run = RunQuizpack({ "preview", "quiz", "-o", output }, [&] {
        ::setenv("TMPDIR", tmp.c_str(), 1);
        if (row.InChild)
            row.InChild();
    });
    ::chmod("out", 0755);
    EXPECT_EQ(run.ExitCode, row.ExitCode) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(row.Fragment), std::string::npos) << run.Err;
    EXPECT_EQ(NamesIn("out"), std::set<std::string> { "old.pdf" });
    EXPECT_EQ(ReadWholeFile("out/old.pdf"), LastWeeksPreview);
    // Qt keeps its runtime folder there when the session has none; it is Qt's, and stays.
    std::set<std::string> left = NamesIn("tmp");
    std::erase_if(left, [](const std::string& Name) { return Name.starts_with("runtime-"); });
    EXPECT_EQ(left, std::set<std::string> {}) << "the window's folder was left behind";
}

INSTANTIATE_TEST_SUITE_P(Ways, PreviewFailure,
    ::testing::Combine(
        ::testing::Values(FailureCase { "Missing", [] {}, [] {}, nullptr, 1, "cannot read quiz" },
            Mistake("NoMark"), Mistake("TwoMarks"), Mistake("ThirtyNineLines"),
            FailureCase { "NotText", [] { WriteWholeFile("quiz", std::string("\x01\x02\xff", 3)); },
                [] {}, nullptr, 2, "cannot tell whether quiz is a plain or a packed quiz" },
            FailureCase { "ReadOnlyFolder", WriteSample, [] { ::chmod("out", 0555); }, BecomeNobody,
                1, "Permission denied" },
            // The limit lets the window's copy of the quiz be made but no page be written.
            FailureCase { "FullDisk", WriteSample, [] {},
                [] {
                    const rlimit limit { 8192, 8192 };
                    ::setrlimit(RLIMIT_FSIZE, &limit);
                },
                1, "File too large" }),
        ::testing::Values("out/new.pdf", "out/pictures", "out")),
    [](const auto& Info) {
        const std::string output = std::get<1>(Info.param);
        return std::string(std::get<0>(Info.param).Name)
            + (output.ends_with(".pdf") ? "Pdf"
                    : output == "out"   ? "PicturesIntoTheFolder"
                                        : "PicturesIntoANewFolder");
    });

// A preview is no reason to touch the quiz: the output cannot be the quiz file itself.
TEST(PreviewOutput, IsNeverTheQuizItself)
{
    TemporaryFolder folder;
    WriteWholeFile("quiz.pdf", SampleSource());
    const QuizpackResult run = RunQuizpack({ "preview", "--plain", "quiz.pdf", "-o", "quiz.pdf" });
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find("is the input file itself"), std::string::npos) << run.Err;
    EXPECT_EQ(ReadWholeFile("quiz.pdf"), SampleSource());
}

// Without -o the PDF goes beside the quiz; problems of looks are named and drawn as they are.
TEST(PreviewOutput, GoesBesideTheQuizAndNamesWhatCheckFinds)
{
    TemporaryFolder folder;
    fs::create_directory("lesson");
    WriteChangedSample([](auto& Lines) { Lines[1] = "-5 & 4"; });
    fs::rename("quiz", "lesson/quiz.txt");
    const QuizpackResult run = RunQuizpack({ "preview", "lesson/quiz.txt" });
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "wrote lesson/quiz-preview.pdf: 11 pages\n");
    EXPECT_NE(run.Err.find("lesson/quiz.txt:2:4: warning: the \"&\" in answer 1 of question 1"),
        std::string::npos)
        << run.Err;
    EXPECT_EQ(NamesIn("lesson"), (std::set<std::string> { "quiz-preview.pdf", "quiz.txt" }));
}

}
