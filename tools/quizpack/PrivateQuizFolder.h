#pragma once

#include <filesystem>
#include <string_view>

// A fresh folder of the tool's own under the system's temporary folder, holding only the quiz
// file "test" and made the current folder for its lifetime, because the window reads "test" from
// there. The previous current folder comes back, and the folder goes with everything in it, when
// the object does. Raises ToolError when the folder or the file cannot be made.
class PrivateQuizFolder {
public:
    explicit PrivateQuizFolder(std::string_view QuizBytes);
    ~PrivateQuizFolder();
    PrivateQuizFolder(const PrivateQuizFolder&) = delete;
    PrivateQuizFolder& operator=(const PrivateQuizFolder&) = delete;

private:
    std::filesystem::path m_Previous;
    std::filesystem::path m_Path;
};
