// Which code page 8-bit text is read in: the font's character set, and for DEFAULT_CHARSET the
// ANSI code page of the user's locale as LC_ALL, LC_CTYPE and LANG name it.
#include "TextCodec.h"
#include "QtText.h"
#include "RowName.h"

#include "CodePageTables.h"

#include <QStringDecoder>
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
    // A null argument means that the variable is unset for the test. The old values are copied
    // into strings because the pointer from getenv may not survive a later setenv, and nullopt
    // keeps "was unset" apart from "was empty".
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
    // A copy would restore the variables a second time, possibly in the middle of another test.
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    // The position in this list is the index used by Set and m_Saved, so the constructor's 0, 1
    // and 2 depend on this order.
    static constexpr std::array<const char*, 3> Names { "LC_ALL", "LC_CTYPE", "LANG" };
    static void Set(size_t Index, const char* Value)
    {
        // Null removes the variable instead of setting it to an empty string. The 1 makes setenv
        // overwrite a value that is already there.
        if (Value)
            ::setenv(Names[Index], Value, 1);
        else
            ::unsetenv(Names[Index]);
    }
    std::array<std::optional<std::string>, 3> m_Saved;
};

struct DecodeCase {
    const char* Name;
    // In these three fields null means unset. Shown is the expected text in UTF-8.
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
    // Must stand before the decoding and live until the end of the test. Rows run in one process
    // expect different pages, so DecodeText cannot keep the page of an earlier call.
    LocaleVariables locale(c.All, c.Ctype, c.Lang);
    EXPECT_EQ(DecodeText(TestBytes, c.Charset), QString::fromUtf8(c.Shown));
}

// The same four bytes D2 E5 F1 F2 read "Тест" in windows-1251, "Òåñò" in windows-1252 and "Ňĺńň"
// in windows-1250, so the text shown tells which page was used. With DEFAULT_CHARSET, the C and
// POSIX locales and no locale at all give the Russian page. A Russian font overrides an English or
// Polish locale, and LC_ALL and LC_CTYPE each win over LANG.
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
    // An int counter, because one of eight bits could never pass 0xFF and the loop would not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        upper += static_cast<char>(byte);
    const QString text = DecodeText(upper, RUSSIAN_CHARSET);
    ASSERT_EQ(text.size(), 128);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    // The text starts at byte 0x80, so a byte's character stands at its value less 0x80: 0xC0 is
    // at 64. The letters А to я fill 0xC0 to 0xFF in Unicode order, so the two ends are checked,
    // and Ё lies outside that run.
    EXPECT_EQ(text.at(0xC0 - 0x80), QChar(0x0410)); // А
    EXPECT_EQ(text.at(0xFF - 0x80), QChar(0x044F)); // я
    EXPECT_EQ(text.at(0xA8 - 0x80), QChar(0x0401)); // Ё
}

// Every byte value once, in order.
std::string AllBytes()
{
    // The first byte is NUL, so the result must be passed on with its length and never as a plain
    // C string.
    std::string bytes;
    for (int byte = 0; byte <= 0xFF; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

QString QtDecodes(const char* CodePage, const std::string& Bytes)
{
    // A new decoder for each call, so no state carries over from earlier bytes. The check below is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value.
    QStringDecoder decoder(CodePage);
    EXPECT_TRUE(decoder.isValid()) << CodePage;
    return decoder.decode(QByteArrayView(Bytes.data(), qsizetype(Bytes.size())));
}

class CodePageTable : public ::testing::TestWithParam<SingleByteCodePage> { };

TEST_P(CodePageTable, EveryByteIsWhatQtsConverterReads)
{
    const SingleByteCodePage& page = GetParam();
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const QString qt = QtDecodes(page.Name, std::string(1, static_cast<char>(byte)));
        // Stops the row before at(0) is read from an empty string, and shows that each byte gives
        // exactly one UTF-16 unit.
        ASSERT_EQ(qt.size(), 1) << page.Name << " byte " << byte;
        EXPECT_EQ(page.Characters[static_cast<size_t>(byte)], qt.at(0).unicode())
            << page.Name << " byte " << byte;
    }
    // Read as one text, no byte changes how its neighbours are read.
    const QString whole = QtDecodes(page.Name, AllBytes());
    // With 256 units for 256 bytes, a byte's value is also its position in the text, which the
    // loop below relies on.
    ASSERT_EQ(whole.size(), 256);
    for (int byte = 0; byte <= 0xFF; ++byte)
        EXPECT_EQ(page.Characters[static_cast<size_t>(byte)], whole.at(byte).unicode())
            << page.Name << " byte " << byte;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CodePageTable, ::testing::ValuesIn(SingleByteCodePages()), [](const auto& Info) {
        std::string name = Info.param.Name;
        // Test names may not contain a hyphen, so "windows-1251" becomes "windows1251". A page
        // name without one would make erase throw.
        name.erase(name.find('-'), 1);
        return name;
    });

struct PageCase {
    const char* Name;
    const char* Locale;
    TFontCharset Charset;
    // Whether FindSingleByteCodePage must know the page. The Japanese, Korean and Chinese rows
    // expect false, yet their text must still match Qt's.
    bool SingleByte;
};

void PrintTo(const PageCase& Row, std::ostream* Out) { *Out << Row.Name; }

class DecodeEveryPage : public ::testing::TestWithParam<PageCase> { };

// Whichever page the font or the locale names, every byte reads as Qt's converter reads it.
TEST_P(DecodeEveryPage, ReadsEveryByteAsQtsConverter)
{
    const PageCase& c = GetParam();
    // Only LC_ALL is set and the other two are removed, so the environment the tests are started
    // from has no influence.
    LocaleVariables locale(c.Locale, nullptr, nullptr);
    const char* codePage = nullptr;
    switch (c.Charset) {
    case DEFAULT_CHARSET:
        // Asked only after the variables are set, since the answer depends on them. These rows
        // show that DecodeText agrees with AnsiCodePageName; which page a locale should give is
        // pinned by DecodeByCharset.
        codePage = AnsiCodePageName();
        break;
    case RUSSIAN_CHARSET:
        codePage = "windows-1251";
        break;
    case EASTEUROPE_CHARSET:
        codePage = "windows-1250";
        break;
    case GREEK_CHARSET:
        codePage = "windows-1253";
        break;
    case TURKISH_CHARSET:
        codePage = "windows-1254";
        break;
    case BALTIC_CHARSET:
        codePage = "windows-1257";
        break;
    default:
        // Taken by ANSI_CHARSET and by the row with character set 2, which has no case of its own
        // here.
        codePage = "windows-1252";
        break;
    }
    EXPECT_EQ(FindSingleByteCodePage(codePage) != nullptr, c.SingleByte) << codePage;
    // For the pages with multi-byte characters the bytes in sequence also form pairs and broken
    // sequences, and those must come out as Qt gives them too.
    EXPECT_EQ(DecodeText(AllBytes(), c.Charset), QtDecodes(codePage, AllBytes())) << codePage;
}

// The rows that name a character set run in the C locale, whose default is the Russian page. A
// Greek or Turkish row would therefore fail if the locale were used in place of the font's set.
INSTANTIATE_TEST_SUITE_P(Pages, DecodeEveryPage,
    ::testing::Values(PageCase { "AnsiCharset", "C", ANSI_CHARSET, true },
        PageCase { "RussianCharset", "C", RUSSIAN_CHARSET, true },
        PageCase { "EastEuropeCharset", "C", EASTEUROPE_CHARSET, true },
        PageCase { "GreekCharset", "C", GREEK_CHARSET, true },
        PageCase { "TurkishCharset", "C", TURKISH_CHARSET, true },
        PageCase { "BalticCharset", "C", BALTIC_CHARSET, true },
        PageCase { "OtherCharset", "C", 2, true },
        PageCase { "CLocale", "C", DEFAULT_CHARSET, true },
        PageCase { "Russian", "ru_RU.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "Polish", "pl_PL.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "English", "en_US.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "Greek", "el_GR.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "Turkish", "tr_TR.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "Hebrew", "he_IL.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "Arabic", "ar_EG.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "Estonian", "et_EE.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "Vietnamese", "vi_VN.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "Thai", "th_TH.UTF-8", DEFAULT_CHARSET, true },
        PageCase { "Japanese", "ja_JP.UTF-8", DEFAULT_CHARSET, false },
        PageCase { "Korean", "ko_KR.UTF-8", DEFAULT_CHARSET, false },
        PageCase { "Chinese", "zh_CN.UTF-8", DEFAULT_CHARSET, false }),
    RowName());
}
