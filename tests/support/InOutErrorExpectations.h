#pragma once

#include "EInOutError.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

// Runs Statement and tells whether it raised EInOutError with exactly Code and Message; any other
// outcome is described in the failure.
template <typename Statement>
::testing::AssertionResult RaisesInOutError(
    const char* StatementText, Statement&& Run, int Code, const std::string& Message)
{
    const auto expected
        = [&] { return "expected EInOutError " + std::to_string(Code) + " \"" + Message + "\""; };
    try {
        Run();
    } catch (const EInOutError& error) {
        if (error.ErrorCode() == Code && error.Message() == Message)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << StatementText << " raised EInOutError " << error.ErrorCode() << " \""
            << error.Message() << "\", " << expected();
    } catch (const std::exception& error) {
        return ::testing::AssertionFailure()
            << StatementText << " raised \"" << error.what() << "\", " << expected();
    }
    return ::testing::AssertionFailure() << StatementText << " raised nothing, " << expected();
}

// The statement raises EInOutError with this code and this message, both checked together.
#define EXPECT_IN_OUT_ERROR(statement, code, message)                                              \
    EXPECT_TRUE(RaisesInOutError(                                                                  \
        #statement, [&] { statement; }, (code), (message)))
#define ASSERT_IN_OUT_ERROR(statement, code, message)                                              \
    ASSERT_TRUE(RaisesInOutError(                                                                  \
        #statement, [&] { statement; }, (code), (message)))
