#pragma once

// The inputs that type a text as a person's keyboard would, for the tests driving windows with
// SendInput.
#include <string>
#include <vector>
#include <windows.h>

// Each character pressed and let go as the keyboard's input method gives it, whatever the layout.
inline std::vector<INPUT> TypingOf(const std::wstring& Text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : Text) {
        INPUT input {};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    return inputs;
}
