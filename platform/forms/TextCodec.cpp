#include "TextCodec.h"

#include "CodePageTables.h"

#include <QStringDecoder>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {
struct LanguageCodePage {
    const char* Languages; // ISO 639-1 codes, space separated
    const char* CodePage;
};

// The Windows code page of each language; any language not listed uses Windows-1252.
constexpr LanguageCodePage CodePages[] = {
    { "ru uk be bg sr mk kk ky tt mn ba", "windows-1251" },
    { "pl cs sk hu sl hr ro sq bs", "windows-1250" },
    { "el", "windows-1253" },
    { "tr az", "windows-1254" },
    { "he", "windows-1255" },
    { "ar fa ur", "windows-1256" },
    { "et lv lt", "windows-1257" },
    { "vi", "windows-1258" },
    { "th", "windows-874" },
    { "ja", "Shift_JIS" },
    { "ko", "windows-949" },
};

std::string LocaleLanguage()
{
    for (const char* variable : { "LC_ALL", "LC_CTYPE", "LANG" }) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            const std::string_view name(value);
            return std::string(name.substr(0, name.find_first_of("_.@")));
        }
    }
    return {};
}

const char* CodePageOfLanguage(const std::string& Language)
{
    if (Language.empty() || Language == "C" || Language == "POSIX")
        return "windows-1251";
    if (Language == "zh") {
        const char* lang = std::getenv("LANG");
        const bool traditional
            = lang != nullptr && (std::strstr(lang, "TW") || std::strstr(lang, "HK"));
        return traditional ? "Big5" : "GBK";
    }
    for (const auto& entry : CodePages) {
        std::string_view list(entry.Languages);
        while (!list.empty()) {
            const size_t space = list.find(' ');
            if (list.substr(0, space) == Language)
                return entry.CodePage;
            list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
        }
    }
    return "windows-1252";
}

const char* CodePageOfCharset(TFontCharset Charset)
{
    switch (Charset) {
    case DEFAULT_CHARSET:
        return AnsiCodePageName();
    case RUSSIAN_CHARSET:
        return "windows-1251";
    case EASTEUROPE_CHARSET:
        return "windows-1250";
    case GREEK_CHARSET:
        return "windows-1253";
    case TURKISH_CHARSET:
        return "windows-1254";
    case BALTIC_CHARSET:
        return "windows-1257";
    default:
        return "windows-1252";
    }
}
}

const char* AnsiCodePageName() { return CodePageOfLanguage(LocaleLanguage()); }

QString DecodeText(const std::string& Text, TFontCharset Charset)
{
    const char* codePage = CodePageOfCharset(Charset);
    // A single-byte page is read from its table, without starting a converter.
    if (const SingleByteCodePage* page = FindSingleByteCodePage(codePage)) {
        QString text(qsizetype(Text.size()), Qt::Uninitialized);
        QChar* out = text.data();
        for (const char byte : Text)
            *out++ = QChar(page->Characters[static_cast<unsigned char>(byte)]);
        return text;
    }
    QStringDecoder decoder(codePage);
    if (!decoder.isValid())
        return QString::fromLatin1(Text.data(), qsizetype(Text.size()));
    return decoder.decode(QByteArrayView(Text.data(), qsizetype(Text.size())));
}
