#include "Utf8Text.h"

#include "UnicodeText.h"

size_t Utf8ReadyToShow(std::string_view Text, size_t Limit)
{
    const size_t lineEnd = Text.rfind('\n');
    if (lineEnd != std::string_view::npos)
        return lineEnd + 1;
    if (Text.size() < Limit)
        return 0;
    // A sequence is at most four bytes: its lead is among the last four.
    for (size_t back = 1; back <= 4 && back <= Text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(Text[Text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const auto length = Utf8SequenceLength(byte);
        return length > back ? Text.size() - back : Text.size();
    }
    return Text.size();
}
