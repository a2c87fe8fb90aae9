#pragma once

#include <stdexcept>
#include <string>

// A failure the tool reports in one line and stops on: which file, where in it, and what.
class ToolError : public std::runtime_error {
public:
    // Line and Column are 1-based; 0 leaves them out of the report, as an empty File does.
    ToolError(std::string File, int Line, int Column, const std::string& Message);
    explicit ToolError(const std::string& Message);

    const std::string& File() const { return m_File; }
    int Line() const { return m_Line; }
    int Column() const { return m_Column; }
    const std::string& Message() const { return m_Message; }

    // "FILE:LINE:COLUMN: MESSAGE" without the parts that are not set; what() gives the same.
    static std::string Format(
        const std::string& File, int Line, int Column, const std::string& Message);

private:
    std::string m_File;
    int m_Line = 0;
    int m_Column = 0;
    std::string m_Message;
};
