/*
 * Puts a packed quiz into the embedded web page by splicing its Base64 text between the opening
 * and closing tags of one script element, leaving the rest of the page unchanged.
 */
#include "QuizPageSlot.h"

#include "Base64.h"
#include "EmbeddedQuizPage.h"

#include <span>

namespace {
// The slot as the page holds it empty; its script reads the quiz back from there.
constexpr std::string_view EmptySlot
    = "<script id=\"quiz-file\" type=\"application/octet-stream\">";
constexpr std::string_view SlotEnd = "</script>";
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
    const size_t inside = slot + EmptySlot.size();
    // The closing tag must follow at once: a slot that already holds text is refused, not
    // overwritten.
    if (Page.substr(inside, SlotEnd.size()) != SlotEnd)
        return std::nullopt;
    std::string page(Page.substr(0, inside));
    page += Base64(Quiz);
    page += Page.substr(inside);
    return page;
}
