/*
 * Reads the quiz's lines as the program would and reports what would surprise the teacher. The
 * length of the file is looked at first, then each question's block in turn: its text, its
 * answers, and the marks found among them. The last mark seen is carried from question to
 * question, so the blocks must be visited in order. The findings are gathered as they turn up and
 * sorted at the end.
 */
#include "QuizCheck.h"

#include "QuizConstants.h"
#include "Utf8Text.h"
#include "Windows1251.h"

#include <algorithm>

namespace {
// A block is the question's line followed by its answers, five lines with four answers; eight such
// blocks make the 40 lines of a quiz.
constexpr int BlockLines = 1 + AnswersPerQuestion;
constexpr int QuizLines = QuestionsPerQuiz * BlockLines;

std::string Quoted(std::string_view Text)
{
    // Appended piece by piece: GCC 12 warns falsely about "\"" + text (its bug 105329).
    std::string quoted(1, '"');
    quoted += ShownText(Text);
    quoted += '"';
    return quoted;
}

// Joins numbers as in a sentence: 1, 3 and 4 become "1, 3 and 4", and 2 and 4 become "2 and 4".
std::string ListOf(const std::vector<int>& Numbers)
{
    std::string list;
    for (size_t i = 0; i < Numbers.size(); ++i) {
        if (i > 0)
            list += i + 1 == Numbers.size() ? " and " : ", ";
        list += std::to_string(Numbers[i]);
    }
    return list;
}

// A lone "&" is a prefix: not shown, and the next character comes underlined; "&&" shows one.
void CheckAmpersands(std::vector<QuizProblem>& Problems, int Line, const std::string& Text,
    size_t From, const std::string& Where)
{
    // From lets an answer's marker be passed over; columns are still counted from the start of the
    // line, beginning at 1.
    for (size_t i = From; i < Text.size(); ++i) {
        if (Text[i] != '&')
            continue;
        const int column = static_cast<int>(i) + 1;
        if (i + 1 == Text.size()) {
            Problems.push_back({ Line, column,
                "the \"&\" at the end of " + Where + " is not shown; write \"&&\" to show \"&\"" });
        } else if (Text[i + 1] == '&') {
            // Steps over the second half of the pair, so that it is not taken for a lone one. In
            // "&&&x" the first two make a pair and the third is reported, at column 3.
            ++i;
        } else {
            Problems.push_back({ Line, column,
                "the \"&\" in " + Where + " is not shown and underlines the "
                    + Quoted(Text.substr(i + 1, 1)) + " after it; write \"&&\" to show \"&\"" });
        }
    }
}
}

std::string ShownText(std::string_view Text)
{
    std::string shown;
    for (const char byte : Text) {
        // A byte to which the code page gives no character is shown as the replacement character,
        // so the message stays valid UTF-8.
        const auto character = Windows1251::Decode(static_cast<unsigned char>(byte));
        AppendUtf8(shown, character.value_or(U'\uFFFD'));
    }
    return shown;
}

std::vector<QuizProblem> CheckQuizLines(const std::vector<std::string>& Lines)
{
    std::vector<QuizProblem> problems;
    const auto lineCount = static_cast<int>(Lines.size());
    if (lineCount < QuizLines)
        problems.push_back({ lineCount + 1, 0,
            "the file has only " + std::to_string(lineCount) + " lines; the program reads "
                + std::to_string(QuizLines) + " and takes the missing ones as empty" });
    // std::min keeps the start within the vector when the file is short. Empty lines at the end
    // alone are not reported, but once text follows, the number given covers every line past the
    // last one read, empty ones too.
    const auto after = std::find_if(Lines.begin() + std::min(lineCount, QuizLines), Lines.end(),
        [](const std::string& Line) { return !Line.empty(); });
    if (after != Lines.end())
        problems.push_back({ QuizLines + 1, 0,
            "the file goes on for " + std::to_string(lineCount - QuizLines)
                + (lineCount - QuizLines == 1 ? " line" : " lines") + " after line "
                + std::to_string(QuizLines) + ", which the program never reads" });

    // The mark the program scores against carries over from the last question that had one.
    int markQuestion = 0;
    // Answers count from 1, so 0 means that no question so far had a mark.
    int mark = 0;
    for (int q = 1; q <= QuestionsPerQuiz; ++q) {
        const int questionLine = (q - 1) * BlockLines + 1;
        const auto present = [&](int Line) { return Line <= lineCount; };
        // A missing line reads as empty, as the program takes it. The empty string is static
        // because a reference to it is returned.
        const auto text = [&](int Line) -> const std::string& {
            static const std::string empty;
            return present(Line) ? Lines[size_t(Line - 1)] : empty;
        };
        const std::string question = "question " + std::to_string(q);
        if (present(questionLine)) {
            if (text(questionLine).empty())
                problems.push_back({ questionLine, 0, question + " has no text" });
            CheckAmpersands(problems, questionLine, text(questionLine), 0, question);
        }

        std::vector<int> marks;
        for (int a = 1; a <= AnswersPerQuestion; ++a) {
            const int line = questionLine + a;
            const std::string& answerLine = text(line);
            if (!answerLine.empty() && answerLine[0] == '+')
                marks.push_back(a);
            // A missing line gets no complaint of its own, since the one about the short file
            // covers it. Its question is still checked for a mark below.
            if (!present(line))
                continue;
            const std::string answer = "answer " + std::to_string(a) + " of " + question;
            if (!answerLine.empty() && answerLine[0] != '+' && answerLine[0] != '-')
                problems.push_back({ line, 1,
                    answer + " begins with " + Quoted(answerLine.substr(0, 1))
                        + ", which the program takes as its marker (a wrong answer) and does not "
                          "show; begin the line with \"-\", or \"+\" for the right answer" });
            // A line with only its marker has length 1 and counts as empty too.
            if (answerLine.size() <= 1)
                problems.push_back({ line, 0, answer + " is empty" });
            CheckAmpersands(problems, line, answerLine, 1, answer);
        }

        // If question 2 marks answer 3 and question 3 marks none, question 3 is scored against
        // answer 3, and markQuestion lets the message say where that came from.
        if (marks.empty()) {
            if (mark != 0)
                problems.push_back({ questionLine, 0,
                    "no answer of " + question
                        + " is marked \"+\": the program scores it against the mark of question "
                        + std::to_string(markQuestion) + ", answer " + std::to_string(mark) });
            else
                problems.push_back({ questionLine, 0,
                    "no answer of " + question
                        + " is marked \"+\", nor of any question before it: no answer to it "
                          "scores" });
        } else {
            // With "+" on answers 1 and 3 the problem is placed on the line of answer 1, and 3 is
            // what carries on to later questions.
            if (marks.size() > 1)
                problems.push_back({ questionLine + marks.front(), 0,
                    question + " marks answers " + ListOf(marks)
                        + " with \"+\"; only the last, answer " + std::to_string(marks.back())
                        + ", counts" });
            markQuestion = q;
            mark = marks.back();
        }
    }
    // Sorting is needed because a question without a mark is reported on its own line after its
    // answers were checked. The stable sort leaves problems that compare equal in the order they
    // were found.
    std::stable_sort(problems.begin(), problems.end());
    return problems;
}
