#pragma once

// The user's language for a message of the tool; the English text is the key.
inline const char* Tr(const char* text) { return text; }
