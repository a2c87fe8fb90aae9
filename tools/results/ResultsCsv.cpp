/*
 * Turns a sheet into CSV text: ResultsCsv walks the rows and Field renders each cell, quoting it
 * where needed. Only text cells pass through NeutralisedCellText, so a negative number keeps its
 * plain minus sign.
 */
#include "ResultsCsv.h"

#include "Translate.h"

#include <cmath>

std::string NeutralisedCellText(const std::string& Text)
{
    if (Text.empty() || Text == "-")
        return Text;
    const char first = Text[0];
    const bool formula = first == '=' || first == '+' || first == '-' || first == '@'
        || first == '\t' || first == '\r';
    return formula ? std::string(1, '\'') + Text : Text;
}

namespace {
std::string NumberText(double Value)
{
    // The bound keeps the cast within long long: 3.0 becomes "3", while 0.25 goes on to two
    // decimals.
    if (std::floor(Value) == Value && std::fabs(Value) < 1e15)
        return std::to_string(static_cast<long long>(Value));
    return DecimalText(Value, 2);
}

std::string Field(const SheetCell& Cell, char Separator)
{
    const std::string text
        = Cell.Number ? NumberText(*Cell.Number) : NeutralisedCellText(Cell.Text);
    if (text.find_first_of(std::string("\"\r\n") + Separator) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}
}

std::string ResultsCsv(const ResultsSheet& Sheet)
{
    // The decimal mark is found by formatting 0.5: "0,5" selects ";", so decimal commas need no
    // quoting.
    const char separator = DecimalText(0.5, 1).find(',') != std::string::npos ? ';' : ',';
    std::string csv = "\xEF\xBB\xBF";
    for (const auto& row : Sheet.Rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                csv += separator;
            csv += Field(row[i], separator);
        }
        csv += "\r\n";
    }
    return csv;
}
