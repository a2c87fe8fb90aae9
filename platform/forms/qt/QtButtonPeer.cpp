#include "QtButtonPeer.h"

#include "TButton.h"
#include "TRadioButton.h"

#include <QKeyEvent>

QtButtonPeer::QtButtonPeer(TButton& Button)
    : QtNativePeer(Button)
    , m_Button(Button)
{
    connect(this, &QPushButton::clicked, this, [this] { m_Button.Click(); });
}

void QtButtonPeer::CaptionChanged() { setText(FromUtf8(m_Button.Caption())); }

void QtButtonPeer::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        Event->accept();
        m_Button.Click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}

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
