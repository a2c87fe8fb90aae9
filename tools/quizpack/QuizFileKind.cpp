/*
 * Tells a plain quiz from a packed one by reading the same lines both ways, as they stand and
 * descrambled, and seeing which reading has more answers that begin with a marker. A valid UTF-8
 * file with a byte order mark is settled as plain before that.
 */
#include "QuizFileKind.h"

#include "LineScrambler.h"
#include "QuizConstants.h"
#include "Utf8Text.h"

#include <string>
#include <vector>

namespace {
constexpr int BlockLines = 1 + AnswersPerQuestion;
constexpr int QuizLines = QuestionsPerQuiz * BlockLines;

bool StartsWithMarker(const std::string& Line)
{
    return !Line.empty() && (Line[0] == '+' || Line[0] == '-');
}

int MarkedAnswerLines(const std::vector<std::string>& Lines)
{
    int count = 0;
    // Every fifth line, from index 0, is a question; its first character says nothing about the
    // kind, so it is not counted.
    for (size_t i = 0; i < Lines.size(); ++i)
        if (i % BlockLines != 0 && StartsWithMarker(Lines[i]))
            ++count;
    return count;
}
}

std::optional<QuizFileKind> GuessQuizFileKind(std::string_view Bytes)
{
    // A packed file may start with those three bytes too, but is then hardly ever valid UTF-8.
    if (Bytes.starts_with("\xEF\xBB\xBF") && DecodeUtf8(Bytes).Valid)
        return QuizFileKind::Plain;
    std::vector<std::string> plain;
    bool anyText = false;
    while (!Bytes.empty() && plain.size() < size_t(QuizLines)) {
        // Without a further line break, end is npos: the rest becomes the last line and Bytes is
        // emptied, which ends the loop. Text after the quiz's last line has no say in the guess.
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

    // With 32 markers as it stands and 3 after descrambling, the file is plain. Equal counts with
    // some text give no answer, and the caller must choose.
    const int plainScore = MarkedAnswerLines(plain);
    const int packedScore = MarkedAnswerLines(descrambled);
    if (plainScore > packedScore)
        return QuizFileKind::Plain;
    if (packedScore > plainScore)
        return QuizFileKind::Packed;
    // A file of empty lines reads the same either way.
    return anyText ? std::nullopt : std::optional(QuizFileKind::Plain);
}
