#pragma once

#include <exception>
#include <string>

// The base of every error the program raises: a message of 8-bit text, shown to the user as it
// stands by the application's error report.
class Exception : public std::exception {
public:
    explicit Exception(std::string Message);

    const std::string& Message() const { return m_Message; }
    const char* what() const noexcept override { return m_Message.c_str(); }

private:
    std::string m_Message;
};
