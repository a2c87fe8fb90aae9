#pragma once

#include "Peers.h"
#include "QtNativePeer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

class TButton;
class TCheckBox;
class TRadioButton;

// A push button as Qt's own: a click, by pointer or Space, goes to TButton::Click (Enter is the
// control's, as for every button).
class QtButtonPeer final : public QtNativePeer<QPushButton, ICaptionPeer> {
public:
    explicit QtButtonPeer(TButton& Button);
    void CaptionChanged() override;

private:
    TButton& m_Button;
};

// A radio button as Qt's own, Qt's grouping off: TRadioButton groups them. A click on the
// checked one leaves it checked, as in a group.
class QtRadioButtonPeer final : public QtNativePeer<QRadioButton, ICheckPeer> {
public:
    explicit QtRadioButtonPeer(TRadioButton& Button);
    void CaptionChanged() override;
    void CheckedChanged() override;

private:
    TRadioButton& m_Button;
};

// A check box as Qt's own: a click, by pointer or Space, turns it over and goes to
// TCheckBox::Clicked.
class QtCheckBoxPeer final : public QtNativePeer<QCheckBox, ICheckPeer> {
public:
    explicit QtCheckBoxPeer(TCheckBox& Box);
    void CaptionChanged() override;
    void CheckedChanged() override;

private:
    TCheckBox& m_Box;
};
