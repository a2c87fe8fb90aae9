/*
 * Builds an uncompressed zip archive in a string. Add appends a local header, the name and the
 * bytes to m_Files and remembers the entry; Finish copies that and appends the central directory
 * and its end record. Since Finish changes nothing in the writer, it can be called again after
 * more files are added.
 */
#include "ZipWriter.h"

#include "Crc32.h"

#include <limits>
#include <stdexcept>

namespace {
void Put16(std::string& Out, uint32_t Value)
{
    // Zip fields are little-endian: 0x0102 is written as 02 01. Put32 keeps this by writing its
    // low half first.
    Out.push_back(static_cast<char>(Value & 0xFF));
    Out.push_back(static_cast<char>((Value >> 8) & 0xFF));
}

void Put32(std::string& Out, uint32_t Value)
{
    Put16(Out, Value & 0xFFFF);
    Put16(Out, Value >> 16);
}

constexpr uint32_t VersionNeeded = 20; // 2.0: folders in names
constexpr uint32_t Utf8Names = 1 << 11;
// Years since 1980 sit from bit 9 up, the month in bits 5 to 8 and the day in bits 0 to 4.
constexpr uint32_t DosDate = (0 << 9) | (1 << 5) | 1; // 1980-01-01
constexpr uint32_t DosTime = 0;

// What the local header and the central directory's entry share, from "version needed" on.
void PutCommon(std::string& Out, uint32_t Crc, uint32_t Size, size_t NameSize)
{
    Put16(Out, VersionNeeded);
    Put16(Out, Utf8Names);
    Put16(Out, 0); // stored
    Put16(Out, DosTime);
    Put16(Out, DosDate);
    Put32(Out, Crc);
    Put32(Out, Size); // compressed
    Put32(Out, Size);
    Put16(Out, static_cast<uint32_t>(NameSize));
    Put16(Out, 0); // no extra field
}

uint32_t Checked(size_t Value)
{
    if (Value > std::numeric_limits<uint32_t>::max())
        throw std::length_error("a zip archive without zip64 holds at most 4 GiB");
    return static_cast<uint32_t>(Value);
}
}

void ZipWriter::Add(std::string_view Name, std::string_view Bytes)
{
    if (m_Entries.size() >= 0xFFFF || Name.size() > 0xFFFF)
        throw std::length_error("a zip archive without zip64 holds at most 65,535 files");
    // The offset is taken before anything is appended, so it points at this file's local header.
    Entry entry { std::string(Name), Crc32(Bytes), Checked(Bytes.size()), Checked(m_Files.size()) };
    Put32(m_Files, 0x04034b50);
    PutCommon(m_Files, entry.Crc, entry.Size, Name.size());
    m_Files.append(Name);
    m_Files.append(Bytes);
    // Called only for its exception: the central directory starts at this size, which must fit in
    // 32 bits.
    Checked(m_Files.size());
    m_Entries.push_back(std::move(entry));
}

std::string ZipWriter::Finish() const
{
    std::string archive = m_Files;
    const uint32_t directoryStart = Checked(archive.size());
    for (const Entry& entry : m_Entries) {
        Put32(archive, 0x02014b50);
        Put16(archive, VersionNeeded); // made by: MS-DOS, 2.0
        PutCommon(archive, entry.Crc, entry.Size, entry.Name.size());
        Put16(archive, 0); // no comment
        Put16(archive, 0); // disk 0
        Put16(archive, 0); // internal attributes
        Put32(archive, 0); // external attributes
        Put32(archive, entry.Offset);
        archive.append(entry.Name);
    }
    // Measured before the end record is appended, as the size covers the directory entries alone.
    const uint32_t directorySize = Checked(archive.size() - directoryStart);
    Put32(archive, 0x06054b50);
    Put16(archive, 0); // this disk
    Put16(archive, 0); // the directory's disk
    // The entries on this disk, then in the whole archive; Add's limit keeps both within 16 bits.
    Put16(archive, static_cast<uint32_t>(m_Entries.size()));
    Put16(archive, static_cast<uint32_t>(m_Entries.size()));
    Put32(archive, directorySize);
    Put32(archive, directoryStart);
    Put16(archive, 0); // no comment
    return archive;
}
