#pragma once

#include "PreviewPlan.h"
#include "WindowScreens.h"

#include <QImage>
#include <string>
#include <vector>

// One page of the teacher's copy; Name sorts in the order of the pass ("03-question-3").
struct PreviewPage {
    std::string Name;
    QImage Picture;
};

// The eight question pages, the right answer marked beside its strip, and the three result pages,
// each headed with QuizName and what the page shows.
std::vector<PreviewPage> PreviewPages(const WindowScreens& Screens, const std::string& QuizName);
