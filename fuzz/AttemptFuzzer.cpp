// libFuzzer target: the attempt files of a results folder, which anyone who can write there may
// have written, and the texts a student's program writes into one. The input is cut at each form
// feed into the files of one folder. Each is read as an attempt: a valid one keeps the format's
// promises and reads back the same once written again. Then the folder is gathered into the class,
// by the majority's quiz and by the first file's, with first or all attempts: every file ends up in
// the table, among the later attempts or set apart, the figures stay in their ranges, and the
// report, the CSV and the workbook are made from them. Nothing may crash or hang.

#include "AttemptJson.h"
#include "ClassResults.h"
#include "QuizConstants.h"
#include "ResultsCsv.h"
#include "ResultsReport.h"
#include "ResultsWorkbook.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
[[noreturn]] void Broken(const char* What)
{
    std::fprintf(stderr, "%s\n", What);
    std::abort();
}

void CheckValid(const Attempt& Value)
{
    if (Value.Answers.size() > size_t(QuestionsPerQuiz)
        || (Value.Finished && Value.Answers.size() != size_t(QuestionsPerQuiz)))
        Broken("a valid attempt has more answers than questions, or a finished one too few");
    int32_t right = 0;
    for (size_t i = 0; i < Value.Answers.size(); ++i) {
        const AttemptAnswer& answer = Value.Answers[i];
        if (answer.Question != int32_t(i) + 1 || answer.Chosen < 0 || answer.Chosen > 4)
            Broken("a valid attempt's answer is out of its range");
        right += answer.Right ? 1 : 0;
    }
    if (right != Value.Right || (Value.Finished && !Value.Grade))
        Broken("a valid attempt's figures disagree");
    const AttemptReading again = ReadAttemptJson(WriteAttemptJson(Value));
    if (again.Kind != AttemptReadingKind::Valid || again.Value.Student != Value.Student
        || again.Value.Quiz != Value.Quiz || again.Value.Right != Value.Right
        || again.Value.Answers.size() != Value.Answers.size() || again.Value.Grade != Value.Grade)
        Broken("a valid attempt written again does not read back the same");
}

void CheckClass(const std::vector<ResultsFile>& Files, const std::optional<std::string>& Quiz,
    AttemptsShown Shown)
{
    const ClassResults results = AggregateAttempts(Files, Quiz, Shown);
    if (results.Rows.size() + size_t(results.LaterAttempts) + results.SetApart.size()
        != Files.size())
        Broken("a file is lost or counted twice");
    for (const QuestionFigures& question : results.Questions) {
        if (question.Facility < 0 || question.Facility > 1)
            Broken("a share right outside 0 to 1");
        if (question.Discrimination
            && (*question.Discrimination < -1.000001 || *question.Discrimination > 1.000001))
            Broken("a correlation outside -1 to 1");
    }
    if (!results.Rows.empty() && (results.Mean < 0 || results.Mean > QuestionsPerQuiz))
        Broken("a mean outside 0 to 8");
    const std::string report = ResultsReport("folder", results);
    for (const char c : report)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F)
            Broken("a control character reached the console");
    const std::string csv = ResultsCsv(StudentsSheet(results));
    const std::string book = ResultsWorkbook({ StudentsSheet(results), QuestionsSheet(results) });
    if (csv.empty() || book.size() < 22)
        Broken("an export came out empty");
}

// Whatever a student types, and whatever the system calls the computer, the file is JSON that
// reads back with those texts, each ill-formed byte sequence as U+FFFD.
void CheckWrittenTexts(const std::string& Text)
{
    Attempt named;
    named.Quiz = std::string(64, '0');
    named.Student = Text;
    named.Computer = Text;
    named.Started = named.Ended = "2027-01-04T09:15:02+03:00";
    const AttemptReading read = ReadAttemptJson(WriteAttemptJson(named));
    if (read.Kind != AttemptReadingKind::Valid || read.Value.Computer != read.Value.Student)
        Broken("a text written into an attempt does not read back");
    // With no U+FFFD read back, nothing was replaced, so every byte must be there as typed.
    if (read.Value.Student.find("\xEF\xBF\xBD") == std::string::npos && read.Value.Student != Text)
        Broken("a written text does not read back as it was");
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string input(reinterpret_cast<const char*>(Data), Size);
    if (Size <= MaxAttemptFileSize / 16) // twice, each byte six at most once escaped
        CheckWrittenTexts(input);
    std::vector<ResultsFile> files;
    size_t start = 0;
    while (start <= input.size() && files.size() < 64) {
        const size_t end = std::min(input.find('\f', start), input.size());
        ResultsFile file;
        file.Name = std::to_string(files.size()) + ".attempt.json";
        file.Reading = ReadAttemptJson(std::string_view(input).substr(start, end - start));
        if (file.Reading.Kind == AttemptReadingKind::Valid)
            CheckValid(file.Reading.Value);
        else if (file.Reading.Kind == AttemptReadingKind::Damaged && file.Reading.Reason.empty())
            Broken("a damaged attempt without a reason");
        files.push_back(std::move(file));
        start = end + 1;
    }
    const std::optional<std::string> first = files[0].Reading.Kind == AttemptReadingKind::Valid
        ? std::optional(files[0].Reading.Value.Quiz)
        : std::nullopt;
    for (const AttemptsShown shown : { AttemptsShown::FirstOfEach, AttemptsShown::All }) {
        CheckClass(files, std::nullopt, shown);
        CheckClass(files, first, shown);
    }
    return 0;
}
