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
// A field's label, one line above it (or below the marks), which a screen reader reads as the
// field's name too.
constexpr int LabelHeight = 16;
constexpr int LabelSpacing = 2;
constexpr TRect QuestionLabel { FieldsLeft, Top, FieldsWidth, LabelHeight };
constexpr TRect QuestionText { FieldsLeft, Top + LabelHeight + LabelSpacing, FieldsWidth, 80 };
constexpr int RadioWidth = 24;
constexpr int AnswerHeight = 26;
constexpr int AnswerPitch = 30;
constexpr TRect AnswersLabel { FieldsLeft + RadioWidth,
    QuestionText.Top + QuestionText.Height + Gap, FieldsWidth - RadioWidth, LabelHeight };
inline TRect MarkBox(int Index)
{
    return { FieldsLeft, AnswersLabel.Top + LabelHeight + LabelSpacing + (Index - 1) * AnswerPitch,
        RadioWidth, AnswerHeight };
}
// Under the column of marks, which choose the right answer.
inline TRect CorrectLabel()
{
    return { FieldsLeft, MarkBox(4).Top + AnswerHeight + LabelSpacing, FieldsWidth, LabelHeight };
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
constexpr TRect ProblemsLabel { Gap, Top + 308, Questions.Width + Gap + FieldsWidth, LabelHeight };
constexpr TRect Problems { Gap, ProblemsLabel.Top + LabelHeight + LabelSpacing, ProblemsLabel.Width,
    138 - LabelHeight - LabelSpacing };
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
