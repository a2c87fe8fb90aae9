#pragma once

#include <cstddef>
#include <string_view>

// How much of Text, UTF-8 written so far for a console, is ready to be shown: up to its last line
// end, or, once it holds Limit bytes or more without one, up to the end of its last whole
// character. The rest waits for more, so that no message is shown cut and no letter split.
size_t Utf8ReadyToShow(std::string_view Text, size_t Limit);
