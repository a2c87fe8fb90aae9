#include "LegacyIconName.h"

#include <QGuiApplication>
#include <QWidget>

// Xlib last: its macros (None, Bool, Status) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void SetLegacyIconName(const QWidget& Widget)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || Widget.internalWinId() == 0)
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return;
    QByteArray text = Widget.windowIconText().toUtf8();
    char* list[] = { text.data() };
    XTextProperty property {};
    // STRING when the text is Latin-1, COMPOUND_TEXT otherwise, whatever the locale.
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) < 0)
        return;
    XSetWMIconName(display, static_cast<::Window>(Widget.internalWinId()), &property);
    XFree(property.value);
    XFlush(display);
}
