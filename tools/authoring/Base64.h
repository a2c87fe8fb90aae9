#pragma once

#include <string>
#include <string_view>

// Bytes as Base64 (RFC 4648, with padding, no line breaks), as a page's script reads them back.
std::string Base64(std::string_view Bytes);
