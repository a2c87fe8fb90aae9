#pragma once

#include <string>
#include <vector>
#include <windows.h>

// A window's accessibility tree as a screen reader reads it from another process: the client
// object that AccessibleObjectFromWindow gives, then AccessibleChildren of each full object down
// to a few levels. Names in UTF-8, locations on the screen.
struct AccessibleItem {
    long Role = 0;
    std::string Name;
    long State = 0;
    RECT Location {};
    // For a child that is its own object (a child window), false for an element of its parent.
    bool OwnObject = false;
    std::vector<AccessibleItem> Children;
};

// Empty (role 0) when the window gives no client object.
AccessibleItem ReadAccessibleTree(HWND Window);
// The item of Window's client object that has the keyboard focus (accFocus); role 0 when none.
AccessibleItem FocusedItem(HWND Window);
// The item at a point of the screen, as a screen reader following the pointer finds it.
AccessibleItem ItemAtPoint(POINT Screen);
// The item an event names, as a screen reader that hears it finds it.
AccessibleItem ItemOfEvent(HWND Window, LONG Object, LONG Child);
// The default action of the Index-th child (from 0) of Window's client object, as a screen
// reader's command runs it; its action's name in Action.
HRESULT DoChildDefaultAction(HWND Window, size_t Index, std::string& Action);
// One line per item, indented by depth: role, "name", states, [left,top width x height].
std::string DescribeAccessibleTree(const AccessibleItem& Root);
std::string RoleName(long Role);
// The state bits a test speaks of, by their short names ("checked focused"); "-" when none.
std::string StateNames(long State);
