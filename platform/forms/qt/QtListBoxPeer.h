#pragma once

#include "Peers.h"
#include "QtNativePeer.h"

#include <QListWidget>

class TListBox;

// A list as Qt's list widget. The user's choice is reported when the current line changes (by
// pointer or keys) and when the current line is clicked again; the program's changes, never.
class QtListBoxPeer final : public QtNativePeer<QListWidget, IListPeer> {
public:
    explicit QtListBoxPeer(TListBox& List);
    void ItemsChanged() override;
    void ItemIndexChanged() override;

protected:
    void mousePressEvent(QMouseEvent* Event) override;

private:
    TListBox& m_List;
    bool m_Updating = false;
    // The current line changed during this press, so that its click is not told twice.
    bool m_ChosenInPress = false;
};
