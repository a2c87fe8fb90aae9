#pragma once

// The steps of the answer strips' tables (StripTransitionCases.h) and how a row is walked: acts
// at neutral places, which each backend's window performs with its own input, and checks of
// what the window shows.

#include "WindowPlaces.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace StripSteps {

enum class Place {
    Strip1,
    Strip2,
    Strip3,
    Strip4,
    // Elsewhere on the same strip than its middle.
    Strip2Left,
    Strip3Left,
    Gap1,
    Gap2,
    Gap3,
    Surface,
    Question,
    Credit,
    Button,
    // Inside the hidden pictures' rectangle but on no strip.
    HiddenPicture,
};

// The client-area point a backend's harness turns into its own input.
constexpr WindowPlaces::Place PointOf(Place Where)
{
    switch (Where) {
    case Place::Strip1:
        return WindowPlaces::OnStrip(1);
    case Place::Strip2:
        return WindowPlaces::OnStrip(2);
    case Place::Strip3:
        return WindowPlaces::OnStrip(3);
    case Place::Strip4:
        return WindowPlaces::OnStrip(4);
    case Place::Strip2Left:
        return WindowPlaces::NearStripStart(2, 5);
    case Place::Strip3Left:
        return WindowPlaces::NearStripStart(3, 30);
    case Place::Gap1:
        return WindowPlaces::InGapBelow(1);
    case Place::Gap2:
        return WindowPlaces::InGapBelow(2);
    case Place::Gap3:
        return WindowPlaces::InGapBelow(3);
    case Place::Surface:
        return WindowPlaces::OnSurface();
    case Place::Question:
        return WindowPlaces::OnQuestion();
    case Place::Credit:
        return WindowPlaces::OnCredit();
    case Place::Button:
        return WindowPlaces::OnButton();
    case Place::HiddenPicture:
        return WindowPlaces::InHiddenPictures();
    }
    return {};
}

enum class Act { Move, Press, Release, Click, DoubleClick, See };

enum class Button { Left, Right, Middle };

struct Step {
    Act What;
    Place Where = Place::Surface;
    // For See: what Shown gives for the window.
    std::string Seen = {};
    // For Press, Release and Click.
    Button With = Button::Left;
};

// The four strips' colours as letters, strip 1 first: S sky blue, G money green, Y yellow, ?
// anything else; then the selected answer, and "on" or "off" for the button.
inline std::string Shown(const std::string& Colours, int Selected, bool ButtonEnabled)
{
    return Colours + " " + std::to_string(Selected) + (ButtonEnabled ? " on" : " off");
}

// The letters of Shown for the colours of the four strips, in a backend's own colour type.
template <typename Colour>
std::string ColourLetters(const std::array<Colour, 4>& Strips, const Colour& SkyBlue,
    const Colour& MoneyGreen, const Colour& Yellow)
{
    std::string letters;
    for (const Colour& strip : Strips)
        letters += strip == SkyBlue ? 'S' : strip == MoneyGreen ? 'G' : strip == Yellow ? 'Y' : '?';
    return letters;
}

// A backend's test window as the rows drive it: the pointer's acts at a point of the client
// area, sent as that backend's own input, and what the window shows, as Shown gives it.
class DrivenWindow {
public:
    virtual ~DrivenWindow() = default;
    virtual void MoveTo(WindowPlaces::Place At) = 0;
    virtual void Press(WindowPlaces::Place At, Button With) = 0;
    virtual void Release(WindowPlaces::Place At, Button With) = 0;
    virtual void Click(WindowPlaces::Place At, Button With) = 0;
    virtual void DoubleClick(WindowPlaces::Place At) = 0;
    virtual std::string Seen() const = 0;
};

inline Step Move(Place Where) { return { Act::Move, Where }; }
inline Step Press(Place Where) { return { Act::Press, Where }; }
inline Step Release(Place Where) { return { Act::Release, Where }; }
inline Step RightPress(Place Where) { return { Act::Press, Where, {}, Button::Right }; }
inline Step RightRelease(Place Where) { return { Act::Release, Where, {}, Button::Right }; }
inline Step MiddlePress(Place Where) { return { Act::Press, Where, {}, Button::Middle }; }
inline Step MiddleRelease(Place Where) { return { Act::Release, Where, {}, Button::Middle }; }
inline Step Click(Place Where) { return { Act::Click, Where }; }
inline Step RightClick(Place Where) { return { Act::Click, Where, {}, Button::Right }; }
inline Step MiddleClick(Place Where) { return { Act::Click, Where, {}, Button::Middle }; }
inline Step DoubleClick(Place Where) { return { Act::DoubleClick, Where }; }
// What the strips show, the selected answer and whether the button can be pressed.
inline Step See(const char* Colours, int Selected, bool ButtonEnabled)
{
    return { Act::See, Place::Surface, Shown(Colours, Selected, ButtonEnabled) };
}

// Where every row starts: the pointer on the window's surface, wherever the last window left it.
inline Step ToTheStart() { return Move(Place::Surface); }

// The window when a row starts: sky-blue strips, nothing selected, the button disabled.
inline std::string AtStart() { return Shown("SSSS", 0, false); }

// Sends one step's act to the window; a See step sends nothing.
inline void Perform(DrivenWindow& Window, const Step& Action)
{
    const WindowPlaces::Place at = PointOf(Action.Where);
    switch (Action.What) {
    case Act::Move:
        Window.MoveTo(at);
        break;
    case Act::Press:
        Window.Press(at, Action.With);
        break;
    case Act::Release:
        Window.Release(at, Action.With);
        break;
    case Act::Click:
        Window.Click(at, Action.With);
        break;
    case Act::DoubleClick:
        Window.DoubleClick(at);
        break;
    case Act::See:
        break;
    }
}

// Goes through Steps in order, performing each act; at each See, Check is given what the window
// shows, what the row expects, and the step's number from 1.
inline void Walk(DrivenWindow& Window, const std::vector<Step>& Steps,
    const std::function<void(const std::string& Seen, const std::string& Expected, int StepNumber)>&
        Check)
{
    int stepNumber = 0;
    for (const Step& step : Steps) {
        ++stepNumber;
        if (step.What == Act::See)
            Check(Window.Seen(), step.Seen, stepNumber);
        else
            Perform(Window, step);
    }
}

}
