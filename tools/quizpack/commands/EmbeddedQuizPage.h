#pragma once

#include <cstddef>
#include <span>
#include <string>

// The files built into quizpack from the web build (cmake/EmbedFiles.cmake): "quiz.html".
std::span<const std::byte> EmbeddedQuizPage(const std::string& Name);
