/*
 * Walks a window's Microsoft Active Accessibility objects into plain AccessibleItem values and
 * turns those into text. Each way in obtains an IAccessible from the window, a screen point or an
 * event, and the same property reader then fills the item, so a tree entry and a single looked-up
 * item are read alike. Only the whole-window read descends into children; the focus, point and
 * event lookups return an item with no Children. COM references and VARIANTs are released before
 * returning, so the results hold no live objects. COM has to be initialised on the calling thread
 * first, as the probe program does.
 */
#include "AccessibleTree.h"

#include "AccessibleIds.h"
#include "Win32TestText.h"

#include <array>
#include <oleacc.h>
#include <utility>

namespace {
// Items end four levels below the root: children are read at levels 0 to 3, and a call at level 4
// returns at once.
constexpr int DeepestLevel = 4;

// Each property is asked for separately and keeps its default when the call fails, so one
// unsupported property doesn't lose the others. Child is CHILDID_SELF for the object itself, or
// the id of a simple element that Object answers for.
void ReadItem(IAccessible& Object, long Child, AccessibleItem& Item)
{
    const VARIANT id = ChildIdVariant(Child);
    BSTR name = nullptr;
    if (Object.get_accName(id, &name) == S_OK && name != nullptr)
        Item.Name = Utf8(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    VARIANT value;
    VariantInit(&value);
    if (Object.get_accRole(id, &value) == S_OK && value.vt == VT_I4)
        Item.Role = value.lVal;
    // The same VARIANT receives the state next, so it is emptied first; a role may come back as a
    // string, which this frees.
    VariantClear(&value);
    if (Object.get_accState(id, &value) == S_OK && value.vt == VT_I4)
        Item.State = value.lVal;
    VariantClear(&value);
    long left = 0, top = 0, width = 0, height = 0;
    // accLocation gives a size, while RECT holds edges: left 10 and width 80 are stored as right
    // 90, and Describe subtracts them back to 80.
    if (Object.accLocation(&left, &top, &width, &height, id) == S_OK)
        Item.Location = { left, top, left + width, top + height };
}

void ReadChildren(IAccessible& Object, AccessibleItem& Item, int Level)
{
    long count = 0;
    if (Level >= DeepestLevel || Object.get_accChildCount(&count) != S_OK || count <= 0)
        return;
    std::vector<VARIANT> children(static_cast<size_t>(count));
    long obtained = 0;
    if (FAILED(AccessibleChildren(&Object, 0, count, children.data(), &obtained)))
        return;
    // Only the first obtained entries were filled; that number can be lower than count.
    for (long i = 0; i < obtained; ++i) {
        VARIANT& child = children[static_cast<size_t>(i)];
        AccessibleItem read;
        if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
            IAccessible* inner = nullptr;
            if (child.pdispVal->QueryInterface(AccessibleId, reinterpret_cast<void**>(&inner))
                == S_OK) {
                read.OwnObject = true;
                // A full object answers for itself under CHILDID_SELF, whereas a simple element
                // below is read through its parent with its own id.
                ReadItem(*inner, CHILDID_SELF, read);
                ReadChildren(*inner, read, Level + 1);
                inner->Release();
            }
        } else if (child.vt == VT_I4) {
            ReadItem(Object, child.lVal, read);
        }
        // Drops the reference AccessibleChildren handed over; inner was a separate reference with
        // its own Release.
        VariantClear(&child);
        // A child that could not be read is still added, with role 0, so positions in Children
        // match the order AccessibleChildren gave.
        Item.Children.push_back(std::move(read));
    }
}

void Describe(const AccessibleItem& Item, int Level, std::string& Text)
{
    const RECT& at = Item.Location;
    Text += std::string(static_cast<size_t>(Level) * 2, ' ') + RoleName(Item.Role) + " \""
        + Item.Name + "\" " + StateNames(Item.State) + " [" + std::to_string(at.left) + ","
        + std::to_string(at.top) + " " + std::to_string(at.right - at.left) + "x"
        + std::to_string(at.bottom - at.top) + "]\n";
    for (const AccessibleItem& child : Item.Children)
        Describe(child, Level + 1, Text);
}
}

AccessibleItem ReadAccessibleTree(HWND Window)
{
    AccessibleItem root;
    IAccessible* client = nullptr;
    if (AccessibleObjectFromWindow(Window, static_cast<DWORD>(OBJID_CLIENT), AccessibleId,
            reinterpret_cast<void**>(&client))
            != S_OK
        || client == nullptr)
        return root;
    root.OwnObject = true;
    ReadItem(*client, CHILDID_SELF, root);
    ReadChildren(*client, root, 0);
    client->Release();
    return root;
}

namespace {
// The item a found object and child id stand for; the object is released.
AccessibleItem ItemOf(IAccessible* Object, VARIANT& Child)
{
    AccessibleItem item;
    if (Object == nullptr)
        return item;
    if (Child.vt == VT_I4) {
        ReadItem(*Object, Child.lVal, item);
    } else if (Child.vt == VT_DISPATCH && Child.pdispVal != nullptr) {
        IAccessible* inner = nullptr;
        if (Child.pdispVal->QueryInterface(AccessibleId, reinterpret_cast<void**>(&inner))
            == S_OK) {
            item.OwnObject = true;
            ReadItem(*inner, CHILDID_SELF, item);
            inner->Release();
        }
    }
    VariantClear(&Child);
    Object->Release();
    return item;
}
}

AccessibleItem FocusedItem(HWND Window)
{
    IAccessible* client = nullptr;
    if (AccessibleObjectFromWindow(Window, static_cast<DWORD>(OBJID_CLIENT), AccessibleId,
            reinterpret_cast<void**>(&client))
        != S_OK)
        return {};
    VARIANT focused;
    VariantInit(&focused);
    // S_FALSE, the answer when nothing has the focus, also ends here, with client released because
    // ItemOf is not reached.
    if (client->get_accFocus(&focused) != S_OK) {
        client->Release();
        return {};
    }
    return ItemOf(client, focused);
}

AccessibleItem ItemAtPoint(POINT Screen)
{
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (AccessibleObjectFromPoint(Screen, &object, &child) != S_OK)
        return {};
    return ItemOf(object, child);
}

AccessibleItem ItemOfEvent(HWND Window, LONG Object, LONG Child)
{
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (AccessibleObjectFromEvent(
            Window, static_cast<DWORD>(Object), static_cast<DWORD>(Child), &object, &child)
        != S_OK)
        return {};
    return ItemOf(object, child);
}

// Returns the first failing step's HRESULT, or else that of accDoDefaultAction. Action is left as
// it was when the child names no action.
HRESULT DoChildDefaultAction(HWND Window, size_t Index, std::string& Action)
{
    IAccessible* client = nullptr;
    HRESULT result = AccessibleObjectFromWindow(
        Window, static_cast<DWORD>(OBJID_CLIENT), AccessibleId, reinterpret_cast<void**>(&client));
    if (result != S_OK)
        return result;
    long count = 0;
    client->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<size_t>(count));
    long obtained = 0;
    result = AccessibleChildren(client, 0, count, children.data(), &obtained);
    // AccessibleChildren succeeds with S_FALSE when it gives fewer children than asked, so the
    // index is checked against obtained: with 3 obtained, index 3 gives E_INVALIDARG.
    if (SUCCEEDED(result))
        result = Index < static_cast<size_t>(obtained) ? S_OK : E_INVALIDARG;
    if (result == S_OK) {
        VARIANT& child = children[Index];
        IAccessible* target = client;
        VARIANT id = ChildIdVariant(child.vt == VT_I4 ? child.lVal : CHILDID_SELF);
        if (child.vt == VT_DISPATCH)
            child.pdispVal->QueryInterface(AccessibleId, reinterpret_cast<void**>(&target));
        BSTR name = nullptr;
        if (target->get_accDefaultAction(id, &name) == S_OK && name != nullptr)
            Action = Utf8(std::wstring(name, SysStringLen(name)));
        SysFreeString(name);
        result = target->accDoDefaultAction(id);
        // For a simple element target is client itself, which is released once at the end.
        if (target != client)
            target->Release();
    }
    // Every child obtained holds its own reference, not just the one acted on.
    for (long i = 0; i < obtained; ++i)
        VariantClear(&children[static_cast<size_t>(i)]);
    client->Release();
    return result;
}

std::string DescribeAccessibleTree(const AccessibleItem& Root)
{
    std::string text;
    Describe(Root, 0, text);
    return text;
}

std::string RoleName(long Role)
{
    static const std::array<std::pair<long, const char*>, 9> names { {
        { ROLE_SYSTEM_WINDOW, "window" },
        { ROLE_SYSTEM_CLIENT, "client" },
        { ROLE_SYSTEM_STATICTEXT, "static-text" },
        { ROLE_SYSTEM_TEXT, "text" },
        { ROLE_SYSTEM_PUSHBUTTON, "push-button" },
        { ROLE_SYSTEM_RADIOBUTTON, "radio-button" },
        { ROLE_SYSTEM_GRAPHIC, "graphic" },
        { ROLE_SYSTEM_GROUPING, "grouping" },
        { ROLE_SYSTEM_TITLEBAR, "title-bar" },
    } };
    for (const auto& [role, name] : names)
        if (role == Role)
            return name;
    // An unlisted role stays visible as its number; an item that could not be read shows as
    // "role-0".
    return "role-" + std::to_string(Role);
}

std::string StateNames(long State)
{
    static const std::array<std::pair<long, const char*>, 7> names { {
        { STATE_SYSTEM_UNAVAILABLE, "unavailable" },
        { STATE_SYSTEM_CHECKED, "checked" },
        { STATE_SYSTEM_FOCUSED, "focused" },
        { STATE_SYSTEM_FOCUSABLE, "focusable" },
        { STATE_SYSTEM_INVISIBLE, "invisible" },
        { STATE_SYSTEM_READONLY, "read-only" },
        { STATE_SYSTEM_DEFAULT, "default" },
    } };
    std::string text;
    // Names follow the table's order, not the bits' values, and bits outside the table are
    // dropped.
    for (const auto& [bit, name] : names)
        if ((State & bit) != 0)
            text += (text.empty() ? "" : " ") + std::string(name);
    return text.empty() ? "-" : text;
}
