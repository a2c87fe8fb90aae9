#pragma once

#include "SourceText.h"

#include <optional>
#include <string_view>

// A plain quiz and an Aiken bank are sources a teacher writes; a packed quiz is what pack makes.
enum class QuizFileKind { Plain, Aiken, Packed };

// Tells the kind by content: a UTF-16 BOM, or a UTF-8 BOM before valid UTF-8, means a source;
// a source that is plainly an Aiken bank (read in Encoding, or as DecodeSource guesses) is one;
// otherwise the reading, as it stands or descrambled, in which more answer lines begin with "+"
// or "-" wins (a packed marker never looks like one). Nothing when both readings are alike.
std::optional<QuizFileKind> GuessQuizFileKind(
    std::string_view Bytes, std::optional<SourceEncoding> Encoding = {});
