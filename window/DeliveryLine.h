#pragma once

#include "AttemptPost.h"
#include "ProgramText.h"
#include "TForm.h"

// The one line under the face that tells the student where the attempt went when it did not
// reach the teacher's folder; empty when it did. SettingsUsable is false when the settings file
// named no folder the program could use, so that the attempt went straight to this computer.
ProgramText DeliveryLine(const AttemptPostResult& Result, bool SettingsUsable);

// Shows Line at the foot of the test window, right-aligned beside the credit line, in the
// window's own font; it draws nothing of its own but the text, so the face keeps its pixels.
void ShowDeliveryLine(TForm& Window, const ProgramText& Line);
