/*
 * Mirrors a table control in a tree widget. A change of columns refills the rows, and a refill
 * sets the chosen row again, so each step ends by calling the next. Qt's signal for a new current
 * row goes back to the control, except while m_Updating is set.
 */
#include "QtListViewPeer.h"

#include "TListView.h"

#include <QHeaderView>

QtListViewPeer::QtListViewPeer(TListView& View)
    : QtNativePeer(View)
    , m_View(View)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Item) {
        // Filling the widget moves the current row too. Without the flag, clear() could reach the
        // control as a choice of -1.
        if (!m_Updating)
            m_View.ItemChosen(Item != nullptr ? indexOfTopLevelItem(Item) : -1);
    });
}

void QtListViewPeer::ColumnsChanged()
{
    m_Updating = true;
    QStringList titles;
    for (const TListColumn& column : m_View.Columns())
        titles << FromUtf8(column.Title);
    setColumnCount(static_cast<int>(titles.size()));
    setHeaderLabels(titles);
    for (int i = 0; i < static_cast<int>(m_View.Columns().size()); ++i)
        setColumnWidth(i, m_View.Columns()[static_cast<size_t>(i)].Width);
    // The flag is no counter: each method sets and clears it for itself, so it is down before the
    // next one starts.
    m_Updating = false;
    RowsChanged();
}

void QtListViewPeer::RowsChanged()
{
    m_Updating = true;
    clear();
    QList<QTreeWidgetItem*> items;
    const auto columns = static_cast<int>(m_View.Columns().size());
    for (const std::vector<std::string>& row : m_View.Rows()) {
        QStringList cells;
        // A short row leaves its last columns blank; cells beyond the columns are dropped, so five
        // cells under three columns show three.
        for (int i = 0; i < columns && i < static_cast<int>(row.size()); ++i)
            cells << FromUtf8(row[static_cast<size_t>(i)]);
        items << new QTreeWidgetItem(cells);
    }
    addTopLevelItems(items);
    m_Updating = false;
    ItemIndexChanged();
}

void QtListViewPeer::ItemIndexChanged()
{
    m_Updating = true;
    QTreeWidgetItem* item = topLevelItem(m_View.ItemIndex());
    setCurrentItem(item);
    if (item == nullptr)
        clearSelection();
    else
        scrollToItem(item);
    m_Updating = false;
}
