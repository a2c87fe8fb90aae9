#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A private folder under the system's temporary folder, made once per fuzzing process, where
// each input is written as a file. It goes with everything in it when the process exits
// normally. The process's current folder is left alone: libFuzzer keeps its corpus and its
// findings there.
class FuzzFolder {
public:
    // The folder, made on first use.
    static const FuzzFolder& Instance();

    const std::string& Path() const { return m_Path; }

    // Replaces the file Name in the folder by exactly these bytes; aborts when it cannot.
    void WriteFile(const char* Name, const uint8_t* Data, size_t Size) const;

private:
    FuzzFolder();
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    std::string m_Path;
};
