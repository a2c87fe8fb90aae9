/*
 * Mirrors a TListView in a comctl32 list view and reports the user's selection back to it. Updates
 * run as a chain: new columns cause the rows to be refilled, and refilled rows cause the selection
 * to be restored. While the peer itself writes to the control, m_Updating is set, so that Notify
 * ignores the events this causes.
 */
#include "TListView.h"
#include "WideText.h"
#include "Win32NativePeers.h"

#include <commctrl.h>

namespace {
// The list view's window class is comctl32's, registered once per process.
const wchar_t* ListViewClass()
{
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls { sizeof controls, ICC_LISTVIEW_CLASSES };
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)registered;
    return WC_LISTVIEWW;
}
}

Win32ListViewPeer::Win32ListViewPeer(TListView& View)
    : Win32NativePeer(View, ListViewClass(),
        WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER)
    , m_View(View)
{
    SendMessageW(m_Window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
        LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
}

void Win32ListViewPeer::ColumnsChanged()
{
    m_Updating = true;
    SendMessageW(m_Window, LVM_DELETEALLITEMS, 0, 0);
    // The remaining columns move down after each deletion, so column 0 is deleted until the
    // control reports failure.
    while (SendMessageW(m_Window, LVM_DELETECOLUMN, 0, 0) != FALSE) { }
    int index = 0;
    for (const TListColumn& column : m_View.Columns()) {
        std::wstring title = WideFromUtf8(column.Title);
        LVCOLUMNW shown {};
        shown.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        shown.pszText = title.data();
        shown.cx = column.Width;
        shown.iSubItem = index;
        SendMessageW(m_Window, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index),
            reinterpret_cast<LPARAM>(&shown));
        ++index;
    }
    // Cleared before the call because RowsChanged sets and clears the same flag; it is not a
    // counter and does not nest.
    m_Updating = false;
    RowsChanged();
}

void Win32ListViewPeer::RowsChanged()
{
    m_Updating = true;
    // Stops the control from redrawing for each inserted row; the InvalidateRect at the end then
    // repaints it once.
    SendMessageW(m_Window, WM_SETREDRAW, FALSE, 0);
    SendMessageW(m_Window, LVM_DELETEALLITEMS, 0, 0);
    const size_t columns = m_View.Columns().size();
    int index = 0;
    for (const std::vector<std::string>& row : m_View.Rows()) {
        // With 3 columns, a row of 5 cells shows its first 3, and a row of 2 leaves the last
        // column blank.
        for (size_t cell = 0; cell < columns && cell < row.size(); ++cell) {
            std::wstring text = WideFromUtf8(row[cell]);
            LVITEMW item {};
            item.mask = LVIF_TEXT;
            item.iItem = index;
            item.iSubItem = static_cast<int>(cell);
            item.pszText = text.data();
            // Cell 0 creates the item and later cells fill in its columns, so it has to come
            // first.
            SendMessageW(m_Window, cell == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW,
                static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        }
        // A row with nothing to show still gets an empty item, or the item numbers after it would
        // no longer match the row numbers that ItemIndex uses.
        if (columns == 0 || row.empty()) {
            LVITEMW item {};
            item.iItem = index;
            SendMessageW(m_Window, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
        ++index;
    }
    SendMessageW(m_Window, WM_SETREDRAW, TRUE, 0);
    m_Updating = false;
    ItemIndexChanged();
    InvalidateRect(m_Window, nullptr, TRUE);
}

void Win32ListViewPeer::ItemIndexChanged()
{
    m_Updating = true;
    LVITEMW state {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = 0;
    // Item -1 addresses all items at once: the old selection and focus are cleared before the new
    // one is set.
    SendMessageW(
        m_Window, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    const int chosen = m_View.ItemIndex();
    if (chosen >= 0) {
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(m_Window, LVM_SETITEMSTATE, static_cast<WPARAM>(chosen),
            reinterpret_cast<LPARAM>(&state));
        SendMessageW(m_Window, LVM_ENSUREVISIBLE, static_cast<WPARAM>(chosen), FALSE);
    }
    m_Updating = false;
}

LRESULT Win32ListViewPeer::Notify(const NMHDR& Header)
{
    if (Header.code != LVN_ITEMCHANGED || m_Updating)
        return 0;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(Header);
    if ((change.uChanged & LVIF_STATE) == 0)
        return 0;
    // Asks for the selection as it now stands, because one change of row sends several events; -1
    // means no row is selected.
    const int chosen = static_cast<int>(
        SendMessageW(m_Window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    // An event that leaves the selection as the view knows it, such as a change of focus alone, is
    // not passed on.
    if (chosen != m_View.ItemIndex())
        m_View.ItemChosen(chosen);
    return 0;
}
