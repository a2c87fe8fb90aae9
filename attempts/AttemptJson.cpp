#include "AttemptJson.h"

#include <nlohmann/json.hpp>

const char* AttemptGradeName(ResultGrade Grade)
{
    switch (Grade) {
    case ResultGrade::Excellent:
        return "Excellent";
    case ResultGrade::Good:
        return "Good";
    case ResultGrade::Poor:
        break;
    }
    return "Poor";
}

std::string WriteAttemptJson(const Attempt& Value)
{
    nlohmann::ordered_json answers = nlohmann::ordered_json::array();
    for (const AttemptAnswer& answer : Value.Answers)
        answers.push_back({ { "question", answer.Question }, { "chosen", answer.Chosen },
            { "right", answer.Right }, { "seconds", answer.Seconds } });
    nlohmann::ordered_json root = {
        { "format", AttemptFormatName },
        { "version", Value.Version },
        { "quiz", Value.Quiz },
        { "student", Value.Student },
        { "computer", Value.Computer },
        { "account", Value.Account },
        { "started", Value.Started },
        { "ended", Value.Ended },
        { "finished", Value.Finished },
        { "answers", answers },
        { "right", Value.Right },
        { "grade", Value.Grade ? nlohmann::ordered_json(AttemptGradeName(*Value.Grade)) : nullptr },
    };
    return root.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
