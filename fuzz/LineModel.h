#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// The line rules of the text-file input, taken one byte at a time over the whole file in
// memory: the reference the fuzzer holds the block-reading TextFile to. A read failure can be
// placed at an offset: the first time a line needs the byte there, that line fails and is lost,
// and the next line reads on from that offset.
class LineModel {
public:
    explicit LineModel(std::string Bytes)
        : m_Bytes(std::move(Bytes))
    {
    }

    void FailAt(size_t Offset) { m_FailAt = Offset; }

    // Whether every byte of the file has been taken.
    bool AtEnd() const { return m_Pos >= m_Bytes.size(); }

    // The next line's text, or nothing when its read failed.
    std::optional<std::string> ReadLn()
    {
        m_Failing = false;
        std::string text;
        // The text: up to an LF or a CR LF, both left for the line end; a CR before anything
        // else is dropped; a Ctrl-Z is taken and ends it.
        while (Has(m_Pos)) {
            const char byte = m_Bytes[m_Pos];
            if (byte == '\n')
                break;
            ++m_Pos;
            if (byte == '\x1A')
                break;
            if (byte == '\r') {
                if (Has(m_Pos) && m_Bytes[m_Pos] == '\n') {
                    --m_Pos;
                    break;
                }
                continue;
            }
            text += byte;
        }
        // The line end: everything up to and including an LF, a CR LF, or a CR that is the last
        // byte; it stops before a Ctrl-Z.
        while (Has(m_Pos)) {
            const char byte = m_Bytes[m_Pos];
            if (byte == '\x1A')
                break;
            ++m_Pos;
            if (byte == '\n')
                break;
            if (byte == '\r') {
                if (!Has(m_Pos))
                    break;
                if (m_Bytes[m_Pos] == '\n') {
                    ++m_Pos;
                    break;
                }
            }
        }
        if (m_Failing)
            return std::nullopt;
        return text;
    }

private:
    // Whether the byte at Offset can be read: not past the end, and not the failing place the
    // first time it is needed (the rest of that line then meets the end).
    bool Has(size_t Offset)
    {
        if (m_Failing)
            return false;
        if (m_FailAt && *m_FailAt == Offset) {
            m_FailAt.reset();
            m_Failing = true;
            return false;
        }
        return Offset < m_Bytes.size();
    }

    std::string m_Bytes;
    size_t m_Pos = 0;
    std::optional<size_t> m_FailAt;
    bool m_Failing = false;
};
