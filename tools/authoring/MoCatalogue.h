#pragma once

#include "Translate.h"

#include <string>
#include <string_view>
#include <unordered_map>

// A compiled catalogue (msgfmt's .mo file) held in memory and read with the standard library
// alone: for a build that carries the catalogue inside the program, where there is no gettext
// library to read it (the Windows build). The language's plural rule comes as a function, as
// the .mo file gives it only as a C expression.
class MoCatalogue : public MessageCatalogue {
public:
    // Bytes is the whole .mo file; an empty or malformed one translates nothing.
    MoCatalogue(std::string Bytes, int (*PluralForm)(unsigned long Count));

    bool Empty() const { return m_Translations.empty(); }

    const char* Find(const char* English) const override;
    const char* FindPlural(
        const char* Singular, const char* Plural, unsigned long Count) const override;

private:
    std::string m_Bytes;
    int (*m_PluralForm)(unsigned long);
    // By the English text (the singular of a plural entry): the translation, its forms
    // separated by NUL bytes.
    std::unordered_map<std::string_view, std::string_view> m_Translations;
};

// Russian's three forms: 1, 21, 31... take the first; 2 to 4, 22 to 24... the second; the rest
// (5 to 20, 25 to 30..., 0) the third. The same rule as the Plural-Forms of po/ru.po.
int RussianPluralForm(unsigned long Count);
