#pragma once

#include "Win32Api.h"

#include <oleacc.h>

class TControl;
class Win32FormAccessibility;
struct Win32AccessibleChild;

// IAccessible by hand over a form's model (Win32FormAccessibility): the form's client area with
// its children as elements (or as the objects of their own windows), or one windowed control.
// Reference counted as COM wants; once cut off (Disconnect) every call fails with
// CO_E_OBJNOTCONNECTED.
class Win32AccessibleObject final : public IAccessible {
public:
    // Control null: the form's client area.
    Win32AccessibleObject(Win32FormAccessibility& Owner, TControl* Control);
    void Disconnect() { m_Owner = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Interface, void** Object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; screen readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(
        DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* Count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR* Help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT Child, long* Topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focused) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selected) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long Flags, VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE accLocation(
        long* Left, long* Top, long* Width, long* Height, VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long Direction, VARIANT Start, VARIANT* End) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long Left, long Top, VARIANT* Child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override;

private:
    ~Win32AccessibleObject() = default;

    // What a call's child id names: this object itself, or one child of the form.
    enum class Target { Invalid, Self, Element, OwnObject };
    Target Resolve(const VARIANT& Child, Win32AccessibleChild& Found) const;
    // This object's own node (a windowed control); false once the model lists it no longer.
    bool OwnNode(Win32AccessibleChild& Found) const;
    // The child's own object, for the calls a child with a window of its own answers itself.
    IAccessible* ChildObject(const Win32AccessibleChild& Child) const;
    // A call about Child: a child with a window of its own answers through its object (Ask), the
    // form's client area itself through ForForm, any other node (an element, this control) ForNode.
    template <class Ask, class ForForm, class ForNode>
    HRESULT Answer(const VARIANT& Child, Ask&& AskObject, ForForm&& Form, ForNode&& Node) const;
    // Child as a VARIANT: its own object, or its element id.
    void ChildVariant(const Win32AccessibleChild& Child, size_t Position, VARIANT& Out) const;
    HRESULT Text(const wchar_t* Text, BSTR* Out) const;

    Win32FormAccessibility* m_Owner;
    TControl* m_Control;
    LONG m_References = 1;
};
