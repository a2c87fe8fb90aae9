#pragma once

// The application object's two text rules as one table each, run by the neutral suite (on the
// fake backend's lower-casing) and by the Qt backend's (on its own), so that a backend that
// lowers differently shows up against the same rows.

#include <ostream>
#include <string>
#include <vector>

namespace ApplicationRules {

// The title made from the program file's name: up to its first full stop, lower case after the
// first character. Title is UTF-8.
struct TitleCase {
    const char* Name;
    const char* ProgramPath;
    const char* Title;
};

inline void PrintTo(const TitleCase& Row, std::ostream* Out) { *Out << Row.Name; }

inline std::vector<TitleCase> TitleCases()
{
    return {
        { "UpperCaseExe", "QUIZ.EXE", "Quiz" },
        { "FirstFullStopCuts", "MATH.TEST.EXE", "Math" },
        { "UnixPath", "/usr/bin/quiz", "quiz" },
        { "WindowsPath", "C:\\Prog\\QUIZ.EXE", "Quiz" },
        { "BackslashAfterSlash", "/home/pupil/C:\\Tests\\EXAM.EXE", "Exam" },
        { "FullStopInFolderOnly", "/opt/quiz.d/QUIZ", "Quiz" },
        { "NoFullStop", "README", "Readme" },
        { "FirstCharacterKept", "qUIZ", "quiz" },
        { "OneCharacter", "Q.EXE", "Q" },
        { "LeadingFullStop", "/usr/bin/.QUIZ", "" },
        { "TrailingSeparator", "C:\\Tests\\", "" },
        { "CyrillicUpperCase", "/srv/ТЕСТ.EXE", "Тест" },
        { "CyrillicYo", "ЁЖИК", "Ёжик" },
        { "OneCyrillicLetter", "Ж", "Ж" },
    };
}

// The error report's full stop: added only after a character that sorts above ".".
struct FullStopCase {
    const char* Name;
    std::string Message;
    std::string Shown;
};

inline void PrintTo(const FullStopCase& Row, std::ostream* Out) { *Out << Row.Name; }

inline std::vector<FullStopCase> FullStopCases()
{
    return {
        { "Letter", "File not found", "File not found." },
        { "Digit", "I/O error 104", "I/O error 104." },
        { "FullStop", "Done.", "Done." },
        { "Space", "Trailing ", "Trailing " },
        { "Exclamation", "Stop!", "Stop!" },
        { "Parenthesis", "(see above)", "(see above)" },
        { "Comma", "and,", "and," },
        { "Hyphen", "half-", "half-" },
        { "Empty", "", "" },
        { "SlashJustAbove", "path/", "path/." },
        { "HighWindows1251Byte", "\xD2\xE5\xF1\xF2", "\xD2\xE5\xF1\xF2." },
        { "HighestByte", "\xFF", "\xFF." },
    };
}

}
