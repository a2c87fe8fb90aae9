#pragma once

#include "QuizFileKind.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

// One question as a teacher edits it. Every text is UTF-8 without a line end: a quiz file holds
// each question and each answer on one line, and the window wraps the question itself.
struct DocumentQuestion {
    std::string Text;
    // Top to bottom as the strips show them, without the "+" or "-" a file puts before each.
    std::array<std::string, 4> Answers;
    // The right answer, 1 to 4; 0 when none is marked.
    int Marked = 0;

    bool operator==(const DocumentQuestion&) const = default;
};

// The eight questions: the quiz itself, whatever file it came from.
using DocumentQuiz = std::array<DocumentQuestion, 8>;

struct SourceLayout;

// The quiz editor's document: the quiz, the file it came from and of what kind, and whether it
// has changed since it was opened, saved or made new. Nothing here reads or writes a file
// (DocumentFiles.h does) and nothing raises but the range checks named below.
class QuizDocument {
public:
    // A new quiz: eight empty questions, none marked, no file, unchanged.
    QuizDocument() = default;
    // Quiz as read from File, a file of Kind, unchanged; its texts are taken as the setters take
    // them, and a mark outside 0 to 4 raises std::out_of_range as SetMarked does.
    QuizDocument(const DocumentQuiz& Quiz, std::string File, QuizFileKind Kind);
    // The same, with how File was written, for saving it as it was (SourceLayout.h).
    QuizDocument(const DocumentQuiz& Quiz, std::string File, QuizFileKind Kind,
        std::shared_ptr<const SourceLayout> Layout);

    const DocumentQuiz& Quiz() const { return m_Quiz; }
    // Question 1 to 8; raises std::out_of_range for any other number.
    const DocumentQuestion& Question(int Number) const;

    // Each gives whether the quiz changed; a value the document holds already changes nothing
    // and leaves it as clean as it was, so a control and the document never echo each other.
    // Text is UTF-8; each line end in it (CR LF, CR or LF, as a paste brings) becomes one space,
    // each U+FEFF (invisible, and with no place in a quiz file) goes,
    // and each byte that is not part of UTF-8 becomes U+FFFD: read back, the field may differ
    // from what was given. Raise std::out_of_range for a question outside 1 to 8 or an answer
    // outside 1 to 4 (SetMarked takes 0 too, for none).
    bool SetQuestionText(int Question, std::string_view Text);
    bool SetAnswer(int Question, int Answer, std::string_view Text);
    bool SetMarked(int Question, int Answer);

    // The file the quiz was read from or last saved to, as given; empty for a new quiz.
    const std::string& File() const { return m_File; }
    QuizFileKind FileKind() const { return m_Kind; }
    // How the file was written; null for a new quiz, which gets the new layout.
    const SourceLayout* Layout() const { return m_Layout.get(); }
    // Whether saving needs a file named first: a new quiz, or one read from a packed quiz or an
    // Aiken bank, which a plain source must not overwrite.
    bool NeedsFileName() const { return m_File.empty() || m_Kind != QuizFileKind::Plain; }

    // Changed by any setter since the document was made, opened or saved.
    bool IsDirty() const { return m_Dirty; }
    // The quiz is saved as a plain source at File, written as Layout: the document's file from
    // now on, unchanged.
    void MarkSaved(std::string File, std::shared_ptr<const SourceLayout> Layout = {});
    // Changed without a setter: restored from a recovery copy, which no file holds, or read from
    // a file whose invisible characters were dropped.
    void MarkDirty() { m_Dirty = true; }

private:
    DocumentQuestion& EditedQuestion(int Number);

    DocumentQuiz m_Quiz;
    std::string m_File;
    QuizFileKind m_Kind = QuizFileKind::Plain;
    std::shared_ptr<const SourceLayout> m_Layout;
    bool m_Dirty = false;
};

// Text as a field of the document holds it: valid UTF-8 on one line (see the setters above).
std::string DocumentText(std::string_view Text);
