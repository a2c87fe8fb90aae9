#include "LegacyWindowNames.h"

#include "QtText.h"

#include <QGuiApplication>
#include <QWidget>
#include <optional>
#include <string>

// Xlib last: its macros (None, Bool, Status) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// The ISO 8859-5 byte of a Cyrillic letter, if that set has it.
std::optional<unsigned char> Iso88595Byte(char32_t Character)
{
    if (Character >= 0x0401 && Character <= 0x040C)
        return static_cast<unsigned char>(0xA1 + (Character - 0x0401));
    if (Character >= 0x040E && Character <= 0x044F)
        return static_cast<unsigned char>(0xAE + (Character - 0x040E));
    if (Character >= 0x0451 && Character <= 0x045C)
        return static_cast<unsigned char>(0xF1 + (Character - 0x0451));
    if (Character == 0x045E || Character == 0x045F)
        return static_cast<unsigned char>(0xFE + (Character - 0x045E));
    return std::nullopt;
}

// The ICCCM encodings of a text: STRING when it is Latin-1, COMPOUND_TEXT when it also holds
// letters of ISO 8859-5; otherwise none of them can hold it.
struct IcccmText {
    bool Compound = false;
    std::string Bytes;
};

// Built here rather than by Xlib, whose conversion follows the locale and garbles Cyrillic under
// C: the upper half switches between Latin-1 (ESC - A, where a compound text starts) and ISO 8859-5
// (ESC - L) as the letters need.
std::optional<IcccmText> ToIcccmText(const QString& Text)
{
    IcccmText out;
    bool cyrillicHalf = false;
    for (const char32_t character : Text.toUcs4()) {
        if (character == 0 || (character >= 0x7F && character < 0xA0))
            return std::nullopt;
        if (character < 0x7F) {
            out.Bytes += static_cast<char>(character);
        } else if (character <= 0xFF) {
            if (cyrillicHalf)
                out.Bytes += "\x1B-A";
            cyrillicHalf = false;
            out.Bytes += static_cast<char>(character);
        } else if (const auto byte = Iso88595Byte(character)) {
            if (!cyrillicHalf)
                out.Bytes += "\x1B-L";
            cyrillicHalf = true;
            out.Compound = true;
            out.Bytes += static_cast<char>(*byte);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// Sets Property of Window to Text in the first ICCCM encoding that holds it, else as UTF-8.
void SetTextProperty(Display* X11, ::Window Window, Atom Property, const QString& Text)
{
    const std::optional<IcccmText> icccm = ToIcccmText(Text);
    const std::string utf8 = Utf8Of(Text);
    const Atom type = !icccm ? XInternAtom(X11, "UTF8_STRING", False)
        : icccm->Compound    ? XInternAtom(X11, "COMPOUND_TEXT", False)
                             : XA_STRING;
    const auto* bytes
        = reinterpret_cast<const unsigned char*>(icccm ? icccm->Bytes.data() : utf8.data());
    const int length
        = icccm ? static_cast<int>(icccm->Bytes.size()) : static_cast<int>(utf8.size());
    XChangeProperty(X11, Window, Property, type, 8, PropModeReplace, bytes, length);
}
}

void SetLegacyWindowNames(const QWidget& Widget)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || Widget.internalWinId() == 0)
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return;
    const auto window = static_cast<::Window>(Widget.internalWinId());
    SetTextProperty(display, window, XA_WM_ICON_NAME, Widget.windowIconText());
    SetTextProperty(display, window, XA_WM_NAME, Widget.windowTitle());
    XFlush(display);
}
