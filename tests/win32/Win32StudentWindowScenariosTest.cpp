// The student's window through the scenarios every backend runs (a failed start, the button
// through a pass by pointer and keyboard, the result of each grade), with SendInput under Wine.
#include "RowName.h"
#include "Win32DrivenStudentWindow.h"

#include <gtest/gtest.h>

namespace {
class Win32StudentWindowScenario
    : public ::testing::TestWithParam<StudentWindowScenarios::Scenario> { };

TEST_P(Win32StudentWindowScenario, GoesAsTheRowSays)
{
    if (!Win32DrivenStudentWindow::CanStart(GetParam().From))
        GTEST_SKIP() << "this suite cannot start the window so";
    Win32DrivenStudentWindow window(GetParam().From, GetParam().Marks);
    StudentWindowScenarios::ExpectTheScenario(window, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, Win32StudentWindowScenario,
    ::testing::ValuesIn(StudentWindowScenarios::Scenarios()), RowName());
}
