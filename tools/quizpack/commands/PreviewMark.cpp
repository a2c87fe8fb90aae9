#include "PreviewMark.h"

#include "AnswerLabels.h"

namespace {
// The arrow's size, and the room between its tip and the picture.
constexpr int Gap = 10;
constexpr int Length = 26;
constexpr int HalfHeight = 14;
}

std::array<TPoint, 3> PreviewMark::Corners(int32_t Index, int Left, int Top, int Scale)
{
    const int middle = Top + (AnswerLabelTop(Index) + AnswerLabelHeight / 2) * Scale / 100;
    const int tip = Left - Gap;
    return { { { tip, middle }, { tip - Length, middle - HalfHeight },
        { tip - Length, middle + HalfHeight } } };
}
