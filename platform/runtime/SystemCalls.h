#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <sys/types.h>

// What the text-file input learns of an open file.
struct FileStatus {
    bool IsFolder = false;
    bool IsRegularFile = false;
    int64_t Size = 0;
};

// Whether the file may be read with no other program writing it.
enum class ReadShare { Granted, WriterHoldsIt, Unsupported };

// Every operating-system call the text-file input makes, in one table: the POSIX calls now
// (posix/), the Win32 ones beside them later. A call that fails returns a negative value (false
// for Status) and LastError then gives its input/output error code. They go through this table
// so that a test can make a call fail at a chosen point of a real file.
struct SystemCallTable {
    // Opens an existing file for reading with OpenForReading; a descriptor, or negative.
    std::function<int(const char* Path, int Flags)> Open {};
    std::function<ssize_t(int Fd, void* Buffer, size_t Count)> Read {};
    std::function<int(int Fd)> Close {};
    // The InOutErrorCodes code of the last call that failed; Interrupted when it may simply be
    // made again.
    std::function<int()> LastError {};
    std::function<bool(int Fd, FileStatus& Status)> Status {};
    // Keeps writers out while the file is open, and tells whether one holds it already.
    std::function<ReadShare(int Fd)> ShareForReading {};
    // Reads wait for data from here on (the open itself does not, so that it cannot hang).
    std::function<void(int Fd)> SetBlocking {};
    // The read position in the file; negative when it has none.
    std::function<int64_t(int Fd)> Position {};
};

// The flags Open is given by the text-file input.
extern const int OpenForReading;
// The LastError of a call that was interrupted before it did anything.
constexpr int Interrupted = -1;

// The calls in force; the real ones unless a ScopedSystemCalls replaces them.
const SystemCallTable& SystemCalls();

// The operating system's calls themselves, for a replacement that wraps them.
const SystemCallTable& PosixSystemCalls();

// Replaces the calls for its lifetime (tests only); nests. A call left empty stays the real one.
class ScopedSystemCalls {
public:
    explicit ScopedSystemCalls(SystemCallTable Calls);
    ~ScopedSystemCalls();
    ScopedSystemCalls(const ScopedSystemCalls&) = delete;
    ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

private:
    const SystemCallTable* m_Previous;
    SystemCallTable m_Calls;
};
