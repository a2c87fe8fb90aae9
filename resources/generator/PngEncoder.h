#pragma once

#include <QByteArray>
#include <QImage>

// The bytes of an 8-bit RGB PNG of Picture, without interlacing: IHDR, one IDAT of unfiltered
// rows packed by zlib at its strongest, and IEND, nothing else, so that a redraw gives the same
// file. Unfiltered rows pack the faces' flat colours best. Any alpha in Picture is dropped; a
// null picture gives an empty array.
QByteArray EncodePngRgb(const QImage& Picture);
