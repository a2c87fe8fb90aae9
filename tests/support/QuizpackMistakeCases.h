#pragma once

// The usual mistakes of a teacher in the sample quiz, each with the exact message quizpack's
// check gives for it in English and in Russian: one table with a column per front end, run by
// the Linux tool's suite (check in both languages, pack), by quizpack.exe's under Wine, and by
// the editor's (what opening the file tells, the field its problem list shows, and the
// students' test it refuses).

#include <ostream>
#include <string>
#include <vector>

namespace QuizpackMistakes {

struct MistakeCase {
    const char* Name;
    void (*Change)(std::vector<std::string>& Lines); // on the sample's lines
    const char* Where; // "LINE" or "LINE:COLUMN"
    const char* English;
    const char* Russian;
    // The editor's problem list: the field it shows the mistake at (question, answer, character
    // from 0 or -1 for the whole field); question 0 where the document cannot hold the mistake
    // (the file's shape, two marks, a lost marker) and opening the file alone tells it.
    int ListedQuestion = 0;
    int ListedAnswer = 0;
    int ListedCharacter = -1;
    // Measured in the window's fonts: the editor's document tests measure these rows with the
    // Qt backend's measurer, the others with a fake.
    bool Measured = false;
    // quizpack.exe's own words, only where they differ from the Linux tool's.
    const char* WindowsEnglish = nullptr;
    const char* WindowsRussian = nullptr;
};

inline void PrintTo(const MistakeCase& Row, std::ostream* Out) { *Out << Row.Name; }

inline const std::string TooLongAnswer
    = "+Глаголом, то есть частью речи, которая обозначает действие или состояние предмета";

inline std::vector<MistakeCase> MistakeCases()
{
    return {
        { "NoMark", [](auto& L) { L[11] = "-Александр Пушкин"; }, "11",
            "no answer of question 3 is marked \"+\": the program scores it against the mark of "
            "question 2, answer 3",
            "ни один ответ вопроса 3 не отмечен «+»: программа будет проверять его по отметке "
            "вопроса 2, ответ 3",
            3, 0, -1 },
        { "NoMarkFromTheStart", [](auto& L) { L[2] = "-56"; }, "1",
            "no answer of question 1 is marked \"+\", nor of any question before it: no answer to "
            "it scores",
            "ни один ответ вопроса 1 не отмечен «+», как и в вопросах перед ним: за этот вопрос "
            "нельзя получить балл",
            1, 0, -1 },
        { "TwoMarks", [](auto& L) { L[6] = "+Дунай"; }, "7",
            "question 2 marks answers 1 and 3 with \"+\"; only the last, answer 3, counts",
            "в вопросе 2 знаком «+» отмечены ответы 1 и 3; засчитывается только последний, ответ "
            "3" },
        { "EmptyAnswer", [](auto& L) { L[9] = "-"; }, "10", "answer 4 of question 2 is empty",
            "ответ 4 вопроса 2 пустой", 2, 4, -1 },
        { "MissingMarker", [](auto& L) { L[7] = "Днепр"; }, "8:1",
            "answer 2 of question 2 begins with \"Д\", which the program takes as its marker (a "
            "wrong answer) and does not show; begin the line with \"-\", or \"+\" for the right "
            "answer",
            "ответ 2 вопроса 2 начинается с «Д»: программа примет этот символ за пометку "
            "(неверный ответ) и не покажет его; начните строку с «-», а правильный ответ — с "
            "«+»" },
        { "SpaceAfterTheMark", [](auto& L) { L[2] = "+ 56"; }, "3:2",
            "warning: answer 2 of question 1 has a space after its \"+\", and the strip shows the "
            "answer indented; write the answer right after the mark",
            "предупреждение: в ответе 2 вопроса 1 после «+» стоит пробел, и на полосе ответ "
            "будет сдвинут вправо; пишите ответ сразу после знака",
            1, 2, 0 },
        { "Ampersand", [](auto& L) { L[5] = "Какая река самая длинная в &Европе?"; }, "6:28",
            "warning: the \"&\" in question 2 is not shown and underlines the \"Е\" after it; "
            "write \"&&\" to show \"&\"",
            "предупреждение: знак «&» в вопросе 2 не виден на экране и подчёркивает стоящий за "
            "ним символ «Е»; чтобы показать «&», напишите «&&»",
            2, 0, 27 },
        { "AnswerTooWide", [](auto& L) { L[36] = TooLongAnswer; }, "37",
            "warning: answer 1 of question 8 is about 28 characters too long for its strip: the "
            "end is cut off",
            "предупреждение: ответ 1 вопроса 8 примерно на 28 символов длиннее своей полосы: "
            "конец не виден",
            8, 1, -1, true,
            // Measured by GDI in the fonts the Windows window draws with: a character more than
            // Qt finds on Linux.
            "warning: answer 1 of question 8 is about 29 characters too long for its strip: the "
            "end is cut off",
            "предупреждение: ответ 1 вопроса 8 примерно на 29 символов длиннее своей полосы: "
            "конец не виден" },
        { "QuestionTooTall",
            [](auto& L) {
                for (int i = 0; i < 3; ++i)
                    L[30] += " Какой газ растения поглощают из воздуха при фотосинтезе?";
            },
            "31",
            "warning: question 7 needs 5 lines, and its box shows 3: the text is cut off at the "
            "top and the bottom",
            "предупреждение: вопрос 7 занимает 5 строк, а в поле вопроса видно только 3: текст "
            "обрезан сверху и снизу",
            7, 0, -1, true },
        { "Tab", [](auto& L) { L[1] = "-5\t4"; }, "2:3",
            "a tab cannot be stored in a quiz file; write spaces instead",
            "знак табуляции нельзя сохранить в файле теста; поставьте вместо него пробелы", 1, 1,
            1 },
        { "CharacterOutsideTheCodePage", [](auto& L) { L[1] = "-54 ✓"; }, "2:5",
            "\"✓\" (U+2713) has no place in Windows-1251, the code page of quiz files",
            "символа «✓» (U+2713) нет в кодировке Windows-1251, в которой хранятся тесты", 1, 1,
            3 },
        { "BlankLineInsideAQuestion", [](auto& L) { L[7] = ""; }, "8",
            "a blank line inside question 2, where its answer 2 should be: blank lines may stand "
            "only between questions",
            "пустая строка внутри вопроса 2, на месте ответа 2: пустые строки можно оставлять "
            "только между вопросами" },
        { "ThirtyNineLines", [](auto& L) { L.pop_back(); }, "40",
            "the file ends inside question 8, after 4 lines of its 5 (a question line and 4 "
            "answer lines)",
            "файл обрывается на вопросе 8: в нём 4 строки из 5 (строка вопроса и 4 строки "
            "ответов)" },
        { "SevenQuestions", [](auto& L) { L.resize(35); }, "36",
            "the file ends after 7 questions; a quiz has 8, each a question line and 4 answer "
            "lines",
            "в файле только 7 вопросов, а в тесте их 8: в каждом строка вопроса и 4 строки "
            "ответов" },
        { "ANinthQuestion",
            [](auto& L) {
                L.insert(L.end(), { "Девятый вопрос?", "+да", "-нет" });
            },
            "41", "text after the eighth question, which the program would never read",
            "текст после восьмого вопроса: программа его никогда не прочтёт" },
    };
}

}
