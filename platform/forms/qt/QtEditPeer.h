#pragma once

#include "Peers.h"
#include "QtNativePeer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

class TCustomEdit;

// A one-line field as Qt's line edit: only the user's edits (textEdited) are reported.
class QtLineEditPeer final : public QtNativePeer<QLineEdit, IEditPeer> {
public:
    explicit QtLineEditPeer(TCustomEdit& Edit);
    void TextChanged() override;
    void Select(int Start, int Length) override;

private:
    TCustomEdit& m_Edit;
};

// A field of several lines as Qt's plain text edit, wrapped at its width; Tab moves the focus on.
// Qt tells every change, the program's too: the control drops the text it holds already.
class QtMemoPeer final : public QtNativePeer<QPlainTextEdit, IEditPeer> {
public:
    explicit QtMemoPeer(TCustomEdit& Edit);
    void TextChanged() override;
    void Select(int Start, int Length) override;

private:
    TCustomEdit& m_Edit;
};

std::unique_ptr<IEditPeer> MakeQtEditPeer(TCustomEdit& Edit);
