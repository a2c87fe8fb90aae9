#pragma once

#include "Exception.h"

// An input/output failure: a numeric code and the message that the code alone chooses.
class EInOutError : public Exception {
public:
    explicit EInOutError(int ErrorCode);

    int ErrorCode() const { return m_ErrorCode; }

    // "File not found" for 2, ..., "I/O error <code>" for every code without a text of its own.
    static std::string MessageFor(int ErrorCode);

private:
    int m_ErrorCode;
};
