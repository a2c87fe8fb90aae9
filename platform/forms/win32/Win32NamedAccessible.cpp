/*
 * Wraps the system's accessible object for one control and answers for the name itself when the
 * program gave one. The other accessibility calls pass through Forward, which hands them to
 * m_System or fails once Disconnect has cleared it. Lifetime is by reference count: the object
 * deletes itself at the last Release, while Disconnect cuts it from the control earlier, so a
 * client may still hold it after the control is gone.
 */
#include "Win32NamedAccessible.h"

#include "TControl.h"
#include "WideText.h"
#include "Win32OleAccess.h"

Win32NamedAccessible::Win32NamedAccessible(TControl& Control, IAccessible* System)
    : m_Control(&Control)
    , m_System(System)
{
}

// Drops the control and the system's object but not the clients' references to this one. A second
// call finds m_System null and does nothing more, which lets Release call it again after the
// control has done so.
void Win32NamedAccessible::Disconnect()
{
    m_Control = nullptr;
    if (m_System != nullptr)
        m_System->Release();
    m_System = nullptr;
}

HRESULT Win32NamedAccessible::QueryInterface(REFIID Interface, void** Object)
{
    if (Object == nullptr)
        return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three
    // ids, and asking for IUnknown gives the same address each time, as COM's identity rule
    // demands.
    if (IsEqualIID(Interface, UnknownInterfaceId) || IsEqualIID(Interface, DispatchInterfaceId)
        || IsEqualIID(Interface, AccessibleInterfaceId)) {
        *Object = static_cast<IAccessible*>(this);
        // The caller receives a reference of its own and must release it.
        AddRef();
        return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
}

// Called on the event loop's thread alone: the objects live in its single-threaded apartment.
ULONG Win32NamedAccessible::AddRef() { return static_cast<ULONG>(++m_References); }

// The count starts at 1 for the creator, so the object goes when the creator and every client have
// released it. The remaining count is kept in a local because the member is gone after the delete.
ULONG Win32NamedAccessible::Release()
{
    const LONG left = --m_References;
    if (left == 0) {
        Disconnect();
        delete this;
    }
    return static_cast<ULONG>(left);
}

// Zero says there is no type information. With GetIDsOfNames and Invoke answering E_NOTIMPL as
// well, clients have to call the IAccessible methods directly rather than by name.
HRESULT Win32NamedAccessible::GetTypeInfoCount(UINT* Count)
{
    if (Count == nullptr)
        return E_POINTER;
    *Count = 0;
    return S_OK;
}

HRESULT Win32NamedAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT Win32NamedAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT Win32NamedAccessible::Invoke(
    DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

HRESULT Win32NamedAccessible::get_accName(VARIANT Child, BSTR* Name)
{
    if (Name == nullptr)
        return E_POINTER;
    *Name = nullptr;
    // The output was cleared first, so a caller that ignores this error reads a null name rather
    // than an old pointer.
    if (m_System == nullptr || m_Control == nullptr)
        return CO_E_OBJNOTCONNECTED;
    const std::string name = m_Control->Accessible().Name;
    const Win32OleAccess* ole = Win32OleAccess::Get();
    // The model's name is used only for the control itself (VT_I4 with CHILDID_SELF). A child's
    // id, an empty name or missing OLE functions leave the answer to the system.
    if (Child.vt != VT_I4 || Child.lVal != CHILDID_SELF || name.empty() || ole == nullptr)
        return m_System->get_accName(Child, Name);
    *Name = ole->SysAllocString(WideFromUtf8(name).c_str());
    return *Name != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT Win32NamedAccessible::get_accParent(IDispatch** Parent)
{
    return Forward([&](IAccessible& System) { return System.get_accParent(Parent); });
}

HRESULT Win32NamedAccessible::get_accChildCount(long* Count)
{
    return Forward([&](IAccessible& System) { return System.get_accChildCount(Count); });
}

HRESULT Win32NamedAccessible::get_accChild(VARIANT Child, IDispatch** Object)
{
    // The system's child object is passed on unwrapped, so its name is the system's too.
    return Forward([&](IAccessible& System) { return System.get_accChild(Child, Object); });
}

HRESULT Win32NamedAccessible::get_accValue(VARIANT Child, BSTR* Value)
{
    return Forward([&](IAccessible& System) { return System.get_accValue(Child, Value); });
}

HRESULT Win32NamedAccessible::get_accDescription(VARIANT Child, BSTR* Description)
{
    return Forward(
        [&](IAccessible& System) { return System.get_accDescription(Child, Description); });
}

HRESULT Win32NamedAccessible::get_accRole(VARIANT Child, VARIANT* Role)
{
    return Forward([&](IAccessible& System) { return System.get_accRole(Child, Role); });
}

HRESULT Win32NamedAccessible::get_accState(VARIANT Child, VARIANT* State)
{
    return Forward([&](IAccessible& System) { return System.get_accState(Child, State); });
}

HRESULT Win32NamedAccessible::get_accHelp(VARIANT Child, BSTR* Help)
{
    return Forward([&](IAccessible& System) { return System.get_accHelp(Child, Help); });
}

HRESULT Win32NamedAccessible::get_accHelpTopic(BSTR* File, VARIANT Child, long* Topic)
{
    // The lambda captures the arguments by reference, which holds because Forward runs it before
    // returning.
    return Forward(
        [&](IAccessible& System) { return System.get_accHelpTopic(File, Child, Topic); });
}

HRESULT Win32NamedAccessible::get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut)
{
    return Forward(
        [&](IAccessible& System) { return System.get_accKeyboardShortcut(Child, Shortcut); });
}

HRESULT Win32NamedAccessible::get_accFocus(VARIANT* Focused)
{
    return Forward([&](IAccessible& System) { return System.get_accFocus(Focused); });
}

HRESULT Win32NamedAccessible::get_accSelection(VARIANT* Selected)
{
    return Forward([&](IAccessible& System) { return System.get_accSelection(Selected); });
}

HRESULT Win32NamedAccessible::get_accDefaultAction(VARIANT Child, BSTR* Action)
{
    return Forward([&](IAccessible& System) { return System.get_accDefaultAction(Child, Action); });
}

HRESULT Win32NamedAccessible::accSelect(long Flags, VARIANT Child)
{
    return Forward([&](IAccessible& System) { return System.accSelect(Flags, Child); });
}

HRESULT Win32NamedAccessible::accLocation(
    long* Left, long* Top, long* Width, long* Height, VARIANT Child)
{
    return Forward(
        [&](IAccessible& System) { return System.accLocation(Left, Top, Width, Height, Child); });
}

HRESULT Win32NamedAccessible::accNavigate(long Direction, VARIANT Start, VARIANT* End)
{
    return Forward([&](IAccessible& System) { return System.accNavigate(Direction, Start, End); });
}

HRESULT Win32NamedAccessible::accHitTest(long Left, long Top, VARIANT* Child)
{
    return Forward([&](IAccessible& System) { return System.accHitTest(Left, Top, Child); });
}

HRESULT Win32NamedAccessible::accDoDefaultAction(VARIANT Child)
{
    return Forward([&](IAccessible& System) { return System.accDoDefaultAction(Child); });
}

// Sets nothing in the model: get_accName goes on returning the program's name for the control if
// it has one.
HRESULT Win32NamedAccessible::put_accName(VARIANT Child, BSTR Name)
{
    return Forward([&](IAccessible& System) { return System.put_accName(Child, Name); });
}

HRESULT Win32NamedAccessible::put_accValue(VARIANT Child, BSTR Value)
{
    return Forward([&](IAccessible& System) { return System.put_accValue(Child, Value); });
}
