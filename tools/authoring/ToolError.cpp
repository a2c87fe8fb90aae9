/*
 * Builds the whole report once, for what(), and keeps its parts beside it.
 */
#include "ToolError.h"

#include <utility>

// The base is initialised before the members, so Format reads File before it is moved from.
ToolError::ToolError(std::string File, int Line, int Column, const std::string& Message)
    : std::runtime_error(Format(File, Line, Column, Message))
    , m_File(std::move(File))
    , m_Line(Line)
    , m_Column(Column)
    , m_Message(Message)
{
}

ToolError::ToolError(const std::string& Message)
    : ToolError({}, 0, 0, Message)
{
}

std::string ToolError::Format(
    const std::string& File, int Line, int Column, const std::string& Message)
{
    std::string text = File;
    if (!File.empty() && Line > 0) {
        text += ':' + std::to_string(Line);
        if (Column > 0)
            text += ':' + std::to_string(Column);
    }
    if (!text.empty())
        text += ": ";
    return text + Message;
}
