#pragma once

#include "Peers.h"
#include "TControl.h"

#include <string>
#include <vector>

// The window system's own list of UTF-8 lines, one of them chosen (or none). The user's choice,
// by pointer or keys, comes up from the peer (ItemChosen) and runs OnClick; chosen by the
// program, it runs nothing, and the lines or the choice it holds already change nothing.
class TListBox : public TControl {
public:
    explicit TListBox(TForm* Owner);

    const std::vector<std::string>& Items() const { return m_Items; }
    // The choice stays where it was when the list still has that line, else none.
    void SetItems(const std::vector<std::string>& Items);
    // The chosen line from 0; -1 for none.
    int ItemIndex() const { return m_ItemIndex; }
    // An index outside the lines chooses none.
    void SetItemIndex(int Index);
    bool Windowless() const override { return false; }
    bool TabStop() const override { return true; }

    // From the peer: the user chose line Index.
    void ItemChosen(int Index);

    TNotifyEvent OnClick;

private:
    IListPeer& ListPeer() const;
    int InRange(int Index) const;

    std::vector<std::string> m_Items;
    int m_ItemIndex = -1;
};
