#pragma once

// Every text quizpack shows a user goes through Tr (or TrN where a number decides the word's
// form), with the English text as the key: xgettext collects them into po/quizpack.pot
// (--keyword=Tr --keyword=TrN:1,2), and a MessageCatalogue gives them back in the user's
// language. Places to fill are written {1}, {2}, ... so that a translation may reorder them.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where translations come from: the C library's gettext on Linux (GettextCatalogue), and
// MoCatalogue over the same compiled catalogue built into the program where there is no gettext
// (Windows). Both answer from the same .po sources.
class MessageCatalogue {
public:
    virtual ~MessageCatalogue() = default;
    // The translation of English, or English itself when there is none.
    virtual const char* Find(const char* English) const = 0;
    // The form of Singular or Plural (the English forms) that Count takes in the language.
    virtual const char* FindPlural(
        const char* Singular, const char* Plural, unsigned long Count) const = 0;
};

// The catalogue every Tr reads from from now on; none (the start) means English.
void UseCatalogue(std::unique_ptr<MessageCatalogue> Catalogue);
const MessageCatalogue* CurrentCatalogue();

// Pattern with {1} to {9} replaced by Values; any other brace stays as it is.
std::string FillPlaces(std::string_view Pattern, const std::vector<std::string>& Values);

namespace TranslateDetail {
inline std::string AsText(std::string_view Text) { return std::string(Text); }
inline std::string AsText(const char* Text) { return Text; }
template <std::integral Number> std::string AsText(Number Value) { return std::to_string(Value); }

template <typename... Values> std::string Fill(const char* Translated, const Values&... Filling)
{
    if constexpr (sizeof...(Values) == 0)
        return Translated;
    else
        return FillPlaces(Translated, { AsText(Filling)... });
}
}

// English in the user's language, its places filled.
template <typename... Values> std::string Tr(const char* English, const Values&... Filling)
{
    const MessageCatalogue* catalogue = CurrentCatalogue();
    return TranslateDetail::Fill(catalogue ? catalogue->Find(English) : English, Filling...);
}

// The form for Count of a text whose English forms are Singular and Plural, its places filled;
// Count itself is filled in only where it is also given among Filling.
template <typename... Values>
std::string TrN(const char* Singular, const char* Plural, long long Count, const Values&... Filling)
{
    const MessageCatalogue* catalogue = CurrentCatalogue();
    const auto count = static_cast<unsigned long>(Count < 0 ? -Count : Count);
    const char* form = catalogue ? catalogue->FindPlural(Singular, Plural, count)
                                 : (count == 1 ? Singular : Plural);
    return TranslateDetail::Fill(form, Filling...);
}
