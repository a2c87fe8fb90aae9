// Before any header that takes in stdlib.h, which declares rand_s only when asked.
#define _CRT_RAND_S

#include "AttemptDelivery.h"

#include "AttemptFileName.h"
#include "WideText.h"

#include <stdexcept>
#include <stdlib.h>
#include <windows.h>

namespace {
// The system allocates the message buffer, so the text is copied out before LocalFree; a code
// without a message gives its number instead.
std::string SystemWords(DWORD Error)
{
    wchar_t* words = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is really the address of a pointer,
    // hence the cast. Ignoring inserts matters because no arguments are passed for them.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, Error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::wstring text = length > 0 && words != nullptr ? std::wstring(words, length) : L"";
    ::LocalFree(words);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    if (text.empty())
        return "system error " + std::to_string(Error);
    return Utf8FromWide(text);
}

std::runtime_error Failure(const std::string& What, const std::wstring& Path, DWORD Error)
{
    // Made from a char pointer: the std::string constructor would link a second copy of the
    // standard exceptions' string code into the student's exe.
    const std::string message = What + " " + Utf8FromWide(Path) + ": " + SystemWords(Error);
    return std::runtime_error(message.c_str());
}

std::wstring Joined(const std::wstring& Folder, const std::wstring& Name)
{
    if (Folder.empty() || Folder.back() == L'\\' || Folder.back() == L'/')
        return Folder + Name;
    return Folder + L"\\" + Name;
}

std::wstring Environment(const wchar_t* Name)
{
    // The first call returns the size with the terminating null, the second the length without it:
    // a value of 4 characters gives 5, then 4. A value that grew in between does not fit and comes
    // out empty, as an unset one does.
    const DWORD size = ::GetEnvironmentVariableW(Name, nullptr, 0);
    if (size == 0)
        return {};
    std::wstring value(size, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(Name, value.data(), size);
    value.resize(length < size ? length : 0);
    return value;
}

bool WriteAll(HANDLE File, std::string_view Bytes)
{
    while (!Bytes.empty()) {
        // WriteFile takes a 32-bit count, so a size_t length is cut into pieces of at most 1 MiB;
        // 2.5 MiB takes at least three calls.
        const DWORD chunk = Bytes.size() > 1u << 20 ? 1u << 20 : static_cast<DWORD>(Bytes.size());
        DWORD written = 0;
        if (!::WriteFile(File, Bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        Bytes.remove_prefix(written);
    }
    return true;
}

// Makes one level only, so callers go from the outermost folder inwards.
void MakeFolder(const std::wstring& Path)
{
    if (!::CreateDirectoryW(Path.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        throw Failure("cannot make the folder", Path, ::GetLastError());
    // A name that already exists may be a plain file, which the attributes tell apart.
    const DWORD attributes = ::GetFileAttributesW(Path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw Failure("cannot make the folder", Path, ERROR_DIRECTORY);
}
}

std::string ComputerName()
{
    wchar_t name[256] = {};
    DWORD size = 255;
    if (!::GetComputerNameExW(ComputerNameDnsHostname, name, &size))
        return {};
    return Utf8FromWide(std::wstring(name, size));
}

// From the environment, as KERNEL32 gives it: GetUserNameW would add ADVAPI32 to the program.
std::string AccountName() { return Utf8FromWide(Environment(L"USERNAME")); }

// rand_s asks the system's generator (RtlGenRandom) through msvcrt, which the program links.
uint64_t RandomBits()
{
    unsigned int high = 0, low = 0;
    if (::rand_s(&high) != 0 || ::rand_s(&low) != 0)
        throw std::runtime_error("no random bits from the system");
    // The cast comes first because shifting a 32-bit value by 32 is undefined.
    return uint64_t(high) << 32 | low;
}

// Writes and flushes the bytes under a partial name, then renames, so the final name does not show
// a half-written file. False means that the partial or the final name was already taken; other
// failures throw, after an attempt to remove the partial file if this call made it.
bool DeliverAttemptFile(const std::string& Folder, const std::string& Name, std::string_view Bytes)
{
    const std::wstring folder = WideFromUtf8(Folder);
    const std::wstring part = Joined(folder, WideFromUtf8(AttemptPartialName(Name)));
    const std::wstring final = Joined(folder, WideFromUtf8(Name));
    // CREATE_NEW refuses a partial file that is already there, so it is neither overwritten nor
    // deleted here.
    const HANDLE file = ::CreateFileW(
        part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return false;
        throw Failure("cannot write", part, error);
    }
    if (!WriteAll(file, Bytes) || !::FlushFileBuffers(file)) {
        // Saved first, since closing and deleting can change the last error.
        const DWORD error = ::GetLastError();
        ::CloseHandle(file);
        ::DeleteFileW(part.c_str());
        throw Failure("cannot write", part, error);
    }
    // The file was opened without sharing, so the handle must be closed before the move can work.
    if (!::CloseHandle(file)) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(part.c_str());
        throw Failure("cannot write", part, error);
    }
    // Without MOVEFILE_REPLACE_EXISTING the move refuses a name that is there.
    if (!::MoveFileExW(part.c_str(), final.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(part.c_str());
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return false;
        throw Failure("cannot write", final, error);
    }
    return true;
}

std::string PendingAttemptsFolder()
{
    std::wstring local = Environment(L"LOCALAPPDATA");
    // LOCALAPPDATA is used as it stands; only the path built from USERPROFILE has its folders made
    // first.
    if (local.empty()) {
        const std::wstring profile = Environment(L"USERPROFILE");
        if (profile.empty())
            throw std::runtime_error("cannot find the local application data for pending attempts");
        local = Joined(profile, L"AppData\\Local");
        MakeFolder(Joined(profile, L"AppData"));
        MakeFolder(local);
    }
    const std::wstring quiz = Joined(local, L"quiz");
    MakeFolder(quiz);
    const std::wstring folder = Joined(quiz, L"pending-attempts");
    MakeFolder(folder);
    return Utf8FromWide(folder);
}
