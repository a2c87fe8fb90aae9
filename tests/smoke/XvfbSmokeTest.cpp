// Starts build/quiz under an Xvfb of the test's own, in a fresh folder holding a quiz, and looks
// at the mapped window from outside: where it stands, how large it is, what colour its strips are.
#include "XvfbSession.h"

namespace {

// The colours of the four strips near their right ends, where no caption is drawn.
std::vector<std::string> StripColours(const Screenshot& Screen)
{
    std::vector<std::string> strips;
    for (int i = 1; i <= 4; ++i)
        strips.push_back(Screen.At(444 + 50 + 575, 208 + 50 * i + 130 + 3));
    return strips;
}

bool StripsPainted(const Screenshot& Screen)
{
    return StripColours(Screen) == std::vector<std::string>(4, "166,202,240");
}

// The window's client area, 688 x 446 at 444, 208, as rows of "r,g,b".
std::vector<std::string> ClientArea(const Screenshot& Screen)
{
    std::vector<std::string> pixels;
    for (int y = 208; y < 208 + 446; ++y) {
        for (int x = 444; x < 444 + 688; ++x)
            pixels.push_back(Screen.At(x, y));
    }
    return pixels;
}

TEST_F(XvfbSmoke, WindowMapsAtItsPlaceWithItsClientSizeAndSkyBlueStrips)
{
    StartQuiz();
    const std::string report = MappedWindow();
    ASSERT_FALSE(report.empty()) << "no window \"Тест\" was mapped: "
                                 << FileText(Logs() + "/quiz.log");
    EXPECT_EQ(Field(report, "Absolute upper-left X:"), 444) << report;
    EXPECT_EQ(Field(report, "Absolute upper-left Y:"), 208) << report;
    EXPECT_EQ(Field(report, "Width:"), 688) << report;
    EXPECT_EQ(Field(report, "Height:"), 446) << report;

    // The first paint may come a moment after the mapping: look again until it is there.
    const std::optional<Screenshot> screen = ScreenOnce(StripsPainted);
    if (!screen)
        GTEST_SKIP() << "the strips' colours need ImageMagick's import";
    EXPECT_EQ(StripColours(*screen), std::vector<std::string>(4, "166,202,240"))
        << "import: " << FileText(Logs() + "/import.log");
    m_Program->Stop();
    m_Server->Stop();
    EXPECT_FALSE(m_Program->Running());
    EXPECT_FALSE(m_Server->Running());
}

// The program takes no arguments: options the toolkit would take for itself move, mirror or
// restyle nothing, and the window shows the same pixels as without them.
TEST_F(XvfbSmoke, ToolkitOptionsOnTheCommandLineChangeNothing)
{
    StartQuiz();
    ASSERT_FALSE(MappedWindow().empty()) << FileText(Logs() + "/quiz.log");
    const std::optional<Screenshot> plain = ScreenOnce(StripsPainted);
    if (!plain)
        GTEST_SKIP() << "comparing the window needs ImageMagick's import";

    StartQuiz({ "-qwindowgeometry", "+10+10", "-reverse", "-style", "fusion", "-geometry",
        "300x200+5+5", "-platform", "offscreen", "-qwindowtitle", "Другое" });
    const std::string report = MappedWindow();
    ASSERT_FALSE(report.empty()) << "no window \"Тест\" was mapped: "
                                 << FileText(Logs() + "/quiz.log");
    EXPECT_EQ(Field(report, "Absolute upper-left X:"), 444) << report;
    EXPECT_EQ(Field(report, "Absolute upper-left Y:"), 208) << report;
    EXPECT_EQ(Field(report, "Width:"), 688) << report;
    EXPECT_EQ(Field(report, "Height:"), 446) << report;
    const std::optional<Screenshot> optioned = ScreenOnce(StripsPainted);
    ASSERT_TRUE(optioned);
    EXPECT_TRUE(ClientArea(*optioned) == ClientArea(*plain))
        << "the options changed what the window shows";
}

// What xprop reports for one property of window Id: its first line, or "".
std::string Property(const std::string& Xprop, const std::string& Display,
    const std::vector<std::string>& Env, const std::string& Logs, const std::string& Id,
    const std::string& Name)
{
    const Output out
        = RunToEnd({ Xprop, "-display", Display, "-id", Id, Name }, Env, Logs + "/xprop.log");
    return out.Finished && out.ExitCode == 0 ? out.Text.substr(0, out.Text.find('\n')) : "";
}

// The window id in xwininfo's report ("xwininfo: Window id: 0x... "Тест""), or "".
std::string WindowId(const std::string& Report)
{
    const std::string label = "Window id: ";
    const size_t at = Report.find(label);
    if (at == std::string::npos)
        return "";
    const size_t from = at + label.size();
    return Report.substr(from, Report.find(' ', from) - from);
}

// The value xprop shows after " = " in one of its lines.
std::string ValueOf(const std::string& Line)
{
    const size_t at = Line.find(" = ");
    return at == std::string::npos ? "" : Line.substr(at + 3);
}

struct IconNameCase {
    std::string Name;
    std::string ProgramFile;
    std::string Title;
    // The ICCCM text encoding of WM_ICON_NAME: STRING holds Latin-1 alone.
    std::string LegacyEncoding;
};

class XvfbIconName : public XvfbSmoke, public ::testing::WithParamInterface<IconNameCase> { };

// The taskbar shows the application title, made from the program file's name, and so do older
// panels, which read only the ICCCM icon name; the caption bar still shows "Тест".
TEST_P(XvfbIconName, IconNameIsTheApplicationTitleAndTheCaptionStaysTest)
{
    const std::optional<std::string> xprop = FindProgram("xprop");
    if (!xprop)
        GTEST_SKIP() << "needs xprop (package x11-utils)";
    const IconNameCase& row = GetParam();
    const std::filesystem::path program = m_Folder.Path() / row.ProgramFile;
    std::filesystem::copy_file(QUIZ_PROGRAM, program);
    StartQuiz({}, program.string());
    const std::string id = WindowId(MappedWindow());
    ASSERT_FALSE(id.empty()) << FileText(Logs() + "/quiz.log");
    // xprop shows a COMPOUND_TEXT in its own locale's encoding.
    const std::vector<std::string> env
        = Environment({ "DISPLAY=" + m_Display, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8" });
    const std::string iconName = Property(*xprop, m_Display, env, Logs(), id, "_NET_WM_ICON_NAME");
    EXPECT_EQ(iconName, "_NET_WM_ICON_NAME(UTF8_STRING) = \"" + row.Title + "\"");
    const std::string legacy = Property(*xprop, m_Display, env, Logs(), id, "WM_ICON_NAME");
    EXPECT_EQ(ValueOf(legacy), ValueOf(iconName)) << legacy;
    EXPECT_EQ(legacy, "WM_ICON_NAME(" + row.LegacyEncoding + ") = \"" + row.Title + "\"");
    EXPECT_EQ(Property(*xprop, m_Display, env, Logs(), id, "_NET_WM_NAME"),
        "_NET_WM_NAME(UTF8_STRING) = \"Тест\"");
}

INSTANTIATE_TEST_SUITE_P(ProgramFiles, XvfbIconName,
    ::testing::Values(IconNameCase { "Latin", "MATH.TEST.EXE", "Math", "STRING" },
        IconNameCase { "Cyrillic", "ГЕОГРАФИЯ.EXE", "География", "COMPOUND_TEXT" }),
    [](const ::testing::TestParamInfo<IconNameCase>& Info) { return Info.param.Name; });

std::string ExampleQuiz() { return FileText(std::filesystem::path(EXAMPLES_DIR) / "test"); }

struct LocaleRow {
    const char* Name;
    const char* Locale;
};

void PrintTo(const LocaleRow& Row, std::ostream* Out) { *Out << Row.Name; }

class XvfbLocale : public XvfbSmoke, public ::testing::WithParamInterface<LocaleRow> {
protected:
    struct FirstScreen {
        std::string NetWmName; // as xprop shows it in C.UTF-8
        std::string WmName;
        std::vector<std::string> ClientArea;
    };

    // The sample quiz's first screen under Locale (LANG and LC_ALL, from the tests' own
    // locales): the window's names and its client area, or nothing when no window "Тест" was
    // mapped.
    std::optional<FirstScreen> FirstScreenUnder(const std::string& Locale)
    {
        const std::vector<std::string> base = m_Env;
        m_Env = Environment({ "DISPLAY=" + m_Display, "QT_QPA_PLATFORM=xcb",
            "LOCPATH=" TEST_LOCPATH, "LANG=" + Locale, "LC_ALL=" + Locale });
        StartQuiz();
        m_Env = base;
        const std::string id = WindowId(MappedWindow());
        if (id.empty())
            return std::nullopt;
        const std::optional<Screenshot> screen = ScreenOnce(StripsPainted);
        if (!screen)
            return std::nullopt;
        // xprop shows a COMPOUND_TEXT in its own locale's encoding.
        const std::vector<std::string> env
            = Environment({ "DISPLAY=" + m_Display, "LC_ALL=C.UTF-8" });
        return FirstScreen { Property(*m_Xprop, m_Display, env, Logs(), id, "_NET_WM_NAME"),
            Property(*m_Xprop, m_Display, env, Logs(), id, "WM_NAME"), ClientArea(*screen) };
    }

    void SetUp() override
    {
        XvfbSmoke::SetUp();
        if (IsSkipped())
            return;
        m_Xprop = FindProgram("xprop");
        if (!m_Xprop || !FindProgram("import"))
            GTEST_SKIP() << "needs xprop and ImageMagick's import";
        m_Folder.WriteFile("test", ExampleQuiz());
    }

    std::optional<std::string> m_Xprop;
};

// The caption and the whole first question (strips, question, button, credit line) are what a
// Russian system shows, whatever the locale.
TEST_P(XvfbLocale, CaptionAndFirstQuestionAreThoseOfARussianSystem)
{
    const auto russian = FirstScreenUnder("ru_RU.UTF-8");
    ASSERT_TRUE(russian) << "no window \"Тест\" under ru_RU.UTF-8: "
                         << FileText(Logs() + "/quiz.log");
    EXPECT_EQ(russian->NetWmName, "_NET_WM_NAME(UTF8_STRING) = \"Тест\"");
    const auto shown = FirstScreenUnder(GetParam().Locale);
    ASSERT_TRUE(shown) << "no window \"Тест\" under " << GetParam().Locale << ": "
                       << FileText(Logs() + "/quiz.log");
    EXPECT_EQ(shown->NetWmName, "_NET_WM_NAME(UTF8_STRING) = \"Тест\"");
    // Window lists that read only the ICCCM name see the same.
    EXPECT_EQ(shown->WmName, "WM_NAME(COMPOUND_TEXT) = \"Тест\"");
    EXPECT_TRUE(shown->ClientArea == russian->ClientArea)
        << "the window under " << GetParam().Locale << " differs from the Russian one";
}

INSTANTIATE_TEST_SUITE_P(Locales, XvfbLocale,
    ::testing::Values(LocaleRow { "C", "C" }, LocaleRow { "CUtf8", "C.UTF-8" },
        LocaleRow { "EnglishUtf8", "en_US.UTF-8" }, LocaleRow { "GermanUtf8", "de_DE.UTF-8" },
        LocaleRow { "RussianUtf8", "ru_RU.UTF-8" }, LocaleRow { "RussianCp1251", "ru_RU.CP1251" }),
    [](const auto& Info) { return std::string(Info.param.Name); });
}
