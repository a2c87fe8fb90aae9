#pragma once

#include <QByteArray>
#include <QImage>

// The bytes of a 24-bit uncompressed Windows bitmap (bottom-up rows, no palette) of Picture.
// Any alpha in Picture is dropped; a null picture gives an empty array.
QByteArray EncodeBmp24(const QImage& Picture);
