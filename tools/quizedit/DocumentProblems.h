#pragma once

#include "QuizAnalysis.h"
#include "QuizDocument.h"
#include "QuizProblem.h"

#include <string>
#include <vector>

// Where a problem points, for a click to go to its field.
struct ProblemPlace {
    int Question = 0; // 1 to 8; 0 for the quiz as a whole
    int Answer = 0; // 1 to 4; 0 for the question's text
    // The character of the field it is about, counted in Unicode characters from 0; -1 when it
    // is about the whole field.
    int Character = -1;

    bool operator==(const ProblemPlace&) const = default;
};

// One problem as quizpack check tells it (the same text, in the user's language) at its field.
struct DocumentProblem {
    ProblemPlace Place;
    std::string Message;
    ProblemKind Kind = ProblemKind::Breaks;

    bool operator==(const DocumentProblem&) const = default;
};

// Document's quiz read and checked as quizpack check reads and checks its plain source
// (PlainSourceOf), everything but the fit in the window (DocumentFit.h adds it). Never raises.
AnalysedQuiz AnalyseDocument(const QuizDocument& Document);

// The problems of AnalyseDocument's quiz at their fields, in the order of the fields.
std::vector<DocumentProblem> PlacedProblems(const AnalysedQuiz& Quiz);
