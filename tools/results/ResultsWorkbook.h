#pragma once

#include "ResultsSheet.h"

#include <string>
#include <vector>

// Sheets as an Office Open XML workbook (.xlsx), one worksheet each in their order: the fewest
// parts a spreadsheet needs, texts as inline strings and numbers as numbers. No formula is ever
// written, so a text that starts with "=" stays that text. Characters XML cannot hold (controls
// other than tab, LF and CR) are left out.
std::string ResultsWorkbook(const std::vector<ResultsSheet>& Sheets);
