#pragma once

// The language quizpack.exe speaks to the tests: the user's UI language, which a child inherits
// from us. Wine gives a process the UI language of the locale it starts in, so a suite run under
// an English and a Russian locale expects the messages of each.
#include <string>
#include <windows.h>

enum class Language { English, Russian };

inline Language UserLanguage()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? Language::Russian
                                                                     : Language::English;
}

// The English or the Russian text, whichever the user's language is.
inline std::string InUserLanguage(const std::string& English, const std::string& Russian)
{
    return UserLanguage() == Language::Russian ? Russian : English;
}
