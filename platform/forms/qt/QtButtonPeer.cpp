#include "QtButtonPeer.h"

#include "TButton.h"
#include "TCheckBox.h"
#include "TRadioButton.h"

QtButtonPeer::QtButtonPeer(TButton& Button)
    : QtNativePeer(Button)
    , m_Button(Button)
{
    connect(this, &QPushButton::clicked, this, [this] { m_Button.Click(); });
}

void QtButtonPeer::CaptionChanged() { setText(FromUtf8(m_Button.Caption())); }

QtRadioButtonPeer::QtRadioButtonPeer(TRadioButton& Button)
    : QtNativePeer(Button)
    , m_Button(Button)
{
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, [this] {
        if (!isChecked())
            setChecked(true);
        m_Button.Clicked();
    });
}

void QtRadioButtonPeer::CaptionChanged() { setText(FromUtf8(m_Button.Caption())); }

void QtRadioButtonPeer::CheckedChanged() { setChecked(m_Button.Checked()); }

QtCheckBoxPeer::QtCheckBoxPeer(TCheckBox& Box)
    : QtNativePeer(Box)
    , m_Box(Box)
{
    connect(this, &QCheckBox::clicked, this, [this](bool Checked) { m_Box.Clicked(Checked); });
}

void QtCheckBoxPeer::CaptionChanged() { setText(FromUtf8(m_Box.Caption())); }

void QtCheckBoxPeer::CheckedChanged() { setChecked(m_Box.Checked()); }
