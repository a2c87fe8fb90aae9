#pragma once

#include "AnswerLabels.h"
#include "Graphics.h"

// Where the editor's controls stand: the questions on the left, the question being edited beside
// them, the problems under it, and the student's window at its real size on the right, with the
// margin for the mark before it.
namespace EditorLayout {
constexpr int Gap = 8;
// The menu bar is the window's, above the client area: the controls start at its top.
constexpr int Top = Gap;
// Wide enough for the start of each question's text.
constexpr TRect Questions { Gap, Top, 170, 256 }; // down to the buttons
constexpr int FieldsLeft = Questions.Left + Questions.Width + Gap;
constexpr int FieldsWidth = 310;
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
// The students' test and Try; New, Open and Save are the menu's, with their shortcuts. The
// editor as a whole fits a screen 1280 pixels wide.
constexpr int ButtonWidths[] = { 196, 96 };
constexpr int ButtonSpacing = 4;
inline TRect ButtonBox(int Index)
{
    int left = Gap;
    for (int i = 0; i < Index; ++i)
        left += ButtonWidths[i] + ButtonSpacing;
    return { left, ButtonsTop, ButtonWidths[Index], ButtonHeight };
}
constexpr TRect Problems { Gap, Top + 308, Questions.Width + Gap + FieldsWidth, 138 };
// The student's window: 688 × 446, and the room for the mark to its left.
constexpr int StudentWidth = 688;
constexpr int StudentHeight = 446;
constexpr int MarkMargin = 56;
constexpr TRect Preview { FieldsLeft + FieldsWidth + Gap, Top, MarkMargin + StudentWidth,
    StudentHeight };
constexpr int ClientWidth = Preview.Left + Preview.Width + Gap;
// What a window's frame and caption bar take of the screen, about.
constexpr int FrameWidth = 16;
// The note under a preview scaled down.
constexpr int NoteHeight = 16;
// The least the student's window is scaled down to, in percent.
constexpr int LeastScale = 25;
constexpr int ClientHeight = Preview.Top + Preview.Height + Gap;
}
