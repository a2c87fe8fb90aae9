#include "AttemptPost.h"

#include "AttemptDelivery.h"
#include "AttemptFileName.h"
#include "AttemptJson.h"
#include "FixedDigits.h"
#include "SystemFiles.h"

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
    std::string digits;
    AppendHex(digits, Random, 16);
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
    // From a char pointer: the std::string constructor links a second copy of the standard
    // exceptions' string code into the student's exe.
    const std::string message = "every name tried in " + Folder + " is taken";
    throw std::runtime_error(message.c_str());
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
    std::string pending;
    try {
        pending = PendingAttemptsFolder();
    } catch (const std::exception&) {
        return flush;
    }
    for (const std::string& name : RegularFileNames(pending)) {
        if (!IsAttemptFileName(name))
            continue;
        const std::string path = FileInFolder(pending, name);
        std::string bytes;
        if (ReadSmallFile(path, MaxAttemptFileSize, bytes) != SmallFileRead::Read) {
            ++flush.Left;
            continue;
        }
        try {
            Deliver(ResultsFolder, name, bytes);
        } catch (const std::exception&) {
            ++flush.Left;
            continue;
        }
        DeleteFileAt(path);
        ++flush.Delivered;
    }
    return flush;
}
