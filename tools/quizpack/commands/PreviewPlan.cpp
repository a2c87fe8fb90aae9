#include "PreviewPlan.h"

#include "PreviewMark.h"
#include "Translate.h"

namespace {
std::string TwoDigits(size_t Number)
{
    std::string digits = std::to_string(Number);
    if (digits.size() < 2)
        digits.insert(digits.begin(), '0');
    return digits;
}
}

std::vector<PreviewPagePlan> PlanPreviewPages(
    const std::array<int32_t, QuestionsPerQuiz>& RightAnswers, const std::string& QuizName)
{
    std::vector<PreviewPagePlan> pages;
    for (size_t q = 0; q < RightAnswers.size(); ++q)
        pages.push_back({ TwoDigits(pages.size() + 1) + "-question-" + std::to_string(q + 1),
            Tr("{1}: question {2} of {3}; the marked answer is the one counted right", QuizName,
                q + 1, RightAnswers.size()),
            RightAnswers[q] });
    const std::array<const char*, 3> names { "excellent", "good", "poor" };
    const std::array<std::string, 3> headings { Tr("{1}: the end, with 7 or 8 answers right",
                                                    QuizName),
        Tr("{1}: the end, with 5 or 6 answers right", QuizName),
        Tr("{1}: the end, with 0 to 4 answers right", QuizName) };
    for (size_t r = 0; r < names.size(); ++r)
        pages.push_back({ TwoDigits(pages.size() + 1) + "-result-" + names[r], headings[r], 0 });
    return pages;
}

std::array<TPoint, 3> PreviewMarkCorners(int32_t Index)
{
    return PreviewMark::Corners(Index, PreviewLayout::MarginLeft, PreviewLayout::MarginTop);
}
