#include "DeliveryLine.h"

#include "TLabel.h"

namespace {
// Результат сохранён на этом компьютере и будет передан учителю позже.
constexpr const char* PendingLine
    = "\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2 \xF1\xEE\xF5\xF0\xE0\xED\xB8\xED \xED\xE0 \xFD\xF2"
      "\xEE\xEC \xEA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0\xE5 \xE8 \xE1\xF3\xE4\xE5\xF2 \xEF\xE5\xF0"
      "\xE5\xE4\xE0\xED \xF3\xF7\xE8\xF2\xE5\xEB\xFE \xEF\xEE\xE7\xE6\xE5.";
// Настройки результатов неисправны: результат сохранён на этом компьютере.
constexpr const char* SettingsLine
    = "\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8 \xF0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2\xEE\xE2 \xED"
      "\xE5\xE8\xF1\xEF\xF0\xE0\xE2\xED\xFB: \xF0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2 \xF1\xEE\xF5"
      "\xF0\xE0\xED\xB8\xED \xED\xE0 \xFD\xF2\xEE\xEC \xEA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0\xE5.";
// Результат не удалось сохранить: сообщите об этом учителю.
constexpr const char* LostLine
    = "\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2 \xED\xE5 \xF3\xE4\xE0\xEB\xEE\xF1\xFC \xF1\xEE\xF5"
      "\xF0\xE0\xED\xE8\xF2\xFC: \xF1\xEE\xEE\xE1\xF9\xE8\xF2\xE5 \xEE\xE1 \xFD\xF2\xEE\xEC \xF3"
      "\xF7\xE8\xF2\xE5\xEB\xFE.";

// The foot of the client area right of the credit line, below the face's lowest pixels.
constexpr TRect LineBox { 124, 432, 556, 13 };
}

ProgramText DeliveryLine(const AttemptPostResult& Result, bool SettingsUsable)
{
    switch (Result.Outcome) {
    case AttemptPostOutcome::Delivered:
        return {};
    case AttemptPostOutcome::Pending:
        return ProgramText(SettingsUsable ? PendingLine : SettingsLine);
    case AttemptPostOutcome::Lost:
        break;
    }
    return ProgramText(LostLine);
}

void ShowDeliveryLine(TForm& Window, const ProgramText& Line)
{
    auto* label = new TLabel(&Window);
    SetParent(*label, Window);
    label->SetAutoSize(false);
    label->SetTransparent(true);
    label->SetAlignment(taRightJustify);
    label->SetBounds(LineBox.Left, LineBox.Top, LineBox.Width, LineBox.Height);
    label->SetCaption(Line);
}
