#pragma once

// What a screen reader passes to a window's IAccessible objects, for the tests reading them.
#include <windows.h>

// After windows.h, which it needs.
#include <oleacc.h>

// The interface's id from its declaration: the import library's IID_IAccessible is a thunk, and
// Wine then answers E_NOINTERFACE.
inline const IID AccessibleId = __uuidof(IAccessible);

// A child id (CHILDID_SELF for the object itself) as the VARIANT the calls take.
inline VARIANT ChildIdVariant(LONG Child)
{
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = Child;
    return id;
}
