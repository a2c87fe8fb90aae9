#include "QuestionList.h"

#include "Translate.h"
#include "UnicodeText.h"

namespace {
std::string StartOf(const std::string& Text)
{
    const std::u32string characters = CharactersFromUtf8(Text);
    std::string start;
    for (size_t i = 0; i < characters.size() && i < QuestionListCharacters; ++i)
        AppendUtf8(start, characters[i]);
    if (characters.size() > QuestionListCharacters) {
        start.erase(start.find_last_not_of(' ') + 1);
        start += "…";
    }
    return start;
}

bool IsBlank(const std::string& Text) { return Text.find_first_not_of(' ') == std::string::npos; }
}

std::vector<std::string> QuestionListLines(
    const DocumentQuiz& Quiz, const std::vector<DocumentProblem>& Problems)
{
    std::vector<std::string> lines;
    for (size_t q = 0; q < Quiz.size(); ++q) {
        const int number = static_cast<int>(q) + 1;
        const std::string& text = Quiz[q].Text;
        const std::string start = IsBlank(text) ? Tr("(no text)") : StartOf(text);
        bool problem = false;
        for (const DocumentProblem& found : Problems)
            problem = problem || found.Place.Question == number;
        lines.push_back(
            problem ? Tr("(!) {1}. {2}", number, start) : Tr("{1}. {2}", number, start));
    }
    return lines;
}
