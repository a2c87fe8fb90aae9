#include "Win32AccessibleObject.h"

#include "TControl.h"
#include "WideText.h"
#include "Win32FormAccessibility.h"
#include "Win32OleAccess.h"

#include <string>
#include <vector>

namespace {
void SetEmpty(VARIANT& Value) { Value.vt = VT_EMPTY; }

void SetInteger(VARIANT& Value, LONG Integer)
{
    Value.vt = VT_I4;
    Value.lVal = Integer;
}

VARIANT SelfVariant()
{
    VARIANT self;
    SetInteger(self, CHILDID_SELF);
    return self;
}

LONG ElementId(size_t Position) { return static_cast<LONG>(Position) + 1; }

// The position of Child among the radio buttons of its group, counted from 1: the digit that
// chooses it.
int PlaceInGroup(const std::vector<Win32AccessibleChild>& Children, const TControl* Control)
{
    const TControl* group = nullptr;
    for (const Win32AccessibleChild& child : Children)
        if (child.Control == Control)
            group = child.Node.Group;
    int place = 0;
    for (const Win32AccessibleChild& child : Children) {
        if (child.Node.Role != AccessibleRole::RadioButton || child.Node.Group != group)
            continue;
        ++place;
        if (child.Control == Control)
            return place;
    }
    return 0;
}
}

Win32AccessibleObject::Win32AccessibleObject(Win32FormAccessibility& Owner, TControl* Control)
    : m_Owner(&Owner)
    , m_Control(Control)
{
}

HRESULT Win32AccessibleObject::QueryInterface(REFIID Interface, void** Object)
{
    if (Object == nullptr)
        return E_POINTER;
    if (IsEqualIID(Interface, UnknownInterfaceId) || IsEqualIID(Interface, DispatchInterfaceId)
        || IsEqualIID(Interface, AccessibleInterfaceId)) {
        *Object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
}

// Called on the event loop's thread alone: the objects live in its single-threaded apartment.
ULONG Win32AccessibleObject::AddRef() { return static_cast<ULONG>(++m_References); }

ULONG Win32AccessibleObject::Release()
{
    const LONG left = --m_References;
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT Win32AccessibleObject::GetTypeInfoCount(UINT* Count)
{
    if (Count == nullptr)
        return E_POINTER;
    *Count = 0;
    return S_OK;
}

HRESULT Win32AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT Win32AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT Win32AccessibleObject::Invoke(
    DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

bool Win32AccessibleObject::OwnNode(Win32AccessibleChild& Found) const
{
    return m_Owner != nullptr && m_Control != nullptr && m_Owner->Find(*m_Control, Found);
}

Win32AccessibleObject::Target Win32AccessibleObject::Resolve(
    const VARIANT& Child, Win32AccessibleChild& Found) const
{
    if (m_Owner == nullptr || Child.vt != VT_I4)
        return Target::Invalid;
    if (Child.lVal == CHILDID_SELF) {
        if (m_Control == nullptr || OwnNode(Found))
            return Target::Self;
        return Target::Invalid;
    }
    if (m_Control != nullptr)
        return Target::Invalid;
    const std::vector<Win32AccessibleChild> children = m_Owner->Children();
    if (Child.lVal < 1 || static_cast<size_t>(Child.lVal) > children.size())
        return Target::Invalid;
    Found = children[static_cast<size_t>(Child.lVal) - 1];
    return Found.Window != nullptr ? Target::OwnObject : Target::Element;
}

IAccessible* Win32AccessibleObject::ChildObject(const Win32AccessibleChild& Child) const
{
    return m_Owner->ObjectOfWindow(Child);
}

template <class Ask, class ForForm, class ForNode>
HRESULT Win32AccessibleObject::Answer(
    const VARIANT& Child, Ask&& AskObject, ForForm&& Form, ForNode&& Node) const
{
    if (m_Owner == nullptr)
        return CO_E_OBJNOTCONNECTED;
    Win32AccessibleChild found;
    switch (Resolve(Child, found)) {
    case Target::Invalid:
        return E_INVALIDARG;
    case Target::OwnObject: {
        IAccessible* object = ChildObject(found);
        if (object == nullptr)
            return E_FAIL;
        const HRESULT result = AskObject(*object, SelfVariant());
        object->Release();
        return result;
    }
    case Target::Self:
        if (m_Control == nullptr)
            return Form();
        break;
    case Target::Element:
        break;
    }
    return Node(found);
}

void Win32AccessibleObject::ChildVariant(
    const Win32AccessibleChild& Child, size_t Position, VARIANT& Out) const
{
    if (Child.Window == nullptr) {
        SetInteger(Out, ElementId(Position));
        return;
    }
    IAccessible* object = ChildObject(Child);
    if (object == nullptr) {
        SetInteger(Out, ElementId(Position));
        return;
    }
    Out.vt = VT_DISPATCH;
    Out.pdispVal = object;
}

HRESULT Win32AccessibleObject::Text(const wchar_t* Text, BSTR* Out) const
{
    const Win32OleAccess* ole = Win32OleAccess::Get();
    *Out = ole != nullptr ? ole->SysAllocString(Text) : nullptr;
    return *Out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT Win32AccessibleObject::get_accParent(IDispatch** Parent)
{
    if (Parent == nullptr)
        return E_POINTER;
    *Parent = nullptr;
    if (m_Owner == nullptr)
        return CO_E_OBJNOTCONNECTED;
    if (m_Control != nullptr) {
        *Parent = m_Owner->ObjectOf(nullptr);
        return S_OK;
    }
    const Win32OleAccess* ole = Win32OleAccess::Get();
    if (ole == nullptr)
        return E_FAIL;
    return ole->AccessibleObjectFromWindow(m_Owner->Window(), static_cast<DWORD>(OBJID_WINDOW),
        DispatchInterfaceId, reinterpret_cast<void**>(Parent));
}

HRESULT Win32AccessibleObject::get_accChildCount(long* Count)
{
    if (Count == nullptr)
        return E_POINTER;
    *Count = 0;
    if (m_Owner == nullptr)
        return CO_E_OBJNOTCONNECTED;
    if (m_Control == nullptr)
        *Count = static_cast<long>(m_Owner->Children().size());
    return S_OK;
}

HRESULT Win32AccessibleObject::get_accChild(VARIANT Child, IDispatch** Object)
{
    if (Object == nullptr)
        return E_POINTER;
    *Object = nullptr;
    if (m_Owner == nullptr)
        return CO_E_OBJNOTCONNECTED;
    Win32AccessibleChild found;
    switch (Resolve(Child, found)) {
    case Target::Invalid:
        return E_INVALIDARG;
    case Target::Self:
        AddRef();
        *Object = this;
        return S_OK;
    case Target::Element:
        return S_FALSE;
    case Target::OwnObject:
        *Object = ChildObject(found);
        return *Object != nullptr ? S_OK : S_FALSE;
    }
    return E_INVALIDARG;
}

HRESULT Win32AccessibleObject::get_accName(VARIANT Child, BSTR* Name)
{
    if (Name == nullptr)
        return E_POINTER;
    *Name = nullptr;
    return Answer(
        Child, [Name](IAccessible& Object, VARIANT Self) { return Object.get_accName(Self, Name); },
        [this, Name] {
            std::wstring caption(
                static_cast<size_t>(GetWindowTextLengthW(m_Owner->Window())) + 1, L'\0');
            caption.resize(static_cast<size_t>(GetWindowTextW(
                m_Owner->Window(), caption.data(), static_cast<int>(caption.size()))));
            return Text(caption.c_str(), Name);
        },
        [this, Name](const Win32AccessibleChild& Found) {
            return Text(WideFromUtf8(Found.Node.Name).c_str(), Name);
        });
}

HRESULT Win32AccessibleObject::get_accValue(VARIANT, BSTR* Value)
{
    if (Value == nullptr)
        return E_POINTER;
    *Value = nullptr;
    return m_Owner == nullptr ? CO_E_OBJNOTCONNECTED : DISP_E_MEMBERNOTFOUND;
}

HRESULT Win32AccessibleObject::get_accDescription(VARIANT, BSTR* Description)
{
    if (Description == nullptr)
        return E_POINTER;
    *Description = nullptr;
    return m_Owner == nullptr ? CO_E_OBJNOTCONNECTED : DISP_E_MEMBERNOTFOUND;
}

HRESULT Win32AccessibleObject::get_accRole(VARIANT Child, VARIANT* Role)
{
    if (Role == nullptr)
        return E_POINTER;
    SetEmpty(*Role);
    return Answer(
        Child, [Role](IAccessible& Object, VARIANT Self) { return Object.get_accRole(Self, Role); },
        [Role] {
            SetInteger(*Role, ROLE_SYSTEM_CLIENT);
            return S_OK;
        },
        [Role](const Win32AccessibleChild& Found) {
            SetInteger(*Role, Win32AccessibleRole(Found.Node.Role));
            return S_OK;
        });
}

HRESULT Win32AccessibleObject::get_accState(VARIANT Child, VARIANT* State)
{
    if (State == nullptr)
        return E_POINTER;
    SetEmpty(*State);
    return Answer(
        Child,
        [State](IAccessible& Object, VARIANT Self) { return Object.get_accState(Self, State); },
        [this, State] {
            const bool focused = GetFocus() == m_Owner->Window();
            SetInteger(*State, STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0));
            return S_OK;
        },
        [State](const Win32AccessibleChild& Found) {
            SetInteger(*State, Win32AccessibleState(Found.Node));
            return S_OK;
        });
}

HRESULT Win32AccessibleObject::get_accHelp(VARIANT, BSTR* Help)
{
    if (Help == nullptr)
        return E_POINTER;
    *Help = nullptr;
    return m_Owner == nullptr ? CO_E_OBJNOTCONNECTED : DISP_E_MEMBERNOTFOUND;
}

HRESULT Win32AccessibleObject::get_accHelpTopic(BSTR* File, VARIANT, long* Topic)
{
    if (File == nullptr || Topic == nullptr)
        return E_POINTER;
    *File = nullptr;
    *Topic = 0;
    return m_Owner == nullptr ? CO_E_OBJNOTCONNECTED : DISP_E_MEMBERNOTFOUND;
}

// An answer's digit: the key that chooses it from anywhere in the window.
HRESULT Win32AccessibleObject::get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut)
{
    if (Shortcut == nullptr)
        return E_POINTER;
    *Shortcut = nullptr;
    return Answer(
        Child,
        [Shortcut](IAccessible& Object, VARIANT Self) {
            return Object.get_accKeyboardShortcut(Self, Shortcut);
        },
        [] { return DISP_E_MEMBERNOTFOUND; },
        [this, Shortcut](const Win32AccessibleChild& Found) {
            if (Found.Node.Role != AccessibleRole::RadioButton)
                return DISP_E_MEMBERNOTFOUND;
            const int place = PlaceInGroup(m_Owner->Children(), Found.Control);
            if (place < 1 || place > 9)
                return DISP_E_MEMBERNOTFOUND;
            // One digit, written by hand: std::to_wstring would bring mingw's printf into the exe.
            const wchar_t digit[] = { static_cast<wchar_t>(L'0' + place), L'\0' };
            return Text(digit, Shortcut);
        });
}

HRESULT Win32AccessibleObject::get_accFocus(VARIANT* Focused)
{
    if (Focused == nullptr)
        return E_POINTER;
    SetEmpty(*Focused);
    if (m_Owner == nullptr)
        return CO_E_OBJNOTCONNECTED;
    const HWND focus = GetFocus();
    Win32AccessibleChild own;
    if (m_Control != nullptr) {
        if (!OwnNode(own) || own.Window == nullptr || focus != own.Window)
            return S_FALSE;
        SetInteger(*Focused, CHILDID_SELF);
        return S_OK;
    }
    const HWND window = m_Owner->Window();
    if (focus != window && (focus == nullptr || !IsChild(window, focus)))
        return S_FALSE;
    const std::vector<Win32AccessibleChild> children = m_Owner->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        const Win32AccessibleChild& child = children[i];
        const bool inChild
            = child.Window != nullptr && (focus == child.Window || IsChild(child.Window, focus));
        const bool drawnAndFocused
            = child.Window == nullptr && focus == window && child.Node.States.Focused;
        if (inChild || drawnAndFocused) {
            ChildVariant(child, i, *Focused);
            return S_OK;
        }
    }
    SetInteger(*Focused, CHILDID_SELF);
    return S_OK;
}

HRESULT Win32AccessibleObject::get_accSelection(VARIANT* Selected)
{
    if (Selected == nullptr)
        return E_POINTER;
    SetEmpty(*Selected);
    if (m_Owner == nullptr)
        return CO_E_OBJNOTCONNECTED;
    if (m_Control != nullptr)
        return S_FALSE;
    const std::vector<Win32AccessibleChild> children = m_Owner->Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].Node.Role == AccessibleRole::RadioButton
            && children[i].Node.States.Checked) {
            ChildVariant(children[i], i, *Selected);
            return S_OK;
        }
    return S_FALSE;
}

HRESULT Win32AccessibleObject::get_accDefaultAction(VARIANT Child, BSTR* Action)
{
    if (Action == nullptr)
        return E_POINTER;
    *Action = nullptr;
    return Answer(
        Child,
        [Action](IAccessible& Object, VARIANT Self) {
            return Object.get_accDefaultAction(Self, Action);
        },
        [] { return DISP_E_MEMBERNOTFOUND; },
        [this, Action](const Win32AccessibleChild& Found) {
            if (Found.Node.Role == AccessibleRole::PushButton)
                return Text(L"Нажать", Action);
            if (Found.Node.Role == AccessibleRole::RadioButton)
                return Text(L"Выбрать", Action);
            return DISP_E_MEMBERNOTFOUND;
        });
}

HRESULT Win32AccessibleObject::accSelect(long, VARIANT)
{
    return m_Owner == nullptr ? CO_E_OBJNOTCONNECTED : DISP_E_MEMBERNOTFOUND;
}

HRESULT Win32AccessibleObject::accLocation(
    long* Left, long* Top, long* Width, long* Height, VARIANT Child)
{
    if (Left == nullptr || Top == nullptr || Width == nullptr || Height == nullptr)
        return E_POINTER;
    *Left = *Top = *Width = *Height = 0;
    // Box is in the form's client coordinates; the answer is on the screen.
    const auto onScreen = [&](const TRect& Box) {
        POINT corner { Box.Left, Box.Top };
        ClientToScreen(m_Owner->Window(), &corner);
        *Left = corner.x;
        *Top = corner.y;
        *Width = Box.Width;
        *Height = Box.Height;
        return S_OK;
    };
    return Answer(
        Child,
        [&](IAccessible& Object, VARIANT Self) {
            return Object.accLocation(Left, Top, Width, Height, Self);
        },
        [&] {
            RECT client;
            GetClientRect(m_Owner->Window(), &client);
            return onScreen({ 0, 0, client.right, client.bottom });
        },
        [&](const Win32AccessibleChild& Found) { return onScreen(Found.Node.Box); });
}

HRESULT Win32AccessibleObject::accNavigate(long Direction, VARIANT Start, VARIANT* End)
{
    if (End == nullptr)
        return E_POINTER;
    SetEmpty(*End);
    if (m_Owner == nullptr)
        return CO_E_OBJNOTCONNECTED;
    if (m_Control != nullptr || Start.vt != VT_I4)
        return DISP_E_MEMBERNOTFOUND;
    const std::vector<Win32AccessibleChild> children = m_Owner->Children();
    const long count = static_cast<long>(children.size());
    long target = 0;
    if (Start.lVal == CHILDID_SELF && Direction == NAVDIR_FIRSTCHILD)
        target = 1;
    else if (Start.lVal == CHILDID_SELF && Direction == NAVDIR_LASTCHILD)
        target = count;
    else if (Start.lVal >= 1 && Start.lVal <= count && Direction == NAVDIR_NEXT)
        target = Start.lVal + 1;
    else if (Start.lVal >= 1 && Start.lVal <= count && Direction == NAVDIR_PREVIOUS)
        target = Start.lVal - 1;
    else
        return DISP_E_MEMBERNOTFOUND;
    if (target < 1 || target > count)
        return S_FALSE;
    ChildVariant(children[static_cast<size_t>(target) - 1], static_cast<size_t>(target) - 1, *End);
    return S_OK;
}

HRESULT Win32AccessibleObject::accHitTest(long Left, long Top, VARIANT* Child)
{
    if (Child == nullptr)
        return E_POINTER;
    SetEmpty(*Child);
    if (m_Owner == nullptr)
        return CO_E_OBJNOTCONNECTED;
    POINT at { Left, Top };
    ScreenToClient(m_Owner->Window(), &at);
    const auto inside = [&at](const TRect& Box) {
        return at.x >= Box.Left && at.x < Box.Left + Box.Width && at.y >= Box.Top
            && at.y < Box.Top + Box.Height;
    };
    if (m_Control != nullptr) {
        Win32AccessibleChild own;
        if (!OwnNode(own) || !inside(own.Node.Box))
            return S_FALSE;
        SetInteger(*Child, CHILDID_SELF);
        return S_OK;
    }
    RECT client;
    GetClientRect(m_Owner->Window(), &client);
    if (!PtInRect(&client, at))
        return S_FALSE;
    const std::vector<Win32AccessibleChild> children = m_Owner->Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (inside(children[i].Node.Box)) {
            ChildVariant(children[i], i, *Child);
            return S_OK;
        }
    SetInteger(*Child, CHILDID_SELF);
    return S_OK;
}

HRESULT Win32AccessibleObject::accDoDefaultAction(VARIANT Child)
{
    return Answer(
        Child, [](IAccessible& Object, VARIANT Self) { return Object.accDoDefaultAction(Self); },
        [] { return DISP_E_MEMBERNOTFOUND; },
        [this](const Win32AccessibleChild& Found) {
            return m_Owner->DoDefaultAction(Found) ? S_OK : DISP_E_MEMBERNOTFOUND;
        });
}

HRESULT Win32AccessibleObject::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT Win32AccessibleObject::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
