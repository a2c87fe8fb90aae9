#include "QtEditPeer.h"

#include "TEdit.h"

#include <QTextCursor>

int Utf16Position(const QString& Text, int Index)
{
    int position = 0;
    for (int i = 0; i < Index && position < Text.size(); ++i)
        position += Text.at(position).isHighSurrogate() && position + 1 < Text.size() ? 2 : 1;
    return position;
}

QtLineEditPeer::QtLineEditPeer(TCustomEdit& Edit)
    : QtNativePeer(Edit)
    , m_Edit(Edit)
{
    connect(this, &QLineEdit::textEdited, this,
        [this](const QString& Text) { m_Edit.TextEdited(Text.toStdString()); });
}

void QtLineEditPeer::TextChanged()
{
    const QString text = FromUtf8(m_Edit.Text());
    if (text != this->text())
        setText(text);
}

void QtLineEditPeer::Select(int Start, int Length)
{
    const QString shown = text();
    const int from = Utf16Position(shown, Start);
    setSelection(from, Utf16Position(shown, Start + Length) - from);
    setFocus(Qt::OtherFocusReason);
}

QtMemoPeer::QtMemoPeer(TCustomEdit& Edit)
    : QtNativePeer(Edit)
    , m_Edit(Edit)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this,
        [this] { m_Edit.TextEdited(toPlainText().toStdString()); });
}

void QtMemoPeer::TextChanged()
{
    const QString text = FromUtf8(m_Edit.Text());
    if (text != toPlainText())
        setPlainText(text);
}

void QtMemoPeer::Select(int Start, int Length)
{
    const QString shown = toPlainText();
    QTextCursor cursor(document());
    cursor.setPosition(Utf16Position(shown, Start));
    cursor.setPosition(Utf16Position(shown, Start + Length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    setFocus(Qt::OtherFocusReason);
}

std::unique_ptr<IEditPeer> MakeQtEditPeer(TCustomEdit& Edit)
{
    if (Edit.MultiLine())
        return std::make_unique<QtMemoPeer>(Edit);
    return std::make_unique<QtLineEditPeer>(Edit);
}
