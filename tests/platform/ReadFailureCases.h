#pragma once

// Reads that fail in the middle of a real file, as one table for every system's reader: each
// system scripts its own read call with the failure it reports as the row's code.

#include "InOutErrorExpectations.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ReadFailures {

// One read call of a script: it delivers at most Cap bytes of the file, or, when FailsAs is not
// 0, fails with the system's error that the program reports as that code.
struct Step {
    size_t Cap = 0;
    int FailsAs = 0;
};

inline Step Gives(size_t Cap) { return { Cap, 0 }; }
inline Step FailsAs(int Code) { return { 0, Code }; }

// What one ReadLn gives: this line, or, when Raises is not 0, EInOutError with that code.
struct Outcome {
    std::string Line;
    int Raises = 0;
};

inline Outcome Line(std::string Text) { return { std::move(Text), 0 }; }
inline Outcome Raises(int Code) { return { {}, Code }; }

struct Case {
    const char* Name;
    std::string Bytes;
    std::vector<Step> Script;
    std::vector<Outcome> Reads;
    // How many read calls the reads above make in all (0: not checked).
    int ReadCalls = 0;
};

inline void PrintTo(const Case& Row, std::ostream* Out) { *Out << Row.Name; }

inline std::vector<Case> Cases()
{
    return {
        // The first block ends two bytes into line 2; the read for the rest of it fails. The two
        // bytes taken before the failure are gone with it; reading goes on where the file stands.
        { "MidLineRaisesAtThatLineAndTheNextReadReadsOn", "first\nsecond\nthird\n",
            { Gives(8), FailsAs(30) },
            { Line("first"), Raises(30), Line("cond"), Line("third"), Line("") }, 4 },
        // The text of line 1 fills the first block exactly; the read that would bring its LF
        // fails. The LF was never consumed, so it ends an empty line now.
        { "WhilePassingOverTheLineEndRaisesToo", "abc\nnext\n", { Gives(3), FailsAs(30) },
            { Raises(30), Line(""), Line("next") } },
        { "AtTheFirstReadConsumesNothing", "first\nsecond\n", { FailsAs(30) },
            { Raises(30), Line("first"), Line("second") } },
        { "AnOtherFailureGivesItsOwnCode", "first\n", { FailsAs(31) }, { Raises(31) } },
    };
}

// Reads Row's outcomes from File, open on Row's bytes under its script; the file stays open.
inline void ExpectTheReadsOf(const Case& Row, TextFile& File)
{
    for (size_t n = 0; n < Row.Reads.size(); ++n) {
        const Outcome& expected = Row.Reads[n];
        if (expected.Raises != 0) {
            EXPECT_IN_OUT_ERROR(
                File.ReadLn(), expected.Raises, "I/O error " + std::to_string(expected.Raises))
                << "read " << n + 1;
        } else {
            EXPECT_EQ(File.ReadLn(), expected.Line) << "read " << n + 1;
        }
        EXPECT_TRUE(File.IsOpen()) << "read " << n + 1;
    }
}

// A close the system reports as failed with Code, after it released the file: raised once, and
// the file counts as closed from then on.
inline void ExpectAFailedClose(TextFile& File, int Code)
{
    EXPECT_IN_OUT_ERROR(File.Close(), Code, "I/O error " + std::to_string(Code));
    EXPECT_FALSE(File.IsOpen());
    EXPECT_IN_OUT_ERROR(File.ReadLn(), 104, "I/O error 104");
    EXPECT_IN_OUT_ERROR(File.Close(), 103, "I/O error 103");
}

}
