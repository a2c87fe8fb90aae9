#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs Work in a child process of this one and gives back the text it returned; nothing when the
// child ended before giving it (a crash). For work that must run on another Qt platform than
// the rest: Qt takes its platform once per process. Call it before any thread is started.
std::optional<std::string> RunForked(const std::function<std::string()>& Work);
