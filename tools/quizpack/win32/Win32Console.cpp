// Standard output and error on Windows: UTF-16 to a console, UTF-8 bytes to a file or a pipe.
#include "Win32Console.h"

#include "SystemErrorText.h"
#include "Utf8Text.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace {
// Text waiting for its line end is shown anyway once it is this long.
constexpr size_t LongestWait = 64 * 1024;
// Consoles have refused single writes much larger than this.
constexpr size_t LargestConsoleWrite = 8 * 1024;

bool IsConsole(HANDLE Handle)
{
    DWORD mode = 0;
    return Handle != nullptr && Handle != INVALID_HANDLE_VALUE && GetConsoleMode(Handle, &mode);
}

bool GoesToAFileOrPipe(DWORD Which)
{
    const DWORD type = GetFileType(GetStdHandle(Which));
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

DWORD ConsoleProcesses()
{
    DWORD processes[2];
    return GetConsoleProcessList(processes, 2);
}

// Writes Text whole, in pieces that end between characters.
bool WriteConsoleText(HANDLE Console, const std::wstring& Text)
{
    size_t done = 0;
    while (done < Text.size()) {
        size_t piece = std::min(LargestConsoleWrite, Text.size() - done);
        // A surrogate pair stays together.
        if (done + piece < Text.size() && IS_HIGH_SURROGATE(Text[done + piece - 1]))
            --piece;
        DWORD written = 0;
        if (!WriteConsoleW(
                Console, Text.data() + done, static_cast<DWORD>(piece), &written, nullptr)
            || written == 0)
            return false;
        done += written;
    }
    return true;
}

// Gathers what a stream writes and hands it to the console a whole line at a time.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE Console)
        : m_Console(Console)
    {
    }
    ~ConsoleBuffer() override { Show(m_Pending.size()); }
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

protected:
    int_type overflow(int_type Character) override
    {
        if (traits_type::eq_int_type(Character, traits_type::eof()))
            return traits_type::not_eof(Character);
        m_Pending += traits_type::to_char_type(Character);
        return ShowIfLong() ? Character : traits_type::eof();
    }

    std::streamsize xsputn(const char* Text, std::streamsize Count) override
    {
        m_Pending.append(Text, static_cast<size_t>(Count));
        return ShowIfLong() ? Count : 0;
    }

    int sync() override { return Show(Utf8ReadyToShow(m_Pending, LongestWait)) ? 0 : -1; }

private:
    bool ShowIfLong() { return m_Pending.size() < LongestWait || sync() == 0; }

    bool Show(size_t Length)
    {
        if (Length == 0)
            return true;
        const bool shown = WriteConsoleText(m_Console, WideFromUtf8(m_Pending.substr(0, Length)));
        m_Pending.erase(0, Length);
        return shown;
    }

    HANDLE m_Console;
    std::string m_Pending;
};

// A buffer of our own for Stream when Which is a console; the stream's own stays otherwise.
std::unique_ptr<std::streambuf> UseConsoleFor(std::ostream& Stream, DWORD Which)
{
    const HANDLE handle = GetStdHandle(Which);
    if (!IsConsole(handle))
        return nullptr;
    auto buffer = std::make_unique<ConsoleBuffer>(handle);
    Stream.flush();
    Stream.rdbuf(buffer.get());
    return buffer;
}
}

bool SomeoneReadsTheConsole()
{
    return ConsoleProcesses() > 1 || GoesToAFileOrPipe(STD_OUTPUT_HANDLE)
        || GoesToAFileOrPipe(STD_ERROR_HANDLE);
}

void CloseOwnConsole()
{
    if (ConsoleProcesses() == 1)
        FreeConsole();
}

ConsoleStandardStreams::ConsoleStandardStreams()
    : m_PreviousOutput(std::cout.rdbuf())
    , m_PreviousErrors(std::cerr.rdbuf())
{
    m_Output = UseConsoleFor(std::cout, STD_OUTPUT_HANDLE);
    m_Errors = UseConsoleFor(std::cerr, STD_ERROR_HANDLE);
}

ConsoleStandardStreams::~ConsoleStandardStreams()
{
    // What waits for its line end is shown as the buffers go.
    std::cout.rdbuf(m_PreviousOutput);
    std::cerr.rdbuf(m_PreviousErrors);
}
