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

// The keys the toolkit handles itself, as the peers report them.
enum class TKey { Tab, ShiftTab, Enter };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
