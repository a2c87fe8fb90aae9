#include "AttemptFileName.h"

#include <cstdio>

std::string AttemptFileName(const AttemptTime& Ended, std::string_view Computer, uint64_t Random)
{
    std::string computer;
    for (const char c : Computer) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '-';
        if (kept && computer.size() < 32)
            computer.push_back(c);
    }
    if (computer.empty())
        computer = "pc";
    char name[80];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d-%02d-%02d_", int(Ended.Year),
        int(Ended.Month), int(Ended.Day), int(Ended.Hour), int(Ended.Minute), int(Ended.Second));
    char random[20];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(Random));
    std::string fileName(name);
    fileName.append(computer).append("_").append(random).append(AttemptFileEnding);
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
