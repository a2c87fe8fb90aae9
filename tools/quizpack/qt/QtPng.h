#pragma once

#include <QImage>
#include <string>

// The picture as a PNG file's bytes, through Qt's image writer; raises ToolError when Qt has no
// PNG support.
std::string QtPngBytes(const QImage& Picture);
