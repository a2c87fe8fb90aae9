#pragma once

#include <stdexcept>

// A command line that does not say what to do; the tool exits with 2 on it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
