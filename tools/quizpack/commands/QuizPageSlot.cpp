#include "QuizPageSlot.h"

#include "Base64.h"
#include "EmbeddedQuizPage.h"

#include <span>

namespace {
// The slot as the page without a quiz holds it; the quiz takes its place as the element the
// page's script reads, so that a quiz of no bytes is still a quiz carried.
constexpr std::string_view EmptySlot
    = "<script id=\"quiz-slot\" type=\"application/octet-stream\"></script>";
constexpr std::string_view QuizStart
    = "<script id=\"quiz-file\" type=\"application/octet-stream\">";
constexpr std::string_view QuizEnd = "</script>";
}

std::string_view BuiltQuizPage()
{
    const std::span<const std::byte> page = EmbeddedQuizPage("quiz.html");
    return { reinterpret_cast<const char*>(page.data()), page.size() };
}

std::optional<std::string> PageCarryingQuiz(std::string_view Page, std::string_view Quiz)
{
    const size_t slot = Page.find(EmptySlot);
    if (slot == std::string_view::npos)
        return std::nullopt;
    std::string page(Page.substr(0, slot));
    page += QuizStart;
    page += Base64(Quiz);
    page += QuizEnd;
    page += Page.substr(slot + EmptySlot.size());
    return page;
}
