// libFuzzer target: the input is a file read line by line with TextFile, its reads cut and
// failed as its last byte says (FuzzedReads); every line must be the one the byte-at-a-time
// LineModel gives, and a failed read must fail exactly the line that needed the byte.

#include "EInOutError.h"
#include "FuzzFolder.h"
#include "FuzzedReads.h"
#include "LineModel.h"
#include "TextFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {
// A quiz reads 40 lines; one more shows that reading on past them is no different.
constexpr int LinesRead = 41;

[[noreturn]] void Mismatch(int Line, const char* What)
{
    std::fprintf(stderr, "line %d: %s\n", Line, What);
    std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FuzzFolder::Instance().WriteFile("test", Data, Size);
    FuzzedReads reads(Size == 0 ? 0 : Data[Size - 1], FuzzFolder::Instance().Path());
    LineModel model(std::string(reinterpret_cast<const char*>(Data), Size));
    TextFile file;
    file.Reset("test");
    bool failurePlaced = false;
    int endLines = 0;
    for (int line = 1; line <= LinesRead && endLines < 2; ++line) {
        std::optional<std::string> text;
        try {
            text = file.ReadLn();
        } catch (const EInOutError& error) {
            if (error.ErrorCode() != 30)
                Mismatch(line, "a failed read raised a code other than 30");
        }
        if (reads.FailedAt() && !failurePlaced) {
            model.FailAt(*reads.FailedAt());
            failurePlaced = true;
        }
        const std::optional<std::string> expected = model.ReadLn();
        if (text.has_value() != expected.has_value())
            Mismatch(line,
                text ? "the line read although its read failed"
                     : "the line failed without a failed read");
        if (text && *text != *expected)
            Mismatch(line, "the text differs from the line rules");
        // Two empty lines in a row at the end of the file: the end stays the end.
        endLines = text && text->empty() && model.AtEnd() ? endLines + 1 : 0;
    }
    file.Close();
    if (file.IsOpen())
        Mismatch(0, "the file is still open after Close");
    return 0;
}
