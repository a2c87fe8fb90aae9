// The program's 8-bit text reads as Windows-1251 whatever the locale names: the quiz's Cyrillic
// stays Cyrillic on a Western, a UTF-8 or a C system alike.
#include "QtText.h"
#include "RowName.h"

#include <QStringDecoder>
#include <array>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {
// Sets the three locale variables and the C library's locale for one test, and puts back what
// was there before.
class LocaleVariables {
public:
    // A null argument unsets its variable. The old values are all saved before the first one is
    // changed.
    LocaleVariables(const char* All, const char* Ctype, const char* Lang)
    {
        for (size_t i = 0; i < Names.size(); ++i) {
            const char* old = std::getenv(Names[i]);
            // The text is copied because a later setenv may overwrite what getenv returned;
            // nullopt keeps an unset variable apart from one set to nothing.
            m_Saved[i] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set(0, All);
        Set(1, Ctype);
        Set(2, Lang);
        // Changing the variables does not change the locale in effect; the empty name makes the C
        // library read them again.
        std::setlocale(LC_ALL, "");
    }
    ~LocaleVariables()
    {
        for (size_t i = 0; i < Names.size(); ++i)
            Set(i, m_Saved[i] ? m_Saved[i]->c_str() : nullptr);
        std::setlocale(LC_ALL, "");
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    // Set and m_Saved use the same index into these names, so the order here must match the
    // constructor's calls.
    static constexpr std::array<const char*, 3> Names { "LC_ALL", "LC_CTYPE", "LANG" };
    static void Set(size_t Index, const char* Value)
    {
        if (Value)
            ::setenv(Names[Index], Value, 1);
        else
            ::unsetenv(Names[Index]);
    }
    std::array<std::optional<std::string>, 3> m_Saved;
};

// Every byte value once, in order.
std::string AllBytes()
{
    std::string bytes;
    // The counter is an int because an 8-bit one would wrap from 0xFF to 0 and never end the loop.
    for (int byte = 0; byte <= 0xFF; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

QString QtReadsAsWindows1251(const std::string& Bytes)
{
    // The expected text comes from Qt's decoder, asked for by name so that the locale has no part
    // in it. The explicit length carries the zero byte through.
    QStringDecoder decoder("windows-1251");
    return decoder.decode(QByteArrayView(Bytes.data(), qsizetype(Bytes.size())));
}

// A null member leaves that variable unset for the row.
struct LocaleCase {
    const char* Name;
    const char* All;
    const char* Ctype;
    const char* Lang;
};

void PrintTo(const LocaleCase& Row, std::ostream* Out) { *Out << Row.Name; }

class DecodeInLocale : public ::testing::TestWithParam<LocaleCase> { };

TEST_P(DecodeInLocale, TheQuizTextIsCyrillicAndEveryByteIsWindows1251)
{
    const LocaleCase& c = GetParam();
    // The object needs a name: a temporary would restore the old locale before the checks below
    // run.
    LocaleVariables locale(c.All, c.Ctype, c.Lang);
    EXPECT_EQ(DecodeText(ProgramText("\xD2\xE5\xF1\xF2")), QString::fromUtf8("Тест"));
    EXPECT_EQ(
        DecodeText(ProgramText("\xF1\xEB\xE5\xE4\xF3\xFE\xF9\xE8\xE9 \xE2\xEE\xEF\xF0\xEE\xF1")),
        QString::fromUtf8("следующий вопрос"));
    EXPECT_EQ(DecodeText(ProgramText(AllBytes())), QtReadsAsWindows1251(AllBytes()));
}

// LC_ALL outranks LC_CTYPE, which outranks LANG, so PolishCtype takes its character type from
// pl_PL.UTF-8 and the other categories from en_US.UTF-8.
INSTANTIATE_TEST_SUITE_P(Locales, DecodeInLocale,
    ::testing::Values(LocaleCase { "C", "C", nullptr, nullptr },
        LocaleCase { "CUtf8", "C.UTF-8", nullptr, nullptr },
        LocaleCase { "Posix", "POSIX", nullptr, nullptr },
        LocaleCase { "None", nullptr, nullptr, nullptr },
        LocaleCase { "EnglishUtf8", "en_US.UTF-8", nullptr, nullptr },
        LocaleCase { "GermanUtf8", "de_DE.UTF-8", nullptr, nullptr },
        LocaleCase { "RussianUtf8", "ru_RU.UTF-8", nullptr, nullptr },
        LocaleCase { "RussianCp1251", "ru_RU.CP1251", nullptr, nullptr },
        LocaleCase { "PolishCtype", nullptr, "pl_PL.UTF-8", "en_US.UTF-8" },
        LocaleCase { "JapaneseLang", nullptr, nullptr, "ja_JP.UTF-8" }),
    RowName());

TEST(DecodeText, EveryUpperByteIsOneCharacterOfItsOwn)
{
    std::string upper;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        upper += static_cast<char>(byte);
    const QString text = DecodeText(ProgramText(upper));
    // 0x80 to 0xFF is 128 bytes; a shorter text must stop the test here, since the last index read
    // below is 127.
    ASSERT_EQ(text.size(), 128);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    // A byte's character sits at the byte minus 0x80, so 0xC0 is at index 64.
    EXPECT_EQ(text.at(0xC0 - 0x80), QChar(0x0410)); // А
    EXPECT_EQ(text.at(0xFF - 0x80), QChar(0x044F)); // я
    EXPECT_EQ(text.at(0xA8 - 0x80), QChar(0x0401)); // Ё
}
}
