/*
 * Takes the extension from the first filter only: "Text (*.txt)" gives "txt"; no filters or no
 * "*." gives an empty string.
 */
#include "FormsBackend.h"

std::string TFileDialog::DefaultExtension() const
{
    if (Filters.empty())
        return {};
    const std::string& line = Filters.front();
    const size_t dot = line.find("*.");
    if (dot == std::string::npos)
        return {};
    const size_t end = line.find_first_of(" ;)", dot);
    return line.substr(dot + 2, end == std::string::npos ? std::string::npos : end - dot - 2);
}
