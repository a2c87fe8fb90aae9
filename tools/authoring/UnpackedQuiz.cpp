/*
 * Refuses damaged packed lines before decoding any, so the error carries the place of the damage
 * itself.
 */
#include "UnpackedQuiz.h"

#include "QuizSource.h"
#include "ToolError.h"

std::string UnpackQuizText(const std::string& FileName, const PackedLines& Packed)
{
    if (Packed.Damage)
        throw ToolError(
            FileName, Packed.Damage->Line, Packed.Damage->Column, Packed.Damage->Message);
    return DecodeQuizLines(Packed.Lines, FileName);
}
