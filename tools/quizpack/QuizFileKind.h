#pragma once

#include <optional>
#include <string_view>

enum class QuizFileKind { Plain, Packed };

// Tells a plain quiz from a packed one by content: a BOM before valid UTF-8 means plain; otherwise
// the reading, as it stands or descrambled, in which more answer lines begin with "+" or "-" wins
// (a packed marker never looks like one). Nothing when both readings are alike.
std::optional<QuizFileKind> GuessQuizFileKind(std::string_view Bytes);
