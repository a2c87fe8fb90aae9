#pragma once

#include "IndexedIcon.h"

#include <QByteArray>

// The bytes of a Windows .ico holding Icon alone: 4 bits per pixel in the standard palette,
// followed by the 1-bit AND mask that marks its transparent pixels.
QByteArray EncodeIco16(const IndexedIcon& Icon);
