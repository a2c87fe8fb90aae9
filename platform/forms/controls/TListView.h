#pragma once

#include "Peers.h"
#include "TControl.h"

#include <string>
#include <vector>

// A column of a list view: its heading (UTF-8) and its width in pixels.
struct TListColumn {
    std::string Title;
    int Width = 80;
    bool operator==(const TListColumn&) const = default;
};

// The window system's own table: columns with headings, rows of UTF-8 cells, read only, one row
// chosen (or none). The rows show in the order given: a program sorts them itself. The user's
// choice comes up from the peer (ItemChosen) and runs OnClick; what the program sets runs
// nothing, and what the control holds already changes nothing.
class TListView : public TControl {
public:
    explicit TListView(TForm* Owner);

    const std::vector<TListColumn>& Columns() const { return m_Columns; }
    void SetColumns(const std::vector<TListColumn>& Columns);
    // Each row's cells, one per column; a row with fewer shows the rest empty, more are not shown.
    const std::vector<std::vector<std::string>>& Rows() const { return m_Rows; }
    // The choice stays where it was when the table still has that row, else none.
    void SetRows(const std::vector<std::vector<std::string>>& Rows);
    // The chosen row from 0; -1 for none.
    int ItemIndex() const { return m_ItemIndex; }
    // An index outside the rows chooses none.
    void SetItemIndex(int Index);
    bool Windowless() const override { return false; }
    bool TabStop() const override { return true; }

    // From the peer: the user chose row Index.
    void ItemChosen(int Index);

    TNotifyEvent OnClick;

private:
    IListViewPeer& ViewPeer() const;
    int InRange(int Index) const;

    std::vector<TListColumn> m_Columns;
    std::vector<std::vector<std::string>> m_Rows;
    int m_ItemIndex = -1;
};
