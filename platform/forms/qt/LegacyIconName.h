#pragma once

class QWidget;

// Sets the ICCCM icon name (WM_ICON_NAME) of Widget's native window to its icon text, as Qt sets
// WM_NAME beside _NET_WM_NAME: Qt sets only _NET_WM_ICON_NAME, and older panels read the other.
// Does nothing off the xcb platform or before the window exists.
void SetLegacyIconName(const QWidget& Widget);
