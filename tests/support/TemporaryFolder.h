#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#ifdef _WIN32
#include <random>
#else
#include <unistd.h>
#endif

// A fresh folder under the system's temporary folder that is the current folder for the
// lifetime of this object: the quiz file "test" is looked up there. The previous current folder
// comes back, and the folder goes away with everything in it, when the object does.
class TemporaryFolder {
public:
    TemporaryFolder()
        : m_Previous(std::filesystem::current_path())
        , m_Path(MakeFolder())
    {
        std::filesystem::current_path(m_Path);
    }

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_Previous, ignored);
        // A test may have left entries without permissions; the owner may always change them.
        std::filesystem::permissions(
            m_Path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_Path, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    // Writes Bytes, exactly as given, to the file Name in this folder.
    void WriteFile(const std::string& Name, const std::string& Bytes) const
    {
        std::ofstream out(m_Path / Name, std::ios::binary | std::ios::trunc);
        out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + (m_Path / Name).string());
    }

private:
    static std::filesystem::path MakeFolder()
    {
#ifdef _WIN32
        // No mkdtemp on Windows: a random name, taken only when no one has it yet.
        std::random_device seed;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto path
                = std::filesystem::temp_directory_path() / ("quiz-test-" + std::to_string(seed()));
            if (std::filesystem::create_directory(path))
                return path;
        }
        throw std::runtime_error("cannot make a temporary folder");
#else
        std::string pattern
            = (std::filesystem::temp_directory_path() / "quiz-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        return pattern;
#endif
    }

    std::filesystem::path m_Previous;
    std::filesystem::path m_Path;
};
