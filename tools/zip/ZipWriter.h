#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A zip archive built in memory, its files stored as they are (no compression): what an Office
// Open XML workbook or a course package needs, in every build, with the standard library alone.
// Names are UTF-8 and flagged so; every file carries the same time (1980-01-01 00:00), so the
// same files make the same bytes. No zip64: Add raises std::length_error past 4 GiB or 65,535
// files.
class ZipWriter {
public:
    // Adds the file Name (a path inside the archive, "/" between folders) holding Bytes.
    void Add(std::string_view Name, std::string_view Bytes);
    // The archive: every file added, then the central directory.
    std::string Finish() const;

private:
    struct Entry {
        std::string Name;
        uint32_t Crc = 0;
        uint32_t Size = 0;
        uint32_t Offset = 0;
    };
    std::string m_Files;
    std::vector<Entry> m_Entries;
};
