// A quiz file that is one line of 256 MiB: the window shows it as question 1 and goes on working,
// and the memory the program takes for it stays within three times the line's size.

#include "LineScrambler.h"
#include "QuizWindow.h"
#include "ShownScreen.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr size_t LineSize = size_t(256) << 20;
constexpr size_t MiB = size_t(1) << 20;

// The plain text repeats this, a whole number of key periods long, so that the stored line is
// its scrambled form repeated and question 1 can be checked a period at a time.
std::string PlainPeriod()
{
    std::string period = Cp1251("Очень длинный вопрос номер один");
    while (period.size() % LineKey.size() != 0)
        period += ' ';
    return period;
}

size_t PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return size_t(std::stoull(line.substr(6))) * 1024;
    }
    return 0;
}

// Makes the peak resident size start again from the present one.
bool ResetPeakResident() { return bool(std::ofstream("/proc/self/clear_refs") << "5"); }

bool RepeatsPeriod(const std::string& Text, const std::string& Period)
{
    for (size_t at = 0; at < Text.size(); at += Period.size()) {
        const size_t length = std::min(Period.size(), Text.size() - at);
        if (std::memcmp(Text.data() + at, Period.data(), length) != 0)
            return false;
    }
    return true;
}

// Runs in a process of its own (the test program run again, for this test only), so that its
// peak resident size is this case's alone and no process with the toolkit's threads is forked.
// Everything the window needs for any file (fonts, pictures) is loaded by a first, ordinary
// window before the peak is reset; the stored line exists before it too, and the peak is read
// before anything of the test's own looks at the caption. Gives back what it found, one
// "name value" per line.
std::string ShowHugeLine()
{
    std::ostringstream found;
    QuizWindow(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 })).StripColor(1);

    const std::string plain = PlainPeriod();
    int32_t keyPos = 1;
    const std::string storedPeriod = EncodeLine(plain, keyPos);
    std::optional<std::string> stored(std::in_place);
    stored->reserve(LineSize);
    while (stored->size() + storedPeriod.size() <= LineSize)
        *stored += storedPeriod;
    stored->append(storedPeriod, 0, LineSize - stored->size());

    found << "reset " << ResetPeakResident() << "\n";
    const size_t baseline = PeakResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    auto window = QuizWindow::WithFileBytes(stored);
    const double shownAfter
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    found << "riseMiB " << (PeakResidentBytes() - baseline) / MiB << "\n";
    const TForm1& form = window->Form();
    found << "captionSize " << form.Label1->Caption().Bytes().size() << "\n";
    found << "captionIsTheLine " << RepeatsPeriod(form.Label1->Caption().Bytes(), plain) << "\n";
    bool stripsEmpty = true;
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        stripsEmpty = stripsEmpty && form.AnswerLabel(i)->Caption().Bytes() == " ";
    found << "stripsEmpty " << stripsEmpty << "\n";
    found << "reports " << window->Reports().size() << "\n";
    window->Click(QuizWindow::OnStrip(2));
    found << "stripTurnsYellow " << (window->StripColor(2) == SelectedYellow()) << "\n";
    found << "buttonEnabled " << QtButtonOf(*window->Form().BitBtn1).isEnabled() << "\n";
    const double respondedAfter
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    found << "baselineMiB " << baseline / MiB << "\n";
    found << "shownSeconds " << shownAfter << "\n";
    found << "respondedSeconds " << respondedAfter << "\n";
    return found.str();
}

// Set in the process that ShowsAs256MiBQuestion... starts to measure the window.
constexpr const char* MeasuringVariable = "QUIZ_HUGE_LINE_MEASURING";

TEST(HugeLine, ShowsAs256MiBQuestionWithinThreeTimesItsSizeOfMemory)
{
    if (qEnvironmentVariableIsSet(MeasuringVariable)) {
        std::printf("%s", ShowHugeLine().c_str());
        return;
    }
    QProcess measuring;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(MeasuringVariable, "1");
    measuring.setProcessEnvironment(environment);
    measuring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString filter = "--gtest_filter="
        + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "."
        + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    measuring.start(QCoreApplication::applicationFilePath(), { filter });
    ASSERT_TRUE(measuring.waitForFinished(-1));
    const std::string found = measuring.readAllStandardOutput().toStdString();
    ASSERT_EQ(measuring.exitStatus(), QProcess::NormalExit) << found;
    ASSERT_EQ(measuring.exitCode(), 0) << found;

    std::map<std::string, std::string> value;
    std::istringstream in(found);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name, text;
        if (words >> name >> text && words.eof())
            value[name] = text;
    }
    ASSERT_EQ(value["reset"], "1") << found;
    EXPECT_EQ(value["captionSize"], std::to_string(LineSize)) << found;
    EXPECT_EQ(value["captionIsTheLine"], "1") << found;
    EXPECT_EQ(value["stripsEmpty"], "1") << found;
    EXPECT_EQ(value["reports"], "0") << found;
    EXPECT_EQ(value["stripTurnsYellow"], "1") << found;
    EXPECT_EQ(value["buttonEnabled"], "1") << found;
    ASSERT_FALSE(value["riseMiB"].empty()) << found;
    EXPECT_LE(std::stoull(value["riseMiB"]), 3 * LineSize / MiB) << found;
    // For the record, not a limit: how long the window took, in this build.
    std::printf(
        "256 MiB line: baseline %s MiB, peak rise %s MiB, shown after %s s, responded after %s s\n",
        value["baselineMiB"].c_str(), value["riseMiB"].c_str(), value["shownSeconds"].c_str(),
        value["respondedSeconds"].c_str());
}

}
