#pragma once

#include "WindowScreens.h"

#include <QImage>
#include <string>
#include <vector>

// Where the window's picture stands on a preview page: the room around it holds the heading and
// the mark beside the right answer's strip, so that no pixel of the window itself is changed.
namespace PreviewLayout {
constexpr int MarginLeft = 56;
constexpr int MarginTop = 40;
constexpr int MarginRight = 16;
constexpr int MarginBottom = 18; // with the others, a page a whole number of points high
}

// One page of the teacher's copy; Name sorts in the order of the pass ("03-question-3").
struct PreviewPage {
    std::string Name;
    QImage Picture;
};

// The eight question pages, the right answer marked beside its strip, and the three result pages,
// each headed with QuizName and what the page shows.
std::vector<PreviewPage> PreviewPages(const WindowScreens& Screens, const std::string& QuizName);
