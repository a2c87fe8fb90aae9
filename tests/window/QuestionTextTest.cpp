// Unusual question and answer texts as the student sees them: "&" as a prefix, a question too
// long for its box, an empty answer, an answer too wide for its strip.
#include "AnswerLabels.h"
#include "QuizWindow.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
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

TEST(AnswerText, EmptyAnswerGivesAStripWithOneSpaceThatHoversAndSelects)
{
    QuizWindow window(FirstQuestion("Вопрос", { "один", "два", "", "четыре" }));
    const TLabel& strip = *window.Form().AnswerLabel(3);
    EXPECT_EQ(strip.Caption(), " ");
    const QRect box = strip.geometry();
    EXPECT_EQ(CountPixels(window.Grab(), box, [](const QColor& c) { return c != SkyBlue; }), 0);
    window.MoveTo(QuizWindow::OnStrip(3));
    EXPECT_EQ(CountPixels(window.Grab(), box, [](const QColor& c) { return c != MoneyGreen; }), 0);
    window.Click(QuizWindow::OnStrip(3));
    EXPECT_EQ(CountPixels(window.Grab(), box, [](const QColor& c) { return c != Yellow; }), 0);
    EXPECT_EQ(window.Form().State().SelectedAnswer(), 3);
    EXPECT_TRUE(window.Form().BitBtn1->isEnabled());
}

TEST(AnswerText, AnswerWiderThanItsStripIsCutAtTheRightEdgeOnOneLine)
{
    std::string answer;
    for (int word = 1; word <= 30; ++word)
        answer += "ответ ";
    QuizWindow window(FirstQuestion("Вопрос", { answer, "два", "три", "четыре" }));
    const QImage shown = window.Grab();
    const QRect box = window.Form().AnswerLabel(1)->geometry();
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
    return { shown.copy(QuestionBox), shown.copy(window.Form().AnswerLabel(1)->geometry()) };
}

TEST(AnswerText, OnANonCyrillicSystemTheStripsShowItsCodePageWhileTheQuestionStaysCyrillic)
{
    const Regions cyrillic = ShownUnder("C");
    const Regions western = ShownUnder("en_US.UTF-8");
    EXPECT_EQ(western.Question, cyrillic.Question);
    EXPECT_NE(western.Strip, cyrillic.Strip);
    EXPECT_FALSE(InkBounds(western.Strip, western.Strip.rect(), IsDarkInk).isEmpty());
    // A Russian system shows the strips as the C locale does.
    EXPECT_EQ(ShownUnder("ru_RU.UTF-8").Strip, cyrillic.Strip);
}
}
