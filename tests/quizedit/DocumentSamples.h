#pragma once

#include "QuizDocument.h"
#include "TextLayout.h"
#include "WholeFiles.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// What the editor's tests share: the sample quiz read by the tests' own reading of it, written
// as a plain source and as an Aiken bank, and a fake measurer.

inline std::string SampleText()
{
    return ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test.txt");
}

// The sample's 40 lines taken as blocks of five, each answer behind its one-byte marker.
inline DocumentQuiz SampleQuiz()
{
    const std::vector<std::string> lines = SplitLines(SampleText());
    DocumentQuiz quiz;
    for (size_t q = 0; q < quiz.size(); ++q) {
        quiz[q].Text = lines.at(q * 5);
        for (size_t a = 0; a < 4; ++a) {
            const std::string& line = lines.at(q * 5 + 1 + a);
            quiz[q].Answers[a] = line.substr(1);
            if (line[0] == '+')
                quiz[q].Marked = static_cast<int>(a) + 1;
        }
    }
    return quiz;
}

// The quiz as a plain source: LineEnd after each line, Between the questions.
inline std::string PlainText(
    const DocumentQuiz& Quiz, const std::string& LineEnd = "\n", const std::string& Between = "")
{
    std::string text;
    for (const DocumentQuestion& question : Quiz) {
        if (!text.empty())
            text += Between;
        text += question.Text + LineEnd;
        for (size_t a = 0; a < 4; ++a)
            text += (question.Marked == static_cast<int>(a) + 1 ? "+" : "-") + question.Answers[a]
                + LineEnd;
    }
    return text;
}

// The quiz as a Moodle Aiken bank.
inline std::string AikenText(const DocumentQuiz& Quiz)
{
    std::string text;
    for (const DocumentQuestion& question : Quiz) {
        text += question.Text + "\n";
        for (size_t a = 0; a < 4; ++a)
            text += std::string(1, static_cast<char>('A' + a)) + ". " + question.Answers[a] + "\n";
        text += std::string("ANSWER: ") + static_cast<char>('A' + question.Marked - 1) + "\n\n";
    }
    return text;
}

// What a teacher types before the editor goes: a line end in a question, a changed answer and
// mark, an answer emptied.
inline void TypeChanges(QuizDocument& Document)
{
    Document.SetQuestionText(3, "Кто написал «Евгения Онегина»?\nПодсказка: поэт");
    Document.SetAnswer(3, 2, "Михаил Лермонтов");
    Document.SetMarked(3, 2);
    Document.SetAnswer(8, 4, "");
}

// For gtest's failure messages.
inline void PrintTo(const DocumentQuestion& Question, std::ostream* Out)
{
    *Out << "\"" << Question.Text << "\" marked " << Question.Marked << ":";
    for (const std::string& answer : Question.Answers)
        *Out << " \"" << answer << "\"";
}

// Ten pixels a character in every font, lines 20 pixels apart: the window's question box then
// shows five lines, and a strip 58 characters.
class FakeMeasurer : public ITextMeasurer {
public:
    int TextWidth(const TFont&, const ProgramText& Text) override
    {
        return 10 * static_cast<int>(Text.Size());
    }
    int LineHeight(const TFont&) override { return 20 * SubPixels; }
    int LineSpacing(const TFont&) override { return 20 * SubPixels; }
};
