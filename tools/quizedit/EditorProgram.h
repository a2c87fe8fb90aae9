#pragma once

// The editor's body once the toolkit is started: the application, its one window (on the file
// named by Arguments' first, when given), the recovery copy offered, the event loop.
int EditorProgram(int ArgumentCount, char* Arguments[]);
