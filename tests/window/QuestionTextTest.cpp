// Unusual question and answer texts as the student sees them: "&" as a prefix, a question too
// long for its box, an empty answer, an answer too wide for its strip.
#include "AnswerLabels.h"
#include "QuizWindow.h"
#include "RowName.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace {
using namespace ScreenColours;
const QRect QuestionBox(24, 24, 633, 113);

// A quiz whose first question reads Question (UTF-8) with these four answers; the rest as usual.
std::vector<std::string> FirstQuestion(
    const std::string& Question, const std::vector<std::string>& Answers)
{
    std::vector<std::string> lines = MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 });
    lines[0] = Cp1251(Question);
    for (size_t a = 0; a < Answers.size(); ++a)
        lines[a + 1] = std::string(a == 0 ? "+" : "-").append(Cp1251(Answers[a]));
    return lines;
}

bool IsWhite(const QColor& Pixel) { return Pixel == QColor(Qt::white); }

QImage QuestionShown(const std::string& Question)
{
    QuizWindow window(FirstQuestion(Question, { "a", "b", "c", "d" }));
    return window.Grab().copy(QuestionBox);
}

TEST(QuestionText, AmpersandIsHiddenAndUnderlinesTheNextCharacter)
{
    // Letters without descenders, so that nothing but the underline reaches below the baseline.
    const QImage prefixed = QuestionShown("Сколько &лет");
    const QImage plain = QuestionShown("Сколько лет");
    const QRect plainInk = InkBounds(plain, plain.rect(), IsWhite);
    const QRect prefixedInk = InkBounds(prefixed, prefixed.rect(), IsWhite);
    ASSERT_FALSE(plainInk.isEmpty());
    // The "&" takes no room: the text is as wide as without it.
    EXPECT_LE(std::abs(prefixedInk.width() - plainInk.width()), 1);
    EXPECT_LE(std::abs(prefixedInk.left() - plainInk.left()), 1);
    // A short line under the baseline, under the "л" of the second word.
    const QRect underline
        = InkBounds(prefixed, QRect(0, plainInk.bottom() + 1, prefixed.width(), 6), IsWhite);
    ASSERT_FALSE(underline.isEmpty());
    EXPECT_LT(underline.width(), 20);
    EXPECT_GT(underline.left(), plainInk.center().x());
    EXPECT_TRUE(
        InkBounds(plain, QRect(0, plainInk.bottom() + 1, plain.width(), 6), IsWhite).isEmpty());
}

TEST(QuestionText, DoubleAmpersandShowsOneAmpersand)
{
    const QRect doubled
        = InkBounds(QuestionShown("Том && Джерри"), QuestionBox.translated(-24, -24), IsWhite);
    const QRect without
        = InkBounds(QuestionShown("Том  Джерри"), QuestionBox.translated(-24, -24), IsWhite);
    const QRect twice
        = InkBounds(QuestionShown("Том &&&& Джерри"), QuestionBox.translated(-24, -24), IsWhite);
    // One "&" more than nothing, one less than two.
    EXPECT_GT(doubled.width(), without.width() + 8);
    EXPECT_LT(doubled.width(), twice.width() - 8);
}

TEST(QuestionText, QuestionTooLongForItsBoxIsWrappedAndCutAtTopAndBottom)
{
    std::string question;
    for (int word = 1; word <= 40; ++word)
        question += "слово" + std::to_string(word) + " ";
    QuizWindow window(FirstQuestion(question, { "a", "b", "c", "d" }));
    const QImage shown = window.Grab();
    const QRect ink = InkBounds(shown, QuestionBox.adjusted(-5, -5, 5, 5), IsWhite);
    ASSERT_FALSE(ink.isEmpty());
    // Lines run on above and below the box, cut off at its edges: text in its first and last rows.
    EXPECT_LE(ink.top(), QuestionBox.top() + 2);
    EXPECT_GE(ink.bottom(), QuestionBox.bottom() - 2);
    EXPECT_TRUE(QuestionBox.contains(ink));
    // Wrapped between words, not cut at the sides.
    EXPECT_GT(ink.left(), QuestionBox.left() + 2);
    EXPECT_LT(ink.right(), QuestionBox.right() - 2);
    for (int x = QuestionBox.left(); x <= QuestionBox.right(); ++x) {
        ASSERT_TRUE(
            SameColour(shown.pixelColor(x, QuestionBox.top() - 1), ColorToQColor(clBtnFace)))
            << x;
        ASSERT_TRUE(
            SameColour(shown.pixelColor(x, QuestionBox.bottom() + 1), ColorToQColor(clBtnFace)))
            << x;
    }
}

// Question lines that each hold one numbered word: W01, W02, ... Each word is wider than half the
// box, so no two share a line, and one "I" wider than the word before it, so that the width of a
// line of ink tells which word it is. Capital letters only: no ink below the baseline.
std::string NumberedWord(int Number)
{
    std::string word = Number < 10 ? "W0" : "W";
    word += std::to_string(Number) + "ШШШШШШШШШШШШ" + std::string(size_t(Number), 'I');
    return word;
}

std::string NumberedLines(int Count)
{
    std::string text;
    for (int n = 1; n <= Count; ++n)
        text += (n == 1 ? "" : " ") + NumberedWord(n);
    return text;
}

bool IsLightInk(const QColor& Pixel) { return Pixel.red() > 96; }

// Where word Number's ink lies when it is the whole question, in the question box's pixels.
QRect InkOfTheWordAlone(int Number)
{
    static std::map<int, QRect> known;
    if (!known.count(Number)) {
        const QImage shown = QuestionShown(NumberedWord(Number));
        known[Number] = InkBounds(shown, shown.rect(), IsLightInk);
    }
    return known[Number];
}

// The runs of rows of the question box that hold ink, top to bottom.
std::vector<QRect> InkBands(const QImage& Box)
{
    std::vector<QRect> bands;
    for (int y = 0; y < Box.height(); ++y) {
        const QRect row = InkBounds(Box, QRect(0, y, Box.width(), 1), IsLightInk);
        if (row.isEmpty())
            continue;
        if (!bands.empty() && bands.back().bottom() == y - 1)
            bands.back() |= row;
        else
            bands.push_back(row);
    }
    return bands;
}

struct LinesCase {
    const char* Name;
    int Lines;
};

void PrintTo(const LinesCase& Row, std::ostream* Out) { *Out << Row.Name; }

class QuestionLines : public ::testing::TestWithParam<LinesCase> { };

// The whole text is laid out and centred on the box's middle; the box clips it. So line n lands
// where the single-line question lands, moved by (n - (Lines + 1) / 2) line spacings, and every
// line of which some row falls inside the box shows there, the middle ones among them.
TEST_P(QuestionLines, AreCentredUpAndDownAndCutAtTheBoxEdges)
{
    const int count = GetParam().Lines;
    QuizWindow window(FirstQuestion(NumberedLines(count), { "a", "b", "c", "d" }));
    const QImage box = window.Grab().copy(QuestionBox);
    const double spacing = QFontMetricsF(ToQFont(window.Form().Label1->Font())).lineSpacing();
    const std::vector<QRect> bands = InkBands(box);
    std::vector<int> shown;
    for (int n = 1; n <= count; ++n) {
        const QRect alone = InkOfTheWordAlone(n);
        ASSERT_FALSE(alone.isEmpty()) << n;
        const int shift = int(std::lround((n - (count + 1) / 2.0) * spacing));
        const QRect expected = alone.translated(0, shift);
        const QRect visible = expected & box.rect();
        if (visible.height() < 3)
            continue;
        shown.push_back(n);
        // One band of ink where line n lands, as wide as word n alone when it shows whole.
        const auto band = std::find_if(bands.begin(), bands.end(),
            [&](const QRect& b) { return std::abs(b.center().y() - visible.center().y()) <= 3; });
        ASSERT_NE(band, bands.end())
            << "line " << n << " is not at rows " << visible.top() << " to " << visible.bottom();
        EXPECT_LE(std::abs(band->top() - visible.top()), 2) << "line " << n;
        EXPECT_LE(std::abs(band->bottom() - visible.bottom()), 2) << "line " << n;
        if (visible == expected) {
            EXPECT_LE(std::abs(band->left() - alone.left()), 2) << "line " << n;
            EXPECT_LE(std::abs(band->right() - alone.right()), 2) << "line " << n;
        } else {
            EXPECT_TRUE(alone.adjusted(-2, -200, 2, 200).contains(*band)) << "line " << n;
        }
    }
    // No ink anywhere else: every band is one of the lines above.
    EXPECT_LE(bands.size(), shown.size() + 2) << "stray ink in the question box";
    for (const QRect& band : bands) {
        bool placed = false;
        for (int n = 1; n <= count; ++n) {
            const int shift = int(std::lround((n - (count + 1) / 2.0) * spacing));
            const QRect expected = InkOfTheWordAlone(n).translated(0, shift).adjusted(-3, -3, 3, 3);
            placed = placed || expected.contains(band);
        }
        EXPECT_TRUE(placed) << "ink at rows " << band.top() << " to " << band.bottom();
    }
    // The middle line (or the two middle lines) always shows.
    EXPECT_NE(std::find(shown.begin(), shown.end(), (count + 1) / 2), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), count / 2 + 1), shown.end());
}

INSTANTIATE_TEST_SUITE_P(Counts, QuestionLines,
    ::testing::Values(LinesCase { "ThreeLinesFit", 3 }, LinesCase { "FourLines", 4 },
        LinesCase { "FiveLines", 5 }, LinesCase { "TwelveLines", 12 }),
    RowName());

TEST(AnswerText, EmptyAnswerGivesAStripWithOneSpaceThatHoversAndSelects)
{
    QuizWindow window(FirstQuestion("Вопрос", { "один", "два", "", "четыре" }));
    const TLabel& strip = *window.Form().AnswerLabel(3);
    EXPECT_EQ(strip.Caption().Bytes(), " ");
    const QRect box = BoxOf(strip);
    EXPECT_EQ(CountPixels(window.Grab(), box, [](const QColor& c) { return c != SkyBlue; }), 0);
    window.MoveTo(QuizWindow::OnStrip(3));
    EXPECT_EQ(CountPixels(window.Grab(), box, [](const QColor& c) { return c != MoneyGreen; }), 0);
    window.Click(QuizWindow::OnStrip(3));
    EXPECT_EQ(CountPixels(window.Grab(), box, [](const QColor& c) { return c != Yellow; }), 0);
    EXPECT_EQ(window.Form().State().SelectedAnswer(), 3);
    EXPECT_TRUE(QtButtonOf(*window.Form().BitBtn1).isEnabled());
}

TEST(AnswerText, AnswerWiderThanItsStripIsCutAtTheRightEdgeOnOneLine)
{
    std::string answer;
    for (int word = 1; word <= 30; ++word)
        answer += "ответ ";
    QuizWindow window(FirstQuestion("Вопрос", { answer, "два", "три", "четыре" }));
    const QImage shown = window.Grab();
    const QRect box = BoxOf(*window.Form().AnswerLabel(1));
    const QRect ink = InkBounds(shown, box.adjusted(0, -7, 40, 7), IsDarkInk);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.right(), box.right() - 8);
    EXPECT_LE(ink.right(), box.right());
    // One line: no second line squeezed in.
    EXPECT_TRUE(box.contains(ink));
    EXPECT_LE(ink.height(), 28);
}

// Sets LC_ALL for the lifetime of the object, the variable that names the user's code page first.
class LocaleAll {
public:
    explicit LocaleAll(const char* Value)
    {
        if (const char* old = std::getenv("LC_ALL"))
            m_Old = old;
        ::setenv("LC_ALL", Value, 1);
    }
    ~LocaleAll()
    {
        if (m_Old)
            ::setenv("LC_ALL", m_Old->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }
    LocaleAll(const LocaleAll&) = delete;
    LocaleAll& operator=(const LocaleAll&) = delete;

private:
    std::optional<std::string> m_Old;
};

struct Regions {
    QImage Question;
    QImage Strip;
};

Regions ShownUnder(const char* Locale)
{
    LocaleAll locale(Locale);
    QuizWindow window(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    const QImage shown = window.Grab();
    return { shown.copy(QuestionBox), shown.copy(BoxOf(*window.Form().AnswerLabel(1))) };
}

struct LocaleRow {
    const char* Name;
    const char* Locale;
};

void PrintTo(const LocaleRow& Row, std::ostream* Out) { *Out << Row.Name; }

class AnswerTextInLocale : public ::testing::TestWithParam<LocaleRow> { };

// The strips and the question show the quiz's Cyrillic on every system, as on a Russian one.
TEST_P(AnswerTextInLocale, ShowsWhatARussianSystemShows)
{
    const Regions russian = ShownUnder("ru_RU.UTF-8");
    const Regions shown = ShownUnder(GetParam().Locale);
    EXPECT_EQ(shown.Question, russian.Question);
    EXPECT_EQ(shown.Strip, russian.Strip);
    EXPECT_FALSE(InkBounds(shown.Strip, shown.Strip.rect(), IsDarkInk).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locales, AnswerTextInLocale,
    ::testing::Values(LocaleRow { "C", "C" }, LocaleRow { "CUtf8", "C.UTF-8" },
        LocaleRow { "EnglishUtf8", "en_US.UTF-8" }, LocaleRow { "GermanUtf8", "de_DE.UTF-8" },
        LocaleRow { "RussianCp1251", "ru_RU.CP1251" }),
    RowName());
}
