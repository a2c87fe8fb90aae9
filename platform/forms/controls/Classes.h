#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The root of everything that can send an event.
class TObject {
public:
    virtual ~TObject() = default;
};

// A named object with a Tag of the program's own choosing.
class TComponent : public TObject {
public:
    const std::string& Name() const { return m_Name; }
    void SetName(const std::string& Name) { m_Name = Name; }
    intptr_t Tag() const { return m_Tag; }
    void SetTag(intptr_t Tag) { m_Tag = Tag; }

private:
    std::string m_Name;
    intptr_t m_Tag = 0;
};

// Keys and buttons held during a mouse event.
enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = unsigned;

// The keys the toolkit handles itself, as the peers report them (Tab, Shift+Tab, Enter), and the
// keys a form's OnKeyDown is given from anywhere in its window: the digits, of the main row or the
// keypad, and the four arrows, each pressed with no Ctrl, Alt or system key held.
enum class TKey {
    Tab,
    ShiftTab,
    Enter,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Up,
    Down,
    Left,
    Right,
};

// The key of Digit (0 to 9).
constexpr TKey DigitKey(int Digit)
{
    return static_cast<TKey>(static_cast<int>(TKey::Digit0) + Digit);
}

// The digit a key stands for; -1 for a key that is no digit.
constexpr int DigitOf(TKey Key)
{
    const int digit = static_cast<int>(Key) - static_cast<int>(TKey::Digit0);
    return digit >= 0 && digit <= 9 ? digit : -1;
}

// A key for the program; true when it took the key.
using TKeyEvent = std::function<bool(TObject* Sender, TKey Key)>;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
