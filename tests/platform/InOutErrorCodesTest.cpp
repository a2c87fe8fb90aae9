// The one errno table and the messages chosen by the code alone.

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

// Several errno values may share one code: ENOTDIR, ENAMETOOLONG, ELOOP and EINVAL each give 3.
// Zero, a negative number and an unknown one are ordinary inputs that fall to 31, so a caller gets
// a code even when errno holds nothing useful.
INSTANTIATE_TEST_SUITE_P(Errno, ErrnoMapping,
    ::testing::Values(ErrnoCase { "ENOENT", ENOENT, 2 }, ErrnoCase { "ENOTDIR", ENOTDIR, 3 },
        ErrnoCase { "ENAMETOOLONG", ENAMETOOLONG, 3 }, ErrnoCase { "ELOOP", ELOOP, 3 },
        ErrnoCase { "EINVAL", EINVAL, 3 }, ErrnoCase { "EMFILE", EMFILE, 4 },
        ErrnoCase { "ENFILE", ENFILE, 4 }, ErrnoCase { "EACCES", EACCES, 5 },
        ErrnoCase { "EPERM", EPERM, 5 }, ErrnoCase { "EISDIR", EISDIR, 5 },
        ErrnoCase { "EWOULDBLOCK", EWOULDBLOCK, 32 }, ErrnoCase { "EIO", EIO, 30 },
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

TEST_P(InOutErrorMessage, IsChosenByTheCodeAlone)
{
    // The exception is built from the number alone, with no file name or errno, so nothing else
    // can influence the text.
    const EInOutError error(GetParam().Code);
    EXPECT_EQ(error.ErrorCode(), GetParam().Code);
    EXPECT_EQ(error.Message(), GetParam().Message);
    // what() returns a C string, so the characters are compared here and not the pointers.
    EXPECT_STREQ(error.what(), GetParam().Message);
    // Caught as the program's exception base, it carries the same message.
    const Exception& base = error;
    EXPECT_EQ(base.Message(), GetParam().Message);
}

// Codes 2 to 5 have wording of their own; the others expect "I/O error " followed by the number in
// decimal. Codes 1 and 6 sit just outside the worded range and pin down both of its ends.
INSTANTIATE_TEST_SUITE_P(Codes, InOutErrorMessage,
    ::testing::Values(MessageCase { "FileNotFound", 2, "File not found" },
        MessageCase { "InvalidFilename", 3, "Invalid filename" },
        MessageCase { "TooManyOpenFiles", 4, "Too many open files" },
        MessageCase { "FileAccessDenied", 5, "File access denied" },
        MessageCase { "ReadFault", 30, "I/O error 30" },
        MessageCase { "GeneralFailure", 31, "I/O error 31" },
        MessageCase { "SharingViolation", 32, "I/O error 32" },
        MessageCase { "FileNotOpen", 103, "I/O error 103" },
        MessageCase { "FileNotOpenForInput", 104, "I/O error 104" },
        MessageCase { "One", 1, "I/O error 1" }, MessageCase { "Six", 6, "I/O error 6" },
        MessageCase { "Large", 1000, "I/O error 1000" }),
    RowName());

}
