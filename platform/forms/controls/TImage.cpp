/*
 * Holds a picture, given directly or by a resource name that Picture() resolves on first use, and
 * runs the hint of a resting pointer. Pointer events, hiding and the timer feed m_Clock; Apply
 * shows or hides the hint as the clock says and sets m_Timer for its next deadline.
 */
#include "TImage.h"

#include "FormsBackend.h"
#include "TForm.h"

TImage::TImage(TForm* Owner)
    : TControl(Owner)
{
    SetPeer(FormsBackend().CreateImagePeer(*this));
}

void TImage::SetPicture(const TBitmap& Picture)
{
    m_Picture = Picture;
    m_PictureName.clear();
    Invalidate();
}

void TImage::SetPictureResource(const std::string& Name)
{
    m_Picture = TBitmap();
    m_PictureName = Name;
    Invalidate();
}

const TBitmap& TImage::Picture() const
{
    if (!m_PictureName.empty()) {
        m_Picture = TBitmap(FormsBackend().LoadBitmap(m_PictureName));
        // Cleared only after the load, so a load that throws leaves the name for the next call to
        // try again.
        m_PictureName.clear();
    }
    return m_Picture;
}

void TImage::SetTransparent(bool Transparent)
{
    if (m_Transparent == Transparent)
        return;
    m_Transparent = Transparent;
    Invalidate();
}

void TImage::SetHint(const ProgramText& Hint)
{
    if (m_Hint == Hint)
        return;
    m_Hint = Hint;
    TellAccessibility(AccessibleEvent::NameChanged);
}

void TImage::SetVisible(bool Visible)
{
    if (!Visible)
        Apply(m_Clock.Interrupted());
    TControl::SetVisible(Visible);
}

void TImage::Rested(int X, int Y)
{
    // Moved from the control's coordinates into its parent's, whose peer shows the hint: Left 40
    // and X 5 give 45.
    m_PointerX = Left() + X;
    m_PointerY = Top() + Y;
    if (!m_ShowHint || m_Hint.Empty())
        return;
    m_Clock.PointerRested(FormsBackend().NowMilliseconds());
    // Nothing to show or hide yet, but the rest may have moved the deadline, so the timer is set
    // again.
    Apply(HintClock::Change::None);
}

void TImage::MouseMove(TShiftState, int X, int Y) { Rested(X, Y); }

// A picture shown under a resting pointer is entered without a movement; the rest counts from here.
void TImage::MouseEnter(int X, int Y) { Rested(X, Y); }

void TImage::MouseDown(TMouseButton, TShiftState, int, int) { Apply(m_Clock.Interrupted()); }

void TImage::MouseLeave() { Apply(m_Clock.PointerLeft()); }

void TImage::TimeOut() { Apply(m_Clock.Tick(FormsBackend().NowMilliseconds())); }

void TImage::Apply(HintClock::Change Change)
{
    TForm* form = Parent();
    // Where the hint cannot show, the clock is told that the pointer left, before its deadline is
    // read below.
    if (Change == HintClock::Change::Show) {
        if (form != nullptr && Showing())
            form->FormPeer().ShowHint(m_Hint, m_PointerX, m_PointerY);
        else
            m_Clock.PointerLeft();
    } else if (Change == HintClock::Change::Hide && form != nullptr) {
        form->FormPeer().HideHint();
    }
    const std::optional<int64_t> deadline = m_Clock.Deadline();
    if (!deadline) {
        if (m_Timer)
            m_Timer->Stop();
        return;
    }
    if (!m_Timer)
        m_Timer = FormsBackend().CreateTimer([this] { TimeOut(); });
    // A deadline already past starts the timer at 0: deadline 1000 at time 1030 gives -30, so 0.
    const int64_t wait = *deadline - FormsBackend().NowMilliseconds();
    m_Timer->Start(wait > 0 ? wait : 0);
}
