// The student's window through the scenarios every backend runs (a failed start, the button
// through a pass by pointer and keyboard, the result of each grade), with Qt's events.
#include "QtDrivenStudentWindow.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace {
class StudentWindowScenario : public ::testing::TestWithParam<StudentWindowScenarios::Scenario> { };

TEST_P(StudentWindowScenario, GoesAsTheRowSays)
{
    QtDrivenStudentWindow window(GetParam().From, GetParam().Marks);
    StudentWindowScenarios::ExpectTheScenario(window, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, StudentWindowScenario,
    ::testing::ValuesIn(StudentWindowScenarios::Scenarios()), RowName());
}
