#include "LayoutCheck.h"

#include "LayoutMeasurer.h"

std::vector<QuizProblem> CheckQuizLayout(const std::vector<std::string>& Lines)
{
    const std::unique_ptr<ITextMeasurer> measurer = MakeLayoutMeasurer();
    return CheckQuizLayout(Lines, *measurer);
}
