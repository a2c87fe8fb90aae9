#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Pattern with "%1" to "%9" replaced by the values in one pass, so that a translation may put
// them in any order and a value that holds "%2" stays as it is.
inline std::string Filled(std::string_view Pattern, std::initializer_list<std::string_view> Values)
{
    std::string text;
    for (size_t i = 0; i < Pattern.size(); ++i) {
        const char next = i + 1 < Pattern.size() ? Pattern[i + 1] : '\0';
        const size_t index = static_cast<size_t>(next - '1');
        if (Pattern[i] == '%' && next >= '1' && next <= '9' && index < Values.size()) {
            text += *(Values.begin() + index);
            ++i;
        } else {
            text += Pattern[i];
        }
    }
    return text;
}
