// What the Windows console writer shows of the text written so far: whole lines, and a long text
// without a line end only up to its last whole letter, so that no letter is split across two
// writes. The rule is the tool's own, so it is tested here on byte strings.

#include "RowName.h"
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ReadyCase {
    const char* Name;
    std::string Text;
    size_t Limit;
    size_t Ready;
};

void PrintTo(const ReadyCase& Row, std::ostream* Out) { *Out << Row.Name; }

class ConsoleText : public ::testing::TestWithParam<ReadyCase> { };

TEST_P(ConsoleText, ShowsWholeLinesAndWholeLetters)
{
    EXPECT_EQ(Utf8ReadyToShow(GetParam().Text, GetParam().Limit), GetParam().Ready);
}

// "Ж" is D0 96, "€" E2 82 AC, "😀" F0 9F 98 80.
INSTANTIATE_TEST_SUITE_P(Utf8, ConsoleText,
    ::testing::Values(ReadyCase { "NothingYet", "", 8, 0 },
        ReadyCase { "APartLineWaits", "quizpack: ", 64, 0 },
        ReadyCase { "UpToTheLastLineEnd", "Жук\nЖа", 64, 7 },
        ReadyCase { "EveryWholeLine", "а\nб\n", 64, 6 },
        ReadyCase { "ALongLineUpToItsLastLetter", "ЖЖЖЖ", 8, 8 },
        ReadyCase { "ALongLineWithoutItsLastByte", "ЖЖЖ\xD0", 6, 6 },
        ReadyCase { "AThreeByteLetterCut", "ЖЖЖ\xE2\x82", 6, 6 },
        ReadyCase { "AFourByteLetterCut", "abc\xF0\x9F\x98", 6, 3 },
        ReadyCase { "AFourByteLetterWhole", "ab\xF0\x9F\x98\x80", 6, 6 },
        ReadyCase { "ALineEndBeforeALongTail", "a\nЖЖЖЖЖ", 8, 2 }),
    RowName());
}
