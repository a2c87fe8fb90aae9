#pragma once

#include "Graphics.h"
#include "QuizConstants.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Where the window's picture stands on a preview page: the room around it holds the heading and
// the mark beside the right answer's strip, so that no pixel of the window itself is changed.
namespace PreviewLayout {
constexpr int MarginLeft = 56;
constexpr int MarginTop = 40;
constexpr int MarginRight = 16;
constexpr int MarginBottom = 18; // with the others, a page a whole number of points high
constexpr int HeadingPixels = 15;
}

// What one page of the teacher's copy holds besides the window's picture: its name, which sorts
// in the order of the pass ("03-question-3"), its heading, and the strip marked (0: none).
struct PreviewPagePlan {
    std::string Name;
    std::string Heading;
    int32_t MarkedStrip = 0;
};

// The eight question pages, the right answer marked, then the three result pages, each headed
// with QuizName and what the page shows.
std::vector<PreviewPagePlan> PlanPreviewPages(
    const std::array<int32_t, QuestionsPerQuiz>& RightAnswers, const std::string& QuizName);

// The mark (PreviewMark.h) beside strip Index, in page pixels.
std::array<TPoint, 3> PreviewMarkCorners(int32_t Index);

// The size of a page around a window picture of Width × Height.
inline int PreviewPageWidth(int Width)
{
    return PreviewLayout::MarginLeft + Width + PreviewLayout::MarginRight;
}
inline int PreviewPageHeight(int Height)
{
    return PreviewLayout::MarginTop + Height + PreviewLayout::MarginBottom;
}
