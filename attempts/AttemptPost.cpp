#include "AttemptPost.h"

#include "AttemptDelivery.h"
#include "AttemptFileName.h"
#include "AttemptJson.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {
// Sixty-four random bits give a taken name only when something else is at fault; a few tries
// then tell that apart from bad luck.
constexpr int NameTries = 8;

constexpr size_t RandomDigits = 16;

// Name with its random part (the 16 hex digits before the ending) replaced by Random.
std::string WithRandomPart(const std::string& Name, uint64_t Random)
{
    const size_t end = Name.size() - AttemptFileEnding.size();
    char digits[20];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(Random));
    if (end < RandomDigits + 1 || Name[end - RandomDigits - 1] != '_')
        return Name.substr(0, end) + "_" + digits + std::string(AttemptFileEnding);
    return Name.substr(0, end - RandomDigits) + digits + std::string(AttemptFileEnding);
}

// Delivers Bytes into Folder as Name or, while that is taken, under another random part; gives
// the name it took. Raises with the system's words.
std::string Deliver(const std::string& Folder, std::string Name, std::string_view Bytes)
{
    for (int attempt = 0; attempt < NameTries; ++attempt) {
        if (DeliverAttemptFile(Folder, Name, Bytes))
            return Name;
        Name = WithRandomPart(Name, RandomBits());
    }
    throw std::runtime_error("every name tried in " + Folder + " is taken");
}

std::filesystem::path PathOf(const std::string& Utf8)
{
    return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

bool ReadWhole(const std::filesystem::path& Path, std::string& Bytes)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        return false;
    Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
}

AttemptPostResult PostAttempt(const std::string& ResultsFolder, const Attempt& Value)
{
    AttemptPostResult result;
    try {
        const std::string bytes = WriteAttemptJson(Value);
        const AttemptTime ended = AttemptTime::Parse(Value.Ended).value_or(AttemptTime {});
        const std::string name = AttemptFileName(ended, Value.Computer, RandomBits());
        if (!ResultsFolder.empty()) {
            try {
                result.FileName = Deliver(ResultsFolder, name, bytes);
                result.Outcome = AttemptPostOutcome::Delivered;
                return result;
            } catch (const std::exception& error) {
                result.Reason = error.what();
            }
        } else {
            result.Reason = "no results folder is named";
        }
        result.FileName = Deliver(PendingAttemptsFolder(), name, bytes);
        result.Outcome = AttemptPostOutcome::Pending;
    } catch (const std::exception& error) {
        result.Outcome = AttemptPostOutcome::Lost;
        result.FileName.clear();
        result.Reason += (result.Reason.empty() ? "" : "; ") + std::string(error.what());
    }
    return result;
}

PendingFlush DeliverPendingAttempts(const std::string& ResultsFolder)
{
    PendingFlush flush;
    if (ResultsFolder.empty())
        return flush;
    std::filesystem::path pending;
    try {
        pending = PathOf(PendingAttemptsFolder());
    } catch (const std::exception&) {
        return flush;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries(pending, error);
    for (const auto end = std::filesystem::directory_iterator(); !error && entries != end;
         entries.increment(error)) {
        const std::u8string name8 = entries->path().filename().u8string();
        const std::string name(name8.begin(), name8.end());
        std::error_code entryError;
        if (!IsAttemptFileName(name) || !entries->is_regular_file(entryError))
            continue;
        std::string bytes;
        if (entries->file_size(entryError) > MaxAttemptFileSize
            || !ReadWhole(entries->path(), bytes)) {
            ++flush.Left;
            continue;
        }
        try {
            Deliver(ResultsFolder, name, bytes);
        } catch (const std::exception&) {
            ++flush.Left;
            continue;
        }
        std::error_code ignored;
        std::filesystem::remove(entries->path(), ignored);
        ++flush.Delivered;
    }
    return flush;
}
