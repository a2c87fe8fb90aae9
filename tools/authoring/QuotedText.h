#pragma once

#include "Translate.h"

#include <string>
#include <string_view>

// UTF-8 text in the quotation marks of the user's language, for naming it in a message.
inline std::string Quoted(std::string_view Text)
{
    // TRANSLATORS: quotation marks around a piece of the quiz named in a message.
    return Tr("\"{1}\"", Text);
}
