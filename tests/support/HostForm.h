#pragma once

#include "FormDescription.h"
#include "QtFormPeer.h"
#include "TForm.h"

#include <QTest>
#include <QWidget>
#include <stdexcept>

// An empty form of the given client size, to try one control on its own: the control is made
// with the form as owner and parent, and the form shown and active on the offscreen screen.
class HostForm : public TForm {
public:
    HostForm(int Width, int Height, TColor Color = clBtnFace)
    {
        SetClientSize(Width, Height);
        SetColor(Color);
    }

    const FormDescription& StoredDescription() const override
    {
        static const FormDescription none;
        return none;
    }

    // Shows the form and waits until the screen shows it and it is active.
    void ShowAndWait()
    {
        Show();
        if (!QTest::qWaitForWindowExposed(&Window()) || !QTest::qWaitForWindowActive(&Window()))
            throw std::runtime_error("the host form was never shown active");
    }

    QWidget& Window() const { return QtWindowOf(*this); }
    // What the form shows in a control's box.
    QImage Shown(const TControl& Control) const
    {
        const TRect& box = Control.BoundsRect();
        return Window().grab(QRect(box.Left, box.Top, box.Width, box.Height)).toImage();
    }
};
