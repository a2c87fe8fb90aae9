#pragma once

class QWidget;

// Sets the ICCCM names of Widget's native window beside the ones Qt sets: WM_ICON_NAME to its
// icon text (Qt sets only _NET_WM_ICON_NAME, and older panels read the other) and WM_NAME to its
// title (Qt writes WM_NAME in the locale's encoding, which garbles Cyrillic under C). Both as
// STRING when the text is Latin-1, COMPOUND_TEXT when it has Cyrillic letters too, whatever the
// locale, and as UTF8_STRING when neither holds it. Does nothing off the xcb platform or before
// the window exists.
void SetLegacyWindowNames(const QWidget& Widget);
