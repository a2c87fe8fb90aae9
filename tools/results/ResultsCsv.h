#pragma once

#include "ResultsSheet.h"

#include <string>

// Sheet as CSV for a spreadsheet: UTF-8 with a byte-order mark, fields quoted as RFC 4180 asks
// and ended by CR LF, separated by ";" where the user's language writes decimals with a comma
// (a Russian spreadsheet expects that) and by "," otherwise. A text that a spreadsheet would take
// for a formula (beginning with "=", "+", "-", "@", a tab or CR) gets a leading apostrophe, so
// that it stays the text it was; "-" alone, a cell meaning nothing chosen, is no formula.
std::string ResultsCsv(const ResultsSheet& Sheet);

// Text as a spreadsheet shows it as text, never as a formula: the rule above.
std::string NeutralisedCellText(const std::string& Text);
