#pragma once

#include <cstddef>
#include <span>
#include <string>

// The bytes of a picture of QuizResources.h, built into the web program (cmake/EmbedFiles.cmake);
// empty for a name it does not hold.
std::span<const std::byte> WebResourceBytes(const std::string& Name);
