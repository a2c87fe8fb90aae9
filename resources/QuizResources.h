#pragma once

#include <array>

// The program's pictures by name, the one list every backend maps to its own resource system
// (resources/qt for Qt's resources, a .rc file on Windows).
inline constexpr char MainIconResource[] = "MAINICON"; // the application icon
inline constexpr char Image1Resource[] = "IMAGE1"; // the excellent result, a smiling face
inline constexpr char Image2Resource[] = "IMAGE2"; // the good result, a straight mouth
inline constexpr char Image3Resource[] = "IMAGE3"; // the poor result, a sad face
inline constexpr char ArrowResource[] = "ARROW"; // the confirm button's glyph

inline constexpr std::array<const char*, 5> QuizResourceNames
    = { Image1Resource, Image2Resource, Image3Resource, ArrowResource, MainIconResource };
