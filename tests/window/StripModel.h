#pragma once

#include <QPoint>
#include <Qt>
#include <array>
#include <cstdint>
#include <optional>

// What the test window should show and hold after each pointer or key input, kept apart from
// the window's code: the answer strips' hover, selection and colours, the button, the pass and
// the result screen, from the documented transitions and the window's documented layout.
class StripModel {
public:
    enum class Colour { SkyBlue, MoneyGreen, Yellow };
    // What a point of the client area lies on. Unsure: near the credit label, whose width
    // follows its text; inputs there have no documented receiver and are never generated.
    enum class Place { Strip, Label1, Label2, Button, Surface, Unsure };
    struct Spot {
        Place Where = Place::Surface;
        int32_t Strip = 0; // 1 to 4 on a strip, else 0
    };
    // Whether a key press would reach the button: unknown after a right or middle press on it.
    enum class Focus { None, OnButton, Unknown };

    // A pass over eight questions whose marked answers are Marks (0: none), the pointer resting
    // at Pointer (if known) when the window appears.
    StripModel(const std::array<int32_t, 8>& Marks, std::optional<QPoint> Pointer);

    // Where At lies while the questions are shown.
    static Spot Locate(QPoint At);

    // The pointer goes to At; a position equal to the last one is no movement.
    void Move(QPoint At);
    // A button goes down or up at At, the pointer going there first.
    void Press(QPoint At, Qt::MouseButton Button);
    void Release(QPoint At, Qt::MouseButton Button);
    // Two left clicks at At in quick succession; the second press is no new press.
    void DoubleClick(QPoint At);
    // A key pressed and released: Tab, Space, Enter or Return.
    void Key(Qt::Key Key);

    Colour StripColour(int32_t Index) const { return m_Colours.at(size_t(Index - 1)); }
    bool HoverActive() const { return m_Hovered != 0; }
    int32_t HoveredAnswer() const { return m_Hovered; }
    int32_t SelectedAnswer() const { return m_Selected; }
    bool ButtonEnabled() const { return m_ButtonEnabled; }
    Focus ButtonFocus() const { return m_Focus; }
    int32_t QuestionNumber() const { return m_Question; }
    int32_t MarkedAnswer() const { return m_Marks.at(size_t(m_Question - 1)); }
    bool Finished() const { return m_Finished; }
    int32_t RightAnswers() const { return m_Right; }
    // The picture of the grade on the result screen: 1 (7 or 8 right), 2 (5 or 6), 3 (fewer).
    int32_t ShownPicture() const;
    std::optional<QPoint> Pointer() const { return m_Pointer; }

private:
    // A reported movement at At, routed to the control holding the left button, or by place.
    void Report(QPoint At);
    void StripMovement(int32_t Index);
    void SurfaceMovement();
    void StripClick(int32_t Index);
    void ButtonClick();
    void NewQuestion();
    // Where a press at At lands; a disabled button takes no pointer input.
    Spot Receiver(QPoint At) const;

    std::array<int32_t, 8> m_Marks;
    std::array<Colour, 4> m_Colours {};
    int32_t m_Hovered = 0;
    int32_t m_Selected = 0;
    bool m_ButtonEnabled = false;
    Focus m_Focus = Focus::None;
    int32_t m_Question = 1;
    int32_t m_CorrectAnswer = 0;
    int32_t m_Right = 0;
    bool m_Finished = false;
    std::optional<QPoint> m_Pointer;
    // The control that took the left press, while the button is held.
    std::optional<Spot> m_Held;
};
