/*
 * Builds attempt file names and recognizes them by their ending. Date and time lead, padded and
 * ordered from year to second, so names sort by the local end of the pass. The leading dot and the
 * ".part" of AttemptPartialName each make IsAttemptFileName refuse a file still being written.
 */
#include "AttemptFileName.h"

#include "FixedDigits.h"

#include <utility>

std::string AttemptFileName(const AttemptTime& Ended, std::string_view Computer, uint64_t Random)
{
    std::string computer;
    for (const char c : Computer) {
        // Other characters are dropped, not replaced, so no "_" or path separator comes from the
        // computer's name: "LAB_7/a" gives "LAB7a".
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '-';
        if (kept && computer.size() < 32)
            computer.push_back(c);
    }
    if (computer.empty())
        computer = "pc";
    std::string fileName;
    AppendDecimal(fileName, Ended.Year, 4);
    for (const auto& [separator, part] : { std::pair { '-', Ended.Month }, { '-', Ended.Day },
             { '_', Ended.Hour }, { '-', Ended.Minute }, { '-', Ended.Second } }) {
        fileName.push_back(separator);
        AppendDecimal(fileName, part, 2);
    }
    fileName.push_back('_');
    fileName.append(computer).append("_");
    AppendHex(fileName, Random, 16);
    fileName.append(AttemptFileEnding);
    return fileName;
}

std::string AttemptPartialName(std::string_view FileName)
{
    std::string name(1, '.');
    name.append(FileName).append(".part");
    return name;
}

bool IsAttemptFileName(std::string_view FileName)
{
    // The length test has to precede the subtraction below, which would wrap for a shorter name.
    if (FileName.starts_with('.') || FileName.size() <= AttemptFileEnding.size())
        return false;
    const std::string_view ending = FileName.substr(FileName.size() - AttemptFileEnding.size());
    for (size_t i = 0; i < ending.size(); ++i) {
        const char c
            = ending[i] >= 'A' && ending[i] <= 'Z' ? char(ending[i] - 'A' + 'a') : ending[i];
        if (c != AttemptFileEnding[i])
            return false;
    }
    return true;
}
