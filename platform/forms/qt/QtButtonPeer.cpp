#include "QtButtonPeer.h"

#include "TButton.h"
#include "TCheckBox.h"
#include "TRadioButton.h"

#include <QAccessibleWidget>

namespace {
// Qt tells a radio button with its own grouping off as a check box; ours are grouped by
// TRadioButton, so a screen reader is told a radio button, checked or not, that a click chooses.
class QtRadioButtonAccessible final : public QAccessibleWidget {
public:
    explicit QtRadioButtonAccessible(QRadioButton& Button)
        : QAccessibleWidget(&Button, QAccessible::RadioButton)
        , m_Button(Button)
    {
    }
    QString text(QAccessible::Text Kind) const override
    {
        const QString told = QAccessibleWidget::text(Kind);
        if (Kind != QAccessible::Name || !told.isEmpty())
            return told;
        return QString(m_Button.text()).remove(QLatin1Char('&'));
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = m_Button.isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (m_Button.isEnabled())
            names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString& Name) override
    {
        if (Name == toggleAction() || Name == pressAction())
            m_Button.click();
        else
            QAccessibleWidget::doAction(Name);
    }

private:
    QRadioButton& m_Button;
};

void TellRadioButtonsAsRadioButtons()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* Object) -> QAccessibleInterface* {
            if (auto* button = dynamic_cast<QtRadioButtonPeer*>(Object))
                return new QtRadioButtonAccessible(*button);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}
}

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
    TellRadioButtonsAsRadioButtons();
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
