#pragma once

#include "PreviewPages.h"

#include <string>
#include <vector>

// A PDF document of the pages, one page each, every page the size of its picture at 96 pixels to
// the inch and the picture drawn on it without loss, so that the window's pixels stay exact.
std::string PreviewPdf(const std::vector<PreviewPage>& Pages, const std::string& Title);
