#pragma once

#include <array>
#include <string>

// Where the Qt backend reads each named resource: files embedded by Qt's resource system in any
// program that links the `resources` library, registered before main() runs.
inline constexpr char Image1Path[] = ":/Image1.png";
inline constexpr char Image2Path[] = ":/Image2.png";
inline constexpr char Image3Path[] = ":/Image3.png";
inline constexpr char ArrowPath[] = ":/Arrow.png";
inline constexpr char MainIconPath[] = ":/MainIcon.ico";

// All embedded files, for code that walks every one of them.
const std::array<const char*, 5>& QuizResourcePaths();

// The embedded file of a resource name of QuizResources.h; null for an unknown name.
const char* QtResourcePath(const std::string& Name);
