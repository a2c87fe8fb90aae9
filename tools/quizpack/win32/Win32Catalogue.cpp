#include "EmbeddedCatalogue.h"

#include "MoCatalogue.h"

#include <windows.h>

namespace {
// The catalogues built in, by the primary language of GetUserDefaultUILanguage.
struct BuiltInCatalogue {
    WORD Language;
    const wchar_t* Resource;
    int (*PluralForm)(unsigned long);
};
constexpr BuiltInCatalogue BuiltIn[] = {
    { LANG_RUSSIAN, L"QUIZPACK_RU", RussianPluralForm },
};

std::string ResourceBytes(const wchar_t* Name)
{
    HRSRC found = FindResourceW(nullptr, Name, RT_RCDATA);
    if (found == nullptr)
        return {};
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr)
        return {};
    return std::string(static_cast<const char*>(data), SizeofResource(nullptr, found));
}
}

void StartEmbeddedCatalogue()
{
    const WORD language = PRIMARYLANGID(GetUserDefaultUILanguage());
    for (const BuiltInCatalogue& entry : BuiltIn) {
        if (entry.Language != language)
            continue;
        auto catalogue
            = std::make_unique<MoCatalogue>(ResourceBytes(entry.Resource), entry.PluralForm);
        if (!catalogue->Empty())
            UseCatalogue(std::move(catalogue));
        return;
    }
}
