#pragma once

#include <string>
#include <string_view>

// A SCORM 1.2 package of a quiz page, what a learning platform takes: a zip with imsmanifest.xml
// at its root (one organisation of one item, one resource, a SCO, every file listed) and the page
// beside it as ScormPageName. Title is the quiz's name the platform shows, in UTF-8; any bytes
// serve (a byte that is no UTF-8 and a character XML cannot hold become U+FFFD). Fingerprint
// (QuizFingerprint of the packed quiz) gives the package its identifier.
std::string ScormPackage(
    std::string_view Page, std::string_view Title, std::string_view Fingerprint);

// The manifest alone.
std::string ScormManifest(std::string_view Title, std::string_view Fingerprint);

// The page's name inside the package.
inline constexpr std::string_view ScormPageName = "quiz.html";
