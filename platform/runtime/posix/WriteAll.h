#pragma once

#include <string_view>

// Writes every byte of Bytes to Fd, again after an interrupted or short write; false with errno
// set when a write fails (EIO for one that writes nothing).
bool WriteAll(int Fd, std::string_view Bytes);
