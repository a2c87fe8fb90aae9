#pragma once

#include "QuizProblem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The scrambled Windows-1251 lines, one running key from key byte 1 over the whole file, each line
// ended by CR LF (the line end every reader of quiz files takes).
std::string PackLines(const std::vector<std::string>& Lines);

// A packed file as the program reads it: every line of it, descrambled. Damage names the first
// byte that no packed file holds (below 32 and not part of a line end): such a file was not
// written by a packer or was changed since, and reads as something else than it seems.
struct PackedLines {
    std::vector<std::string> Lines;
    std::optional<QuizProblem> Damage;
};

// Reads the file at Path through the program's own line rules and descrambler. Bytes is the
// file's content, read beforehand, from which the number of its lines is taken. Raises ToolError
// when the file cannot be read.
PackedLines ReadPackedFile(const std::string& Path, std::string_view Bytes);

// The same for a packed file already in memory (an editor's, a fuzzer's): no read can fail.
PackedLines ReadPackedBytes(std::string_view Bytes);

// Lines in the file by the program's line rules, for a file without the damage above: a line ends
// at each LF, and bytes after the last LF make one more line.
size_t CountPackedLines(std::string_view Bytes);
