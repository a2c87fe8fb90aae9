#include "TextFile.h"

#include "EInOutError.h"
#include "InOutErrorCodes.h"
#include "SystemCalls.h"

#include <algorithm>

namespace {
constexpr size_t BlockSize = 64 * 1024;
constexpr unsigned char LF = 10;
constexpr unsigned char CR = 13;
constexpr unsigned char CtrlZ = 26;

bool EndsText(char Byte)
{
    const auto b = static_cast<unsigned char>(Byte);
    return b == LF || b == CR || b == CtrlZ;
}
}

TextFile::~TextFile()
{
    if (IsOpen())
        SystemCalls().Close(m_Fd);
}

void TextFile::Reset(const std::string& FileName)
{
    if (IsOpen()) {
        SystemCalls().Close(m_Fd);
        m_Fd = -1;
    }
    m_Pos = m_End = 0;
    m_ReachedEnd = false;
    if (FileName.empty() || FileName.find('\0') != std::string::npos) {
        RecordFailure(InOutErrorCodes::InvalidFileName);
        CheckInOut();
    }
    const SystemCallTable& calls = SystemCalls();
    const int fd = calls.Open(FileName.c_str(), OpenForReading);
    if (fd < 0) {
        RecordFailure(calls.LastError());
        CheckInOut();
    }
    FileStatus status;
    int failure = 0;
    if (!calls.Status(fd, status))
        failure = calls.LastError();
    else if (status.IsFolder) // Linux opens a folder for reading; we refuse it.
        failure = InOutErrorCodes::AccessDenied;
    else if (calls.ShareForReading(fd) == ReadShare::WriterHoldsIt)
        failure = InOutErrorCodes::SharingViolation;
    else
        calls.SetBlocking(fd);
    if (failure != 0) {
        SystemCalls().Close(fd);
        RecordFailure(failure);
        CheckInOut();
    }
    m_Fd = fd;
    m_Buffer.resize(BlockSize);
}

std::string TextFile::ReadLn()
{
    std::string text;
    if (!IsOpen()) {
        RecordFailure(InOutErrorCodes::FileNotOpenForInput);
        CheckInOut();
    }
    TakeLineText(text);
    PassLineEnd();
    CheckInOut();
    // A long line that stopped well short of the room made for it gives the rest back.
    if (text.capacity() > 2 * text.size() + BlockSize)
        text.shrink_to_fit();
    return text;
}

void TextFile::Close()
{
    if (!IsOpen()) {
        RecordFailure(InOutErrorCodes::FileNotOpen);
        CheckInOut();
    }
    const int fd = m_Fd;
    m_Fd = -1;
    m_Buffer.clear();
    m_Buffer.shrink_to_fit();
    if (SystemCalls().Close(fd) != 0)
        RecordFailure(SystemCalls().LastError());
    CheckInOut();
}

// Looks at the byte at the read position, loading the next block when the buffer is used up.
// End means the end of the file, or a failed read that has been recorded.
TextFile::Peek TextFile::PeekByte(unsigned char& Byte)
{
    if (m_Pos == m_End) {
        if (m_ReachedEnd || m_InOutRes != 0)
            return Peek::End;
        ssize_t count;
        int failure = 0;
        do {
            count = SystemCalls().Read(m_Fd, m_Buffer.data(), m_Buffer.size());
            failure = count < 0 ? SystemCalls().LastError() : 0;
        } while (failure == Interrupted);
        if (count < 0) {
            RecordFailure(failure);
            return Peek::End;
        }
        if (count == 0) {
            m_ReachedEnd = true;
            return Peek::End;
        }
        m_Pos = 0;
        m_End = static_cast<size_t>(count);
    }
    Byte = static_cast<unsigned char>(m_Buffer[m_Pos]);
    return Peek::Byte;
}

// The line's text: stops before LF and before CR LF, drops a CR before anything else, and stops
// after a Ctrl-Z, which it consumes.
void TextFile::TakeLineText(std::string& Text)
{
    unsigned char byte = 0;
    bool reserved = false;
    while (PeekByte(byte) == Peek::Byte) {
        if (!EndsText(static_cast<char>(byte))) {
            const char* run = m_Buffer.data() + m_Pos;
            const char* runEnd
                = std::find_if(run, static_cast<const char*>(m_Buffer.data() + m_End), EndsText);
            if (!reserved && Text.size() >= BlockSize) {
                ReserveForLongLine(Text);
                reserved = true;
            }
            Text.append(run, runEnd);
            m_Pos += static_cast<size_t>(runEnd - run);
            continue;
        }
        if (byte == LF)
            return;
        ++m_Pos;
        if (byte == CtrlZ)
            return;
        // A CR: it ends the text when an LF follows (the LF is left for the line end); otherwise it
        // is dropped. Taking it here is the same as leaving it, since the line end takes CR LF
        // whole.
        if (PeekByte(byte) == Peek::Byte && byte == LF)
            return;
    }
}

// A line longer than a block may run to the end of the file: room for all of what is left keeps
// the string from doubling past the line's size, so a huge line costs its size in memory, once.
void TextFile::ReserveForLongLine(std::string& Text) const
{
    FileStatus status;
    if (!SystemCalls().Status(m_Fd, status) || !status.IsRegularFile)
        return;
    const int64_t position = SystemCalls().Position(m_Fd);
    if (position < 0 || status.Size < position)
        return;
    const auto unread = static_cast<size_t>(status.Size - position) + (m_End - m_Pos);
    Text.reserve(Text.size() + unread);
}

// Passes over the rest of the line up to and including its LF, or its CR LF, or a CR that is the
// file's last byte; stops before a Ctrl-Z.
void TextFile::PassLineEnd()
{
    unsigned char byte = 0;
    while (PeekByte(byte) == Peek::Byte) {
        if (byte == CtrlZ)
            return;
        ++m_Pos;
        if (byte == LF)
            return;
        if (byte == CR) {
            if (PeekByte(byte) == Peek::End)
                return;
            if (byte == LF) {
                ++m_Pos;
                return;
            }
        }
    }
}

// A later failure replaces an earlier one, so the check reports the last that happened.
void TextFile::RecordFailure(int Code) { m_InOutRes = Code; }

void TextFile::CheckInOut()
{
    if (m_InOutRes == 0)
        return;
    const int code = m_InOutRes;
    m_InOutRes = 0;
    throw EInOutError(code);
}
