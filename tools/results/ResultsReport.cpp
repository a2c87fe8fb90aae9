/*
 * Lays out the class results as plain text for a console. ResultsReport builds the text from top
 * to bottom, passing the two sheets through SheetText for aligned columns and each file set apart
 * through SetApartText. Text that comes from files goes through Harmless before it is measured or
 * joined, so padding is worked out on what is really printed.
 */
#include "ResultsReport.h"

#include "ResultsSheet.h"
#include "Translate.h"

#include <algorithm>

namespace {
// Text with every C0 and C1 control and DEL as "?".
std::string Harmless(const std::string& Text)
{
    std::string shown;
    for (size_t i = 0; i < Text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        // In UTF-8 the C1 controls U+0080 to U+009F are the byte 0xC2 followed by 0x80 to 0x9F.
        // Other pairs that start with 0xC2, such as the no-break space (0xC2 0xA0), pass
        // unchanged. The length test comes first so that a text ending in 0xC2 is not read past
        // its end.
        const bool c1 = byte == 0xC2 && i + 1 < Text.size()
            && static_cast<unsigned char>(Text[i + 1]) >= 0x80
            && static_cast<unsigned char>(Text[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            shown += '?';
            // Skips the second byte of a C1 pair, so one control character gives one "?".
            i += c1 ? 1 : 0;
        } else {
            shown += Text[i];
        }
    }
    return shown;
}

size_t Width(const std::string& Text)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which is the number of
    // code points: "ё" takes two bytes but counts as one.
    return static_cast<size_t>(std::count_if(Text.begin(), Text.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A fingerprint shorter than 12 characters comes back whole.
std::string ShortFingerprint(const std::string& Quiz) { return Quiz.substr(0, 12); }

std::string CellText(const SheetCell& Cell) { return Harmless(SheetCellText(Cell)); }

// Sheet as columns padded to their widest cell, two blanks apart, each line ended; the cells'
// texts are made twice rather than kept, for a class of thousands.
std::string SheetText(const ResultsSheet& Sheet)
{
    std::vector<size_t> widths;
    for (const auto& row : Sheet.Rows) {
        // The list of widths grows to the longest row and never shrinks, so rows may differ in
        // length.
        widths.resize(std::max(widths.size(), row.size()));
        for (size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], Width(CellText(row[i])));
    }
    std::string text;
    for (const auto& row : Sheet.Rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            const std::string cell = CellText(row[i]);
            text += cell;
            // The last cell of a row gets no padding, so lines end without trailing blanks.
            // Elsewhere a cell 3 wide in a column 7 wide is followed by 6 blanks. The subtraction
            // cannot go below zero, since the first pass took the maximum over the same texts.
            if (i + 1 < row.size())
                text.append(widths[i] - Width(cell) + 2, ' ');
        }
        text += '\n';
    }
    return text;
}
}

std::string SetApartText(const SetApartFile& File)
{
    switch (File.Reason) {
    case SetApartReason::NotAnAttempt:
        return Tr("not an attempt file (its name does not end in .attempt.json)");
    case SetApartReason::Unreadable:
        return Harmless(File.Detail);
    case SetApartReason::Damaged:
        // The reader's reason is translated and filled in first, then set as a whole into the
        // outer sentence.
        return Tr("damaged: {1}", Tr(File.Pattern, Harmless(File.Detail)));
    case SetApartReason::UnknownVersion:
        return Tr("written by a later version of the program (attempt format {1})", File.Detail);
    case SetApartReason::AnotherQuiz:
        return Tr("an attempt at another quiz (fingerprint {1})", ShortFingerprint(File.Detail));
    case SetApartReason::Duplicate:
        return Tr("the same attempt as {1}", Harmless(File.Detail));
    case SetApartReason::Unfinished:
        break;
    }
    // Only Unfinished leaves the switch without returning. Its Detail must begin with a number,
    // because std::stoll throws otherwise.
    const long long answered = std::stoll(File.Detail);
    return TrN("unfinished: the window was closed after {1} question of 8",
        "unfinished: the window was closed after {1} questions of 8", answered, answered);
}

std::string ResultsReport(const std::string& Folder, const ClassResults& Results)
{
    const auto rows = static_cast<long long>(Results.Rows.size());
    // The row count is passed twice: once to choose the singular or plural wording, once to fill
    // {2}.
    std::string text = TrN("{1}: {2} attempt in the table", "{1}: {2} attempts in the table", rows,
        Harmless(Folder), rows);
    text += Results.Quiz.empty() ? "\n" : Tr(", quiz {1}\n", ShortFingerprint(Results.Quiz));
    if (Results.LaterAttempts > 0)
        text += TrN("{1} later attempt is left out; --all-attempts shows it\n",
            "{1} later attempts are left out; --all-attempts shows them\n", Results.LaterAttempts,
            Results.LaterAttempts);
    // With no rows, both tables and the summary line are left out; the files set apart are still
    // listed below.
    if (!Results.Rows.empty()) {
        text.append("\n").append(SheetText(StudentsSheet(Results)));
        text += Tr("* the right answer\n");
        text.append("\n").append(SheetText(QuestionsSheet(Results)));
        text += TrN("Discrimination: the correlation of a question with the rest of the quiz, "
                    "shown from {1} student on.\n",
            "Discrimination: the correlation of a question with the rest of the quiz, shown "
            "from {1} students on.\n",
            DiscriminationClassSize, DiscriminationClassSize);
        text += '\n';
        text += Tr("Mean {1} right, median {2}; {3}: {4}, {5}: {6}, {7}: {8}\n",
            DecimalText(Results.Mean, 1), DecimalText(Results.Median, 1),
            GradeText(ResultGrade::Excellent), Results.Grades[0], GradeText(ResultGrade::Good),
            Results.Grades[1], GradeText(ResultGrade::Poor), Results.Grades[2]);
    }
    if (!Results.SetApart.empty()) {
        const auto apart = static_cast<long long>(Results.SetApart.size());
        text += '\n';
        text += TrN("{1} file set apart:\n", "{1} files set apart:\n", apart, apart);
        for (const SetApartFile& file : Results.SetApart)
            text.append("  ")
                .append(Harmless(file.Name))
                .append(": ")
                .append(SetApartText(file))
                .append("\n");
    }
    return text;
}
