#include "QuizFileKind.h"

#include "AikenImport.h"
#include "LineScrambler.h"
#include "QuizConstants.h"
#include "SourceText.h"
#include "UnicodeText.h"

#include <string>
#include <vector>

namespace {

bool StartsWithMarker(const std::string& Line)
{
    return !Line.empty() && (Line[0] == '+' || Line[0] == '-');
}

int MarkedAnswerLines(const std::vector<std::string>& Lines)
{
    int count = 0;
    // Any line: blank lines between the questions of a source move the answer lines.
    for (const std::string& line : Lines)
        if (StartsWithMarker(line))
            ++count;
    return count;
}
}

std::optional<QuizFileKind> GuessQuizFileKind(
    std::string_view Bytes, std::optional<SourceEncoding> Encoding)
{
    const SourceText source = DecodeSource(Bytes, Encoding);
    const auto sourceKind
        = [&] { return LooksLikeAiken(source.Utf8) ? QuizFileKind::Aiken : QuizFileKind::Plain; };
    // A packed file may start with those bytes too, but is then hardly ever valid UTF-8.
    if (source.Encoding == SourceEncoding::Utf16
        || (Bytes.starts_with("\xEF\xBB\xBF") && DecodeUtf8(Bytes).Valid))
        return sourceKind();
    if (LooksLikeAiken(source.Utf8))
        return QuizFileKind::Aiken;
    std::vector<std::string> plain;
    bool anyText = false;
    while (!Bytes.empty() && plain.size() < size_t(QuizLines)) {
        const size_t end = Bytes.find('\n');
        std::string_view line = Bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        plain.emplace_back(line);
        anyText = anyText || !line.empty();
        Bytes.remove_prefix(end == std::string_view::npos ? Bytes.size() : end + 1);
    }
    std::vector<std::string> descrambled;
    int32_t keyPos = 1;
    for (const std::string& line : plain)
        descrambled.push_back(DecodeLine(line, keyPos));

    const int plainScore = MarkedAnswerLines(plain);
    const int packedScore = MarkedAnswerLines(descrambled);
    if (plainScore > packedScore)
        return sourceKind();
    if (packedScore > plainScore)
        return QuizFileKind::Packed;
    // A file of empty lines reads the same either way.
    return anyText ? std::nullopt : std::optional(QuizFileKind::Plain);
}
