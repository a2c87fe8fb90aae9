/*
 * Keeps the lines and the choice that the peer's list shows: the setters tell the peer of a
 * change, while ItemChosen records the user's choice and runs OnClick.
 */
#include "TListBox.h"

#include "EventDispatch.h"
#include "FormsBackend.h"

TListBox::TListBox(TForm* Owner)
    : TControl(Owner)
{
    SetWindowPeer(FormsBackend().CreateListBoxPeer(*this));
}

IListPeer& TListBox::ListPeer() const { return static_cast<IListPeer&>(*WindowPeer()); }

int TListBox::InRange(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(m_Items.size()) ? Index : -1;
}

void TListBox::SetItems(const std::vector<std::string>& Items)
{
    if (m_Items == Items)
        return;
    m_Items = Items;
    // Checked against the new lines before the peer is told: choice 4 becomes -1 when three lines
    // are left.
    m_ItemIndex = InRange(m_ItemIndex);
    ListPeer().ItemsChanged();
}

void TListBox::SetItemIndex(int Index)
{
    Index = InRange(Index);
    if (m_ItemIndex == Index)
        return;
    m_ItemIndex = Index;
    ListPeer().ItemIndexChanged();
}

void TListBox::ItemChosen(int Index)
{
    // The peer is not told, since the choice came from it.
    m_ItemIndex = InRange(Index);
    DispatchEvent(*this, [this] {
        if (OnClick)
            OnClick(this);
    });
}
