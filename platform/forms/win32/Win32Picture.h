#pragma once

#include "Win32Api.h"

#include <string>

// A picture kept compressed among the program's RCDATA resources, read by the toolkit's own
// decoder into a 24-bit bottom-up DIB section, the kind LoadImageW makes of a bitmap resource;
// null when there is no such resource or it does not decode.
HBITMAP LoadPictureResource(const std::wstring& Name);
