/*
 * Holds the one catalogue that Tr and TrN look up, and fills the numbered places of a text in a
 * single pass.
 */
#include "Translate.h"

namespace {
std::unique_ptr<MessageCatalogue>& Current()
{
    static std::unique_ptr<MessageCatalogue> catalogue;
    return catalogue;
}
}

// The catalogue held before is destroyed here, so a pointer CurrentCatalogue gave earlier must not
// be used afterwards.
void UseCatalogue(std::unique_ptr<MessageCatalogue> Catalogue) { Current() = std::move(Catalogue); }

const MessageCatalogue* CurrentCatalogue() { return Current().get(); }

std::string FillPlaces(std::string_view Pattern, const std::vector<std::string>& Values)
{
    std::string text;
    text.reserve(Pattern.size());
    // Filled values are not scanned again, so a "{2}" inside one stays; so does a place with no
    // value.
    for (size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern[i] == '{' && i + 2 < Pattern.size() && Pattern[i + 2] == '}'
            && Pattern[i + 1] >= '1' && Pattern[i + 1] <= '9') {
            const auto index = static_cast<size_t>(Pattern[i + 1] - '1');
            if (index < Values.size()) {
                text += Values[index];
                i += 2;
                continue;
            }
        }
        text += Pattern[i];
    }
    return text;
}
