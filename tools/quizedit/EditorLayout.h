#pragma once

#include "AnswerLabels.h"
#include "Graphics.h"

// Where the editor's controls stand: the questions on the left, the question being edited beside
// them, the problems under it, and the student's window at its real size on the right, with the
// margin for the mark before it.
namespace EditorLayout {
constexpr int Gap = 8;
constexpr TRect Menu { 0, 0, 0, 24 }; // as wide as the window
constexpr int Top = Menu.Height + Gap;
constexpr TRect Questions { Gap, Top, 110, 300 };
constexpr int FieldsLeft = Questions.Left + Questions.Width + Gap;
constexpr int FieldsWidth = 420;
constexpr TRect QuestionText { FieldsLeft, Top, FieldsWidth, 112 };
constexpr int RadioWidth = 24;
constexpr int AnswerHeight = 26;
constexpr int AnswerPitch = 34;
inline TRect MarkBox(int Index)
{
    return { FieldsLeft, QuestionText.Top + QuestionText.Height + Gap + (Index - 1) * AnswerPitch,
        RadioWidth, AnswerHeight };
}
inline TRect AnswerBox(int Index)
{
    return { FieldsLeft + RadioWidth, MarkBox(Index).Top, FieldsWidth - RadioWidth, AnswerHeight };
}
constexpr int ButtonsTop = Top + 264;
constexpr int ButtonHeight = 28;
constexpr int ButtonCount = 5;
inline TRect ButtonBox(int Index)
{
    const int width = (Questions.Width + Gap + FieldsWidth - (ButtonCount - 1) * 4) / ButtonCount;
    return { Gap + Index * (width + 4), ButtonsTop, width, ButtonHeight };
}
constexpr TRect Problems { Gap, Top + 308, Questions.Width + Gap + FieldsWidth, 138 };
// The student's window: 688 × 446, and the room for the mark to its left.
constexpr int StudentWidth = 688;
constexpr int StudentHeight = 446;
constexpr int MarkMargin = 56;
constexpr TRect Preview { FieldsLeft + FieldsWidth + Gap, Top, MarkMargin + StudentWidth,
    StudentHeight };
constexpr int ClientWidth = Preview.Left + Preview.Width + Gap;
constexpr int ClientHeight = Preview.Top + Preview.Height + Gap;
}
