#include "TextFile.h"

#include "EInOutError.h"
#include "InOutErrorCodes.h"

#include <algorithm>
#include <utility>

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
    if (m_File != NativeFile::NoHandle)
        NativeFile::Close(m_File);
}

void TextFile::ReleaseForReopen()
{
    if (m_File != NativeFile::NoHandle) {
        NativeFile::Close(m_File);
        m_File = NativeFile::NoHandle;
    }
    m_InMemory = false;
    m_Bytes.clear();
    m_Pos = m_End = 0;
    m_ReachedEnd = false;
}

void TextFile::ResetFromBytes(std::string Bytes)
{
    ReleaseForReopen();
    m_Bytes = std::move(Bytes);
    m_InMemory = true;
    m_Block = m_Bytes.data();
    m_End = m_Bytes.size();
    m_ReachedEnd = true;
}

void TextFile::Reset(const std::string& FileName)
{
    ReleaseForReopen();
    if (FileName.empty() || FileName.find('\0') != std::string::npos) {
        RecordFailure(InOutErrorCodes::InvalidFileName);
        CheckInOut();
    }
    NativeFile::Handle opened = NativeFile::NoHandle;
    if (const int failure = NativeFile::OpenForReading(FileName, opened); failure != 0) {
        RecordFailure(failure);
        CheckInOut();
    }
    m_File = opened;
    if (!m_Buffer)
        m_Buffer.reset(new char[BlockSize]); // default-initialised: untouched until read into
    m_Block = m_Buffer.get();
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
    if (m_InMemory) {
        ReleaseForReopen();
        return;
    }
    const NativeFile::Handle file = m_File;
    m_File = NativeFile::NoHandle;
    m_Buffer.reset();
    m_Block = nullptr;
    if (const int failure = NativeFile::Close(file); failure != 0)
        RecordFailure(failure);
    CheckInOut();
}

// Looks at the byte at the read position, loading the next block when the buffer is used up.
// End means the end of the file, or a failed read that has been recorded.
TextFile::Peek TextFile::PeekByte(unsigned char& Byte)
{
    if (m_Pos == m_End) {
        if (m_ReachedEnd || m_InOutRes != 0)
            return Peek::End;
        size_t count = 0;
        if (const int failure = NativeFile::Read(m_File, m_Buffer.get(), BlockSize, count);
            failure != 0) {
            RecordFailure(failure);
            return Peek::End;
        }
        if (count == 0) {
            m_ReachedEnd = true;
            return Peek::End;
        }
        m_Pos = 0;
        m_End = count;
    }
    Byte = static_cast<unsigned char>(m_Block[m_Pos]);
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
            const char* run = m_Block + m_Pos;
            const char* runEnd = std::find_if(run, m_Block + m_End, EndsText);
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
    if (m_InMemory) {
        Text.reserve(Text.size() + (m_End - m_Pos));
        return;
    }
    const std::optional<std::uint64_t> left = NativeFile::BytesLeft(m_File);
    if (!left)
        return;
    Text.reserve(Text.size() + static_cast<size_t>(*left) + (m_End - m_Pos));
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
