#pragma once

#include <array>

// Where the embedded files are read in any program that links the `resources` library; they
// are registered before main() runs, with no initialisation call.
inline constexpr char Image1Path[] = ":/Image1.bmp"; // the excellent result, a smiling face
inline constexpr char Image2Path[] = ":/Image2.bmp"; // the good result, a straight mouth
inline constexpr char Image3Path[] = ":/Image3.bmp"; // the poor result, a sad face
inline constexpr char ArrowPath[] = ":/Arrow.bmp"; // the confirm button's glyph
inline constexpr char MainIconPath[] = ":/MainIcon.ico"; // the application icon

// All embedded files, for code that walks every one of them.
const std::array<const char*, 5>& QuizResourcePaths();
