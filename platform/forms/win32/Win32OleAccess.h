#pragma once

#include "Win32Api.h"

#include <oleacc.h>

// The system's accessibility and COM functions a form needs once a screen reader asks for it,
// loaded from the system folder at that first request: a program no screen reader reads loads
// neither oleacc, oleaut32 nor ole32, and imports none of them.
class Win32OleAccess {
public:
    // The loaded functions, the calling thread in a single-threaded apartment; null when the
    // system has none of them.
    static const Win32OleAccess* Get();

    LRESULT(WINAPI* LresultFromObject)(REFIID Interface, WPARAM W, LPUNKNOWN Object) = nullptr;
    HRESULT(WINAPI* AccessibleObjectFromWindow)
    (HWND Window, DWORD Id, REFIID Interface, void** Object) = nullptr;
    HRESULT(WINAPI* CreateStdAccessibleObject)
    (HWND Window, LONG Id, REFIID Interface, void** Object) = nullptr;
    BSTR(WINAPI* SysAllocString)(const OLECHAR* Text) = nullptr;
};

// The interfaces' ids, our own: the import library's IID_IAccessible is a thunk, which the
// system's oleacc then takes for another interface.
extern const IID AccessibleInterfaceId;
extern const IID DispatchInterfaceId;
extern const IID UnknownInterfaceId;
