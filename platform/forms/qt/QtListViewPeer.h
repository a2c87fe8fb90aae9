#pragma once

#include "Peers.h"
#include "QtNativePeer.h"

#include <QTreeWidget>

class TListView;

// A table as Qt's tree widget with no tree: a row chosen whole, the headings not clickable. The
// user's choice is reported when the current row changes (by pointer or keys); the program's
// changes, never.
class QtListViewPeer final : public QtNativePeer<QTreeWidget, IListViewPeer> {
public:
    explicit QtListViewPeer(TListView& View);
    void ColumnsChanged() override;
    void RowsChanged() override;
    void ItemIndexChanged() override;

private:
    TListView& m_View;
    bool m_Updating = false;
};
