#pragma once

#include <QString>
#include <string>

// The installed family that the system's font mapper (fontconfig) gives for a face name: the
// face itself when installed, else its configured substitute ("Times New Roman" -> a metric
// twin), else the system's sans. Each name is asked once per run.
QString MappedFontFamily(const std::string& Face);
