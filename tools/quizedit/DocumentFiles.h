#pragma once

#include "DocumentProblems.h"
#include "QuizDocument.h"
#include "QuizProblem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What opening found in a file besides its quiz. The document holds the quiz the program would
// read from the file, so what only the file could hold (a missing marker, a second "+", a blank
// line inside a question, a file too short or too long) is gone from it and told here once, as
// quizpack check tells it (but for the fit in the window), at the file's lines.
struct OpenedDocument {
    QuizDocument Document; // unchanged
    std::vector<QuizProblem> FileProblems;
    // Said once: the file is not UTF-8 and was read as Windows-1251.
    std::optional<std::string> Note;
};

// Reads the file at Path: a plain source or an Aiken bank in any encoding quizpack reads
// (UTF-8 with or without a BOM, UTF-16 with a BOM, Windows-1251), or a packed quiz, unpacked,
// told apart by content as quizpack tells them. Raises ToolError, its message in the user's
// language, when the file cannot be read, is an Aiken bank of the wrong shape, is a damaged
// packed quiz, or is of no kind that can be told; nothing else is raised, and nothing written.
OpenedDocument OpenQuizDocument(const std::string& Path);

// The same for Bytes, the content of the file Path; Kind, when given, is the file's kind.
OpenedDocument OpenQuizBytes(
    const std::string& Path, std::string_view Bytes, std::optional<QuizFileKind> Kind = {});

// What saving did: saved, or nothing written because the file is in Windows-1251 and the quiz
// has a character that the code page has no place for.
enum class SaveOutcome { Saved, NotInWindows1251 };

// Writes Document's quiz as a plain source to Path, whole or not at all, as its file was written
// (SourceLayout.h: the encoding, the byte-order mark, the line ends and every line the teacher did
// not change), and makes Path the document's file, unchanged. A Windows-1251 file with a
// character the code page lacks is written only when Utf8Allowed, then as UTF-8 with a BOM.
// Raises ToolError naming Path when it cannot be written; then the document and whatever file
// was at Path stay as they were.
SaveOutcome SaveQuizDocument(
    QuizDocument& Document, const std::string& Path, bool Utf8Allowed = false);

// What "save for the students" did.
struct StudentsQuiz {
    // The packed file, "test" in the folder, written whole; false when refused.
    bool Written = false;
    std::string File;
    // Whether it replaced a file that was there.
    bool Replaced = false;
    // The problems that change the scores or break the file, which refuse the pack unless
    // confirmed (pack's --force): for a box that says what will go wrong.
    std::vector<DocumentProblem> Refusing;
};

// The problems of Document's quiz that change the scores or break the file: what pack, preview
// and web refuse on unless confirmed.
std::vector<DocumentProblem> RefusingProblems(const QuizDocument& Document);

// Packs Document's quiz as quizpack pack packs it, into "test" in Folder. With a problem that
// changes the scores or breaks the file, nothing is written unless Confirmed. Raises ToolError
// naming the file when it cannot be written, or when that "test" is the document's own source
// file; then any "test" there stays as it was. The document is not changed: its source is not
// saved by packing.
StudentsQuiz PackForStudents(
    const QuizDocument& Document, const std::string& Folder, bool Confirmed);

// Name in Folder, with the system's separator unless Folder ends in one; Name alone when Folder
// is empty.
std::string InFolder(const std::string& Folder, const std::string& Name);

// The folder part of Path, without its last separator ("/" of "/quiz.txt"); empty for a name
// alone.
std::string FolderOfFile(const std::string& Path);

// The bytes of the quiz file that PackForStudents writes, packed as the document stands,
// problems or not: what a preview or a trial run of the students' program reads.
std::string PackedQuizBytes(const QuizDocument& Document);
