/*
 * Checks quiz lines against the way the program reads them: eight blocks of a question line and
 * four answer lines, with the first character of each answer taken as its marker. CheckQuizLines
 * first judges the number of lines if asked to, then walks the questions in order, since a
 * question without a "+" depends on the mark of an earlier one. Each text also goes through
 * CheckAmpersands. Problems carry quiz line numbers and byte columns, both from 1, and are sorted
 * at the end.
 */
#include "QuizCheck.h"

#include "QuizConstants.h"
#include "QuotedText.h"
#include "Translate.h"
#include "UnicodeText.h"
#include "Windows1251.h"

#include <algorithm>

namespace {
std::string ListOf(const std::vector<int>& Numbers)
{
    std::string list;
    for (size_t i = 0; i < Numbers.size(); ++i) {
        if (i > 0)
            // TRANSLATORS: between the last two numbers of a list, as in "1, 2 and 4".
            list += i + 1 == Numbers.size() ? Tr(" and ") : ", ";
        list += std::to_string(Numbers[i]);
    }
    return list;
}

// A lone "&" is a prefix: not shown, and the next character comes underlined; "&&" shows one.
// Answer is 0 for the question line itself.
void CheckAmpersands(
    std::vector<QuizProblem>& Problems, int Line, const std::string& Text, int Question, int Answer)
{
    // An answer is searched from its second character, because the first is the marker and is not
    // shown. An "&" standing there is reported by CheckQuizLines as a wrong marker instead.
    for (size_t i = Answer == 0 ? 0 : 1; i < Text.size(); ++i) {
        if (Text[i] != '&')
            continue;
        const int column = static_cast<int>(i) + 1;
        if (i + 1 == Text.size()) {
            Problems.push_back({ Line, column,
                Answer == 0
                    ? Tr("the \"&\" at the end of question {1} is not shown; write \"&&\" to show "
                         "\"&\"",
                        Question)
                    : Tr("the \"&\" at the end of answer {1} of question {2} is not shown; write "
                         "\"&&\" to show \"&\"",
                        Answer, Question),
                ProblemKind::Looks });
        } else if (Text[i + 1] == '&') {
            // Steps over the second "&" of the pair, so that it is not taken for a prefix itself.
            // In "a&&&b" the pair at columns 2 and 3 passes and the "&" at column 4 is reported
            // for the "b".
            ++i;
        } else {
            const std::string next = Quoted(ShownText(Text.substr(i + 1, 1)));
            Problems.push_back({ Line, column,
                Answer == 0 ? Tr("the \"&\" in question {1} is not shown and underlines the {2} "
                                 "after it; write \"&&\" to show \"&\"",
                    Question, next)
                            : Tr("the \"&\" in answer {1} of question {2} is not shown and "
                                 "underlines the {3} after it; write \"&&\" to show \"&\"",
                                Answer, Question, next),
                ProblemKind::Looks });
        }
    }
}
}

std::string ShownText(std::string_view Text)
{
    std::string shown;
    for (const char byte : Text) {
        const auto character = Windows1251::Decode(static_cast<unsigned char>(byte));
        AppendUtf8(shown, character.value_or(U'\uFFFD'));
    }
    return shown;
}

std::vector<QuizProblem> CheckQuizLines(const std::vector<std::string>& Lines, bool CountLines)
{
    std::vector<QuizProblem> problems;
    const auto lineCount = static_cast<int>(Lines.size());
    if (CountLines && lineCount < QuizLines)
        problems.push_back({ lineCount + 1, 0,
            TrN("the file has only {1} line; the program reads 40 and takes the missing ones as "
                "empty",
                "the file has only {1} lines; the program reads 40 and takes the missing ones as "
                "empty",
                lineCount, lineCount) });
    const auto after = std::find_if(Lines.begin() + std::min(lineCount, QuizLines), Lines.end(),
        [](const std::string& Line) { return !Line.empty(); });
    if (CountLines && after != Lines.end())
        problems.push_back({ QuizLines + 1, 0,
            TrN("the file goes on for {1} line after line 40, which the program never reads",
                "the file goes on for {1} lines after line 40, which the program never reads",
                lineCount - QuizLines, lineCount - QuizLines) });

    // The mark the program scores against carries over from the last question that had one.
    int markQuestion = 0;
    int mark = 0;
    for (int q = 1; q <= QuestionsPerQuiz; ++q) {
        const int questionLine = (q - 1) * BlockLines + 1;
        const auto present = [&](int Line) { return Line <= lineCount; };
        // Returns a reference, so a line the file lacks needs a string that outlives the call; the
        // static one serves for all of them.
        const auto text = [&](int Line) -> const std::string& {
            static const std::string empty;
            return present(Line) ? Lines[size_t(Line - 1)] : empty;
        };
        // Without CountLines the check stops at the first question that is not there. With it, the
        // loop goes on, and a missing question is still told to score against an earlier mark,
        // because its answers read as empty and hold no "+".
        if (!present(questionLine) && !CountLines)
            break;
        if (present(questionLine)) {
            if (text(questionLine).find_first_not_of(' ') == std::string::npos)
                problems.push_back({ questionLine, 0, Tr("question {1} has no text", q) });
            CheckAmpersands(problems, questionLine, text(questionLine), q, 0);
        }

        std::vector<int> marks;
        for (int a = 1; a <= AnswersPerQuestion; ++a) {
            const int line = questionLine + a;
            const std::string& answerLine = text(line);
            if (!answerLine.empty() && answerLine[0] == '+')
                marks.push_back(a);
            if (!present(line))
                continue;
            const bool marked
                = !answerLine.empty() && (answerLine[0] == '+' || answerLine[0] == '-');
            if (!answerLine.empty() && !marked)
                problems.push_back({ line, 1,
                    Tr("answer {1} of question {2} begins with {3}, which the program takes as its "
                       "marker (a wrong answer) and does not show; begin the line with \"-\", or "
                       "\"+\" for the right answer",
                        a, q, Quoted(ShownText(answerLine.substr(0, 1)))) });
            // A search from position 1 also finds nothing in a line of no or one character, so "",
            // "+" and "-  " all count as empty. The branch below can therefore read answerLine[1],
            // as the line has at least two characters.
            if (answerLine.find_first_not_of(' ', 1) == std::string::npos)
                problems.push_back({ line, 0, Tr("answer {1} of question {2} is empty", a, q) });
            else if (marked && answerLine[1] == ' ')
                problems.push_back({ line, 2,
                    Tr("answer {1} of question {2} has a space after its {3}, and the strip "
                       "shows the answer indented; write the answer right after the mark",
                        a, q, Quoted(answerLine.substr(0, 1))),
                    ProblemKind::Looks });
            CheckAmpersands(problems, line, answerLine, q, a);
        }

        if (marks.empty()) {
            // If question 1 marks answer 3 and questions 2 and 3 mark none, both messages name
            // question 1, answer 3, since markQuestion and mark change only at a question that has
            // a "+".
            if (mark != 0)
                problems.push_back({ questionLine, 0,
                    Tr("no answer of question {1} is marked \"+\": the program scores it against "
                       "the mark of question {2}, answer {3}",
                        q, markQuestion, mark) });
            else
                problems.push_back({ questionLine, 0,
                    Tr("no answer of question {1} is marked \"+\", nor of any question before it: "
                       "no answer to it scores",
                        q) });
        } else {
            if (marks.size() > 1)
                problems.push_back({ questionLine + marks.front(), 0,
                    Tr("question {1} marks answers {2} with \"+\"; only the last, answer {3}, "
                       "counts",
                        q, ListOf(marks), marks.back()) });
            markQuestion = q;
            mark = marks.back();
        }
    }
    // The problem of a missing "+" belongs to the question line but is found after those of its
    // answers, so the list is not yet in order here. Being stable, the sort keeps problems of the
    // same line and column in the order found.
    std::stable_sort(problems.begin(), problems.end());
    return problems;
}
