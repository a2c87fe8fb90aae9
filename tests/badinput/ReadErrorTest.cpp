// A read of the quiz file that fails at each of its forty lines, injected through the text-file
// input's system calls under the real window: the student is told at the press that needed the
// line, the window keeps its question, and the next press reads on from that line.

#include "QuizWindow.h"
#include "ScrambledQuizFile.h"
#include "ShownScreen.h"
#include "SystemCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The real reads, except that the file is delivered only up to Offset and the first read that
// starts there fails once with EIO; the reads after it go on from the same place.
class ReadFailsAt {
public:
    explicit ReadFailsAt(size_t Offset)
        : m_Offset(Offset)
        , m_Scope(PosixCallsWithRead(
              [this](int Fd, void* Buffer, size_t Count) { return Read(Fd, Buffer, Count); }))
    {
    }

private:
    ssize_t Read(int Fd, void* Buffer, size_t Count)
    {
        if (!m_Failed && m_Position == m_Offset) {
            m_Failed = true;
            errno = EIO;
            return -1;
        }
        if (!m_Failed)
            Count = std::min(Count, m_Offset - m_Position);
        const ssize_t count = PosixSystemCalls().Read(Fd, Buffer, Count);
        m_Position += count > 0 ? size_t(count) : 0;
        return count;
    }

    size_t m_Offset;
    size_t m_Position = 0;
    bool m_Failed = false;
    ScopedSystemCalls m_Scope;
};

class ReadErrorAtLine : public ::testing::TestWithParam<int> { };

TEST_P(ReadErrorAtLine, IsReportedAtItsPressAndTheNextPressReadsOn)
{
    const int line = GetParam();
    const int question = (line - 1) / (AnswersPerQuestion + 1) + 1;
    const std::vector<std::string> lines = MarkedQuizLines({ 1, 2, 3, 4, 1, 2, 3, 4 });
    const std::vector<std::string> before(lines.begin(), lines.begin() + (line - 1));
    ReadFailsAt failure(ScrambledQuizFile(before).size());
    QuizWindow window(lines);
    const TForm1& form = window.Form();
    const std::vector<QString> failed { QStringLiteral("I/O error 30.") };

    // The questions before the failing one come and go as usual.
    for (int n = 1; n < question; ++n) {
        ASSERT_TRUE(window.Reports().empty()) << "question " << n;
        EXPECT_EQ(ScreenOf(form), QuestionScreen(lines, n)) << "question " << n;
        window.Click(QuizWindow::OnStrip(2));
        window.Click(QuizWindow::OnButton());
    }
    // The report comes at start-up or at the press that needed the line; the window shows what
    // it showed before, with its choice and the button still enabled.
    EXPECT_EQ(window.Reports(), failed);
    if (question == 1) {
        EXPECT_EQ(ScreenOf(form), PlaceholderScreen());
        window.Click(QuizWindow::OnStrip(2));
    } else {
        EXPECT_EQ(ScreenOf(form), QuestionScreen(lines, question - 1));
        EXPECT_EQ(window.StripColor(2), SelectedYellow());
    }
    EXPECT_TRUE(QtButtonOf(*form.BitBtn1).isEnabled());

    // The next press reads five lines from the one that failed.
    window.Click(QuizWindow::OnButton());
    EXPECT_EQ(window.Reports(), failed);
    EXPECT_EQ(ScreenOf(form), ScreenOfLines(lines, size_t(line - 1)));
    EXPECT_FALSE(QtButtonOf(*form.BitBtn1).isEnabled());
    ExpectWindowResponds(window, 3);
}

INSTANTIATE_TEST_SUITE_P(BadInput, ReadErrorAtLine, ::testing::Range(1, 41),
    [](const ::testing::TestParamInfo<int>& Info) {
        char name[16];
        std::snprintf(name, sizeof name, "Line%02d", Info.param);
        return std::string(name);
    });

}
