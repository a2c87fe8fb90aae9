// One student's program at the end of a pass, for the class test: waits until its standard
// input closes, so that the whole class finishes at once, then posts an attempt.
#include "AttemptPost.h"

#include <cstdio>
#include <unistd.h>

int main(int Count, char** Arguments)
{
    if (Count != 3)
        return 2;
    char ignored;
    while (::read(0, &ignored, 1) > 0) { }
    Attempt attempt;
    attempt.Quiz = std::string(64, 'd');
    attempt.Student = Arguments[2];
    attempt.Computer = "CLASS-07";
    attempt.Started = "2027-01-04T09:15:02+03:00";
    attempt.Ended = "2027-01-04T09:21:40+03:00";
    attempt.Finished = true;
    for (int32_t question = 1; question <= 8; ++question)
        attempt.Answers.push_back({ question, question % 4 + 1, question % 2 == 0, question });
    attempt.Right = 4;
    attempt.Grade = ResultGrade::Poor;
    const AttemptPostResult result = PostAttempt(Arguments[1], attempt);
    if (result.Outcome != AttemptPostOutcome::Delivered) {
        std::fprintf(stderr, "%s\n", result.Reason.c_str());
        return 1;
    }
    return 0;
}
