#include "GettextCatalogue.h"

#include "Translate.h"

#include <clocale>
#include <filesystem>
#include <libintl.h>
#include <system_error>

namespace {
constexpr const char* Domain = "quizpack";

class GettextCatalogue : public MessageCatalogue {
public:
    const char* Find(const char* English) const override { return ::dgettext(Domain, English); }
    const char* FindPlural(
        const char* Singular, const char* Plural, unsigned long Count) const override
    {
        return ::dngettext(Domain, Singular, Plural, Count);
    }
};

std::filesystem::path CatalogueFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "/usr/share/locale";
    const std::filesystem::path folder = program.parent_path();
    if (std::filesystem::is_directory(folder / "locale", error))
        return folder / "locale";
    return folder.parent_path() / "share" / "locale";
}
}

void StartGettext()
{
    std::setlocale(LC_ALL, "");
    ::bindtextdomain(Domain, CatalogueFolder().c_str());
    // File names and quiz texts pass through as UTF-8, so the messages must be UTF-8 too.
    ::bind_textdomain_codeset(Domain, "UTF-8");
    ::textdomain(Domain);
    UseCatalogue(std::make_unique<GettextCatalogue>());
}
