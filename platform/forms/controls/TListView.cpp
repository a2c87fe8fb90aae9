/*
 * Keeps the columns, rows and chosen row of the peer's table, telling the peer what changed when
 * the program sets them and running OnClick when the user chooses.
 */
#include "TListView.h"

#include "EventDispatch.h"
#include "FormsBackend.h"

TListView::TListView(TForm* Owner)
    : TControl(Owner)
{
    SetWindowPeer(FormsBackend().CreateListViewPeer(*this));
}

IListViewPeer& TListView::ViewPeer() const { return static_cast<IListViewPeer&>(*WindowPeer()); }

// With three rows, 0 to 2 pass and 3 gives -1; with no rows, every index does.
int TListView::InRange(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(m_Rows.size()) ? Index : -1;
}

void TListView::SetColumns(const std::vector<TListColumn>& Columns)
{
    if (m_Columns == Columns)
        return;
    m_Columns = Columns;
    ViewPeer().ColumnsChanged();
}

void TListView::SetRows(const std::vector<std::vector<std::string>>& Rows)
{
    if (m_Rows == Rows)
        return;
    m_Rows = Rows;
    m_ItemIndex = InRange(m_ItemIndex);
    ViewPeer().RowsChanged();
}

void TListView::SetItemIndex(int Index)
{
    // Mapped before the comparison, so that an index outside the rows counts as no change when
    // nothing is chosen.
    Index = InRange(Index);
    if (m_ItemIndex == Index)
        return;
    m_ItemIndex = Index;
    ViewPeer().ItemIndexChanged();
}

void TListView::ItemChosen(int Index)
{
    m_ItemIndex = InRange(Index);
    DispatchEvent(*this, [this] {
        if (OnClick)
            OnClick(this);
    });
}
