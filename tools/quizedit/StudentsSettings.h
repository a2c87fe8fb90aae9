#pragma once

#include <optional>
#include <string>

// The settings file beside the students' test, as the teacher chose: naming the results folder,
// or none. Checked before the test is written, so that a folder no settings file can carry
// refuses the whole save.
class StudentsSettings {
public:
    // No folder: results off. Raises ToolError when ResultsFolder cannot be named in the file.
    explicit StudentsSettings(std::optional<std::string> ResultsFolder);

    // Writes the file into TestFolder whole or not at all, replacing the one there; with no
    // results folder removes one left there from before, so that results are off as chosen.
    // Gives what the teacher is told of it (empty for nothing); raises ToolError.
    std::string WriteBeside(const std::string& TestFolder) const;

private:
    std::optional<std::string> m_Folder;
    std::string m_Text;
};
