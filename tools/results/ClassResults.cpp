/*
 * Turns the attempt files of a class into its results. AggregateAttempts sorts the files by name,
 * settles which quiz counts, sets apart with a reason what it cannot use, and numbers each
 * student's finished attempts. The rows that remain feed the mean, the median, the grades and,
 * through FiguresOf, the figures of each question. StudentKey decides which names are one student;
 * MajorityQuiz is asked only when the caller names no quiz. A reading's value is used only once
 * its kind is known to be valid, so the order of the checks matters.
 */
#include "ClassResults.h"

#include "AttemptTime.h"
#include "QuizConstants.h"
#include "UnicodeText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

// Gives one key to spellings of a name that differ in case, spacing or ё: "  ИВАНОВ  Пётр "
// becomes "иванов петр". Only Latin A to Z and the Cyrillic capitals U+0400 to U+042F are lowered;
// other letters stay as they are.
std::u32string StudentKey(const std::string& Name)
{
    const std::u32string characters = CharactersFromUtf8(Name);
    std::u32string key;
    bool blank = false;
    for (char32_t c : characters) {
        if (c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\r' || c == U'\n') {
            // A blank is only remembered, and written when a character follows: leading and
            // trailing blanks vanish and a run becomes one space.
            blank = !key.empty();
            continue;
        }
        if (blank)
            key.push_back(U' ');
        blank = false;
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
        else if (c >= U'\u0410' && c <= U'\u042F')
            c += 0x20;
        else if (c >= U'\u0400' && c <= U'\u040F')
            c += 0x50;
        // Comes after the lowering, so that U+0401, moved to U+0451 by the 0x50, is caught too.
        if (c == U'\u0451')
            c = U'\u0435';
        key.push_back(c);
    }
    return key;
}

namespace {
int64_t Moment(const std::string& Time)
{
    const auto time = AttemptTime::Parse(Time);
    return time ? time->UtcSeconds() : 0;
}

// The fingerprint most valid attempts carry; on a tie, the one whose latest attempt ended last.
std::string MajorityQuiz(const std::vector<ResultsFile>& Files)
{
    // Unfinished and duplicate attempts count here too. Pairs compare the count first, then the
    // latest end; if both are equal, the smaller fingerprint stays, since the map is walked in
    // order.
    std::map<std::string, std::pair<int, int64_t>> quizzes;
    for (const ResultsFile& file : Files) {
        if (file.Unread || file.Reading.Kind != AttemptReadingKind::Valid)
            continue;
        auto& [count, latest] = quizzes[file.Reading.Value.Quiz];
        latest = count == 0 ? Moment(file.Reading.Value.Ended)
                            : std::max(latest, Moment(file.Reading.Value.Ended));
        ++count;
    }
    std::string best;
    std::pair<int, int64_t> bestFigures { 0, 0 };
    for (const auto& [quiz, figures] : quizzes)
        if (best.empty() || figures > bestFigures) {
            best = quiz;
            bestFigures = figures;
        }
    return best;
}

double Median(std::vector<int> Values)
{
    if (Values.empty())
        return 0;
    std::sort(Values.begin(), Values.end());
    // For 4, 6, 7, 9 the middle is 2, giving (6 + 7) / 2.0 = 6.5.
    const size_t middle = Values.size() / 2;
    return Values.size() % 2 ? Values[middle] : (Values[middle - 1] + Values[middle]) / 2.0;
}

// Pearson's correlation of two series of the same length; none when either does not vary.
std::optional<double> Correlation(const std::vector<double>& X, const std::vector<double>& Y)
{
    const double n = static_cast<double>(X.size());
    double meanX = 0, meanY = 0;
    for (size_t i = 0; i < X.size(); ++i) {
        meanX += X[i] / n;
        meanY += Y[i] / n;
    }
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = 0; i < X.size(); ++i) {
        xy += (X[i] - meanX) * (Y[i] - meanY);
        xx += (X[i] - meanX) * (X[i] - meanX);
        yy += (Y[i] - meanY) * (Y[i] - meanY);
    }
    // Also catches empty series, and keeps rounding noise in the means from passing as variation.
    if (xx <= 1e-12 || yy <= 1e-12)
        return std::nullopt;
    return xy / std::sqrt(xx * yy);
}

QuestionFigures FiguresOf(int32_t Question, const std::vector<StudentRow>& Rows)
{
    QuestionFigures figures;
    figures.Question = Question;
    std::array<int, 5> wrong {};
    std::vector<double> right, rest;
    for (const StudentRow& row : Rows) {
        // Questions count from 1. The index is not checked, so each row needs an answer to this
        // question.
        const AttemptAnswer& answer = row.Value.Answers[size_t(Question - 1)];
        ++figures.Chosen[size_t(answer.Chosen)];
        if (answer.Right) {
            ++figures.Right;
            figures.RightAnswers[size_t(answer.Chosen)] = true;
        } else if (answer.Chosen > 0) {
            ++wrong[size_t(answer.Chosen)];
        }
        right.push_back(answer.Right ? 1 : 0);
        // The score without this question, so that the question is not correlated with itself: 12
        // right, this one among them, gives 11.
        rest.push_back(row.Value.Right - (answer.Right ? 1 : 0));
    }
    figures.Facility = Rows.empty() ? 0 : double(figures.Right) / double(Rows.size());
    if (Rows.size() >= size_t(DiscriminationClassSize))
        figures.Discrimination = Correlation(right, rest);
    // Strictly more is needed to replace a choice, so a tie goes to the lowest: counts 2, 5, 5, 1
    // give choice 2.
    for (int32_t choice = 1; choice <= AnswersPerQuestion; ++choice)
        if (wrong[size_t(choice)] > 0
            && (!figures.MostChosenWrong
                || wrong[size_t(choice)] > wrong[size_t(*figures.MostChosenWrong)]))
            figures.MostChosenWrong = choice;
    return figures;
}
}

ClassResults AggregateAttempts(
    std::vector<ResultsFile> Files, const std::optional<std::string>& Quiz, AttemptsShown Shown)
{
    // Of several copies of an attempt the first by name is kept, whatever order the files came in.
    std::sort(Files.begin(), Files.end(),
        [](const ResultsFile& A, const ResultsFile& B) { return A.Name < B.Name; });
    ClassResults results;
    results.Quiz = Quiz ? *Quiz : MajorityQuiz(Files);
    const auto setApart = [&](const ResultsFile& File, SetApartReason Reason, std::string Detail,
                              const char* Pattern = "") {
        results.SetApart.push_back({ File.Name, Reason, std::move(Detail), Pattern });
    };
    std::map<std::tuple<std::string, std::string, std::string, std::string>, std::string> seen;
    std::vector<StudentRow> finished;
    for (ResultsFile& file : Files) {
        if (file.Unread) {
            setApart(file,
                file.NotAnAttempt ? SetApartReason::NotAnAttempt : SetApartReason::Unreadable,
                *file.Unread);
            continue;
        }
        const AttemptReading& reading = file.Reading;
        if (reading.Kind == AttemptReadingKind::Damaged) {
            setApart(file, SetApartReason::Damaged, reading.ReasonValue, reading.ReasonPattern);
            continue;
        }
        if (reading.Kind == AttemptReadingKind::UnknownVersion) {
            setApart(file, SetApartReason::UnknownVersion, std::to_string(reading.Version));
            continue;
        }
        const Attempt& attempt = reading.Value;
        if (attempt.Quiz != results.Quiz) {
            setApart(file, SetApartReason::AnotherQuiz, attempt.Quiz);
            continue;
        }
        // The same student, computer, account and start mean a copy of one attempt; the stored
        // name is that of the file met first, given as the detail.
        const auto [at, isNew] = seen.try_emplace(
            { attempt.Student, attempt.Computer, attempt.Account, attempt.Started }, file.Name);
        if (!isNew) {
            setApart(file, SetApartReason::Duplicate, at->second);
            continue;
        }
        if (!attempt.Finished) {
            setApart(file, SetApartReason::Unfinished, std::to_string(attempt.Answers.size()));
            continue;
        }
        finished.push_back({ file.Name, std::move(file.Reading.Value), 1 });
    }

    // By student, then by the moment each attempt started, so that a student's first comes first.
    std::vector<std::pair<std::u32string, int64_t>> keys;
    // Indices are sorted instead of rows, so that keys and finished keep matching positions; the
    // stable sort leaves full ties in file-name order.
    std::vector<size_t> order(finished.size());
    for (size_t i = 0; i < finished.size(); ++i) {
        keys.emplace_back(StudentKey(finished[i].Value.Student), Moment(finished[i].Value.Started));
        order[i] = i;
    }
    std::stable_sort(
        order.begin(), order.end(), [&](size_t A, size_t B) { return keys[A] < keys[B]; });
    for (size_t i = 0; i < order.size(); ++i) {
        StudentRow& row = finished[order[i]];
        const bool sameStudent = i > 0 && keys[order[i - 1]].first == keys[order[i]].first;
        // The row before may have been moved into Rows already; this relies on a move leaving its
        // AttemptNumber readable.
        row.AttemptNumber = sameStudent ? finished[order[i - 1]].AttemptNumber + 1 : 1;
        if (Shown == AttemptsShown::FirstOfEach && row.AttemptNumber > 1)
            ++results.LaterAttempts;
        else
            results.Rows.push_back(std::move(row));
    }

    // Without rows the figures stay at their initial values, and no division by the row count
    // takes place.
    if (results.Rows.empty())
        return results;
    std::vector<int> right;
    for (const StudentRow& row : results.Rows) {
        right.push_back(row.Value.Right);
        results.Mean += row.Value.Right / double(results.Rows.size());
        // A missing grade is counted as Poor.
        ++results.Grades[size_t(row.Value.Grade.value_or(ResultGrade::Poor))];
    }
    results.Median = Median(right);
    for (int32_t question = 1; question <= QuestionsPerQuiz; ++question)
        results.Questions.push_back(FiguresOf(question, results.Rows));
    return results;
}
