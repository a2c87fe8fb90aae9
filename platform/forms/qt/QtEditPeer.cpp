#include "QtEditPeer.h"

#include "TEdit.h"
#include "UnicodeText.h"

#include <QTextCursor>
#include <algorithm>

namespace {
int Utf16Position(const QString& Text, int Index)
{
    return static_cast<int>(
        ::Utf16Position(Text.toStdU16String(), static_cast<size_t>(std::max(Index, 0))));
}
}

QtLineEditPeer::QtLineEditPeer(TCustomEdit& Edit)
    : QtNativePeer(Edit)
    , m_Edit(Edit)
{
    connect(this, &QLineEdit::textEdited, this,
        [this](const QString& Text) { m_Edit.TextEdited(Utf8Of(Text)); });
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
        [this] { m_Edit.TextEdited(Utf8Of(toPlainText())); });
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
