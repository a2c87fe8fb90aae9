#pragma once

#include "HintClock.h"
#include "ProgramText.h"
#include "TBitmap.h"
#include "TControl.h"

#include <memory>
#include <string>

// A picture drawn unscaled at the control's top-left corner. With Transparent, every pixel of the
// picture's bottom-left colour is left undrawn. With ShowHint, its 8-bit Hint shows near the
// pointer once the pointer has rested on the control for HintPause, for HintHidePause.
class TImage : public TControl {
public:
    static constexpr int HintPause = static_cast<int>(HintClock::HintPause);
    static constexpr int HintHidePause = static_cast<int>(HintClock::HintHidePause);

    explicit TImage(TForm* Owner);

    void SetPicture(const TBitmap& Picture);
    // Sets the picture of that resource name, read only when it is first drawn or asked for.
    void SetPictureResource(const std::string& Name);
    const TBitmap& Picture() const;
    bool Transparent() const { return m_Transparent; }
    void SetTransparent(bool Transparent);
    const ProgramText& Hint() const { return m_Hint; }
    // The hint is the picture's name for a screen reader too.
    void SetHint(const ProgramText& Hint);
    bool ShowHint() const { return m_ShowHint; }
    void SetShowHint(bool ShowHint) { m_ShowHint = ShowHint; }
    void SetVisible(bool Visible) override;

    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseEnter(int X, int Y) override;
    void MouseLeave() override;

protected:
    AccessibleRole DefaultAccessibleRole() const override { return AccessibleRole::Image; }
    std::string TextName() const override { return AccessibleText(m_Hint); }

private:
    void Rested(int X, int Y);
    void Apply(HintClock::Change Change);
    void TimeOut();

    // A picture given by name is read on first use into m_Picture; until then m_PictureName
    // names it.
    mutable TBitmap m_Picture;
    mutable std::string m_PictureName;
    bool m_Transparent = false;
    ProgramText m_Hint;
    bool m_ShowHint = false;
    HintClock m_Clock;
    std::unique_ptr<ITimer> m_Timer;
    int m_PointerX = 0;
    int m_PointerY = 0;
};
