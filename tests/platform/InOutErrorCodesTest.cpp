// What the real failures elsewhere cannot produce: the errno values no test can make happen on
// this machine, the general code for every other, and the message of a code outside the named
// ones. Each failure a test can make (TextFileOpenErrorsTest, TextFileFailuresTest) is checked
// there, code and message together, from the real failure.

#include "InOutErrorCodes.h"
#include "EInOutError.h"
#include "ErrnoCodes.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace {

// Errno is the input and Code the number expected for it. Name becomes part of the test's name, so
// it has to be unique within the table.
struct ErrnoCase {
    const char* Name;
    int Errno;
    int Code;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(const ErrnoCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ErrnoMapping : public ::testing::TestWithParam<ErrnoCase> { };

TEST_P(ErrnoMapping, GivesTheProgramsCode)
{
    EXPECT_EQ(InOutErrorCodes::FromErrno(GetParam().Errno), GetParam().Code);
}

INSTANTIATE_TEST_SUITE_P(Errno, ErrnoMapping,
    ::testing::Values(ErrnoCase { "EINVAL", EINVAL, 3 }, ErrnoCase { "ENFILE", ENFILE, 4 },
        ErrnoCase { "EPERM", EPERM, 5 },
        // Made for real elsewhere only where the machine allows it (not as root, with leases).
        ErrnoCase { "EACCES", EACCES, 5 }, ErrnoCase { "EWOULDBLOCK", EWOULDBLOCK, 32 },
        // Every failure without an entry of its own gets the one general code.
        ErrnoCase { "ENOSPC", ENOSPC, 31 }, ErrnoCase { "EBADF", EBADF, 31 },
        ErrnoCase { "ENOMEM", ENOMEM, 31 }, ErrnoCase { "EOVERFLOW", EOVERFLOW, 31 },
        ErrnoCase { "Zero", 0, 31 }, ErrnoCase { "Negative", -1, 31 },
        ErrnoCase { "Unknown", 99999, 31 }),
    RowName());

struct MessageCase {
    const char* Name;
    int Code;
    const char* Message;
};

void PrintTo(const MessageCase& Row, std::ostream* Out) { *Out << Row.Name; }

class InOutErrorMessage : public ::testing::TestWithParam<MessageCase> { };

TEST_P(InOutErrorMessage, OfACodeWithoutANameIsItsNumber)
{
    const EInOutError error(GetParam().Code);
    EXPECT_EQ(error.ErrorCode(), GetParam().Code);
    EXPECT_EQ(error.Message(), GetParam().Message);
    EXPECT_STREQ(error.what(), GetParam().Message);
    // Caught as the program's exception base, it carries the same message.
    const Exception& base = error;
    EXPECT_EQ(base.Message(), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Codes, InOutErrorMessage,
    ::testing::Values(MessageCase { "One", 1, "I/O error 1" },
        MessageCase { "Six", 6, "I/O error 6" }, MessageCase { "Large", 1000, "I/O error 1000" }),
    RowName());

}
