// Which code page 8-bit text is read in: the font's character set, and for DEFAULT_CHARSET the
// ANSI code page of the user's locale as LC_ALL, LC_CTYPE and LANG name it.
#include "TextCodec.h"
#include "QtText.h"
#include "RowName.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {
// "Тест" as Windows-1251 bytes.
const std::string TestBytes = "\xD2\xE5\xF1\xF2";

// Sets the three locale variables for one test and puts back what was there before.
class LocaleVariables {
public:
    LocaleVariables(const char* All, const char* Ctype, const char* Lang)
    {
        for (size_t i = 0; i < Names.size(); ++i) {
            const char* old = std::getenv(Names[i]);
            m_Saved[i] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set(0, All);
        Set(1, Ctype);
        Set(2, Lang);
    }
    ~LocaleVariables()
    {
        for (size_t i = 0; i < Names.size(); ++i)
            Set(i, m_Saved[i] ? m_Saved[i]->c_str() : nullptr);
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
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

struct DecodeCase {
    const char* Name;
    const char* All;
    const char* Ctype;
    const char* Lang;
    TFontCharset Charset;
    const char* Shown;
};

// Names the row in test listings.
void PrintTo(const DecodeCase& Row, std::ostream* Out) { *Out << Row.Name; }

class DecodeByCharset : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeByCharset, ReadsTheBytesInTheCodePageOfTheFontOrTheLocale)
{
    const DecodeCase& c = GetParam();
    LocaleVariables locale(c.All, c.Ctype, c.Lang);
    EXPECT_EQ(DecodeText(TestBytes, c.Charset), QString::fromUtf8(c.Shown));
}

INSTANTIATE_TEST_SUITE_P(Locales, DecodeByCharset,
    ::testing::Values(
        DecodeCase { "CLocaleRussian", "C", nullptr, nullptr, RUSSIAN_CHARSET, "Тест" },
        DecodeCase { "CLocaleDefault", "C", nullptr, nullptr, DEFAULT_CHARSET, "Тест" },
        DecodeCase { "PosixDefault", "POSIX", nullptr, nullptr, DEFAULT_CHARSET, "Тест" },
        DecodeCase { "NoLocaleDefault", nullptr, nullptr, nullptr, DEFAULT_CHARSET, "Тест" },
        DecodeCase { "RussianDefault", "ru_RU.UTF-8", nullptr, nullptr, DEFAULT_CHARSET, "Тест" },
        DecodeCase { "UkrainianDefault", "uk_UA.UTF-8", nullptr, nullptr, DEFAULT_CHARSET, "Тест" },
        DecodeCase { "EnglishDefault", "en_US.UTF-8", nullptr, nullptr, DEFAULT_CHARSET, "Òåñò" },
        DecodeCase { "EnglishRussian", "en_US.UTF-8", nullptr, nullptr, RUSSIAN_CHARSET, "Тест" },
        DecodeCase { "PolishDefault", "pl_PL.UTF-8", nullptr, nullptr, DEFAULT_CHARSET, "Ňĺńň" },
        DecodeCase { "PolishRussian", "pl_PL.UTF-8", nullptr, nullptr, RUSSIAN_CHARSET, "Тест" },
        DecodeCase {
            "CtypeBeforeLang", nullptr, "pl_PL.UTF-8", "en_US.UTF-8", DEFAULT_CHARSET, "Ňĺńň" },
        DecodeCase { "LangAlone", nullptr, nullptr, "en_GB", DEFAULT_CHARSET, "Òåñò" },
        DecodeCase {
            "AllBeforeLang", "en_US.UTF-8", nullptr, "ru_RU.UTF-8", DEFAULT_CHARSET, "Òåñò" }),
    RowName());

TEST(DecodeWindows1251, EveryUpperByteIsOneCharacterOfItsOwn)
{
    std::string upper;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        upper += static_cast<char>(byte);
    const QString text = DecodeText(upper, RUSSIAN_CHARSET);
    ASSERT_EQ(text.size(), 128);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(text.at(0xC0 - 0x80), QChar(0x0410)); // А
    EXPECT_EQ(text.at(0xFF - 0x80), QChar(0x044F)); // я
    EXPECT_EQ(text.at(0xA8 - 0x80), QChar(0x0401)); // Ё
}
}
