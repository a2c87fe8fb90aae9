#pragma once

#include "LineScrambler.h"
#include "QuizQuestion.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes of a quiz file holding PlainLines in order, scrambled with one running key from key
// byte 1, as whoever prepares quiz files stores them. Every line is followed by LineEnd, the last
// one only when FinalLineEnd.
inline std::string ScrambledQuizFile(const std::vector<std::string>& PlainLines,
    const std::string& LineEnd = "\n", bool FinalLineEnd = true)
{
    std::string bytes;
    int32_t keyPos = 1;
    for (size_t i = 0; i < PlainLines.size(); ++i) {
        bytes += EncodeLine(PlainLines[i], keyPos);
        if (i + 1 < PlainLines.size() || FinalLineEnd)
            bytes += LineEnd;
    }
    return bytes;
}

// The five plain lines of Question: its text, then each answer behind its marker byte, "+" for
// the marked one and "-" for the others.
inline std::vector<std::string> PlainLinesOf(const QuizQuestion& Question)
{
    std::vector<std::string> lines { Question.Text };
    for (int32_t i = 1; i <= AnswersPerQuestion; ++i)
        lines.push_back((i == Question.Marked ? "+" : "-") + Question.Answer(i));
    return lines;
}

inline std::vector<std::string> PlainLinesOf(const std::vector<QuizQuestion>& Questions)
{
    std::vector<std::string> lines;
    for (const QuizQuestion& question : Questions) {
        for (std::string& line : PlainLinesOf(question))
            lines.push_back(std::move(line));
    }
    return lines;
}
