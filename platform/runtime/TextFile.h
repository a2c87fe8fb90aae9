#pragma once

#include "NativeFile.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A text file open for reading, taken line by line: LF or CR LF ends a line, a CR before any
// other byte is dropped, and a Ctrl-Z ends a line's text. The file is read in large blocks, so a
// line of any length costs time linear in its length. Every operation ends with the check that
// turns a failure it met into EInOutError; nothing is ever written, created or retried.
class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens an existing file for reading at its start. While it is open, other processes may
    // read it, and one writing it makes the open fail with code 32 where the system can tell (on
    // Linux: a writer holding a lock). Linux cannot stop another process from deleting or
    // rewriting the file: the open descriptor keeps reading the bytes the file had. Raises
    // EInOutError and stays closed on failure.
    void Reset(const std::string& FileName);

    // Opens Bytes, a file already in memory (a page's embedded quiz, a preview's packed one),
    // under the same line rules; no read of it can fail.
    void ResetFromBytes(std::string Bytes);

    // The next line's text, its line end passed over. At the end of the file the text is empty,
    // which is no failure. Raises EInOutError (104 when the file is not open); a line cut short
    // by a failed read is discarded.
    std::string ReadLn();

    // Releases the file, which counts as closed afterwards even when the release fails. Raises
    // EInOutError (103 when the file is not open).
    void Close();

    bool IsOpen() const { return m_File != NativeFile::NoHandle || m_InMemory; }

private:
    enum class Peek { Byte, End };

    // Closes whatever is open, without a check, and forgets the read position.
    void ReleaseForReopen();
    Peek PeekByte(unsigned char& Byte);
    void TakeLineText(std::string& Text);
    void PassLineEnd();
    void ReserveForLongLine(std::string& Text) const;
    void RecordFailure(int Code);
    void CheckInOut();

    NativeFile::Handle m_File = NativeFile::NoHandle;
    // Left uninitialised: only the bytes a read brings in are ever touched.
    std::unique_ptr<char[]> m_Buffer;
    // A file opened from memory: all of it is the one block, and its end is the file's.
    std::string m_Bytes;
    bool m_InMemory = false;
    // The block being read: m_Buffer's, or m_Bytes'.
    const char* m_Block = nullptr;
    size_t m_Pos = 0;
    size_t m_End = 0;
    bool m_ReachedEnd = false;
    int m_InOutRes = 0;
};
