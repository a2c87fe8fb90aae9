#pragma once

#include "ProgramText.h"

#include <exception>

// Where the exceptions that leave a form's handlers are reported, after which the program goes
// on: the application for the forms it makes (its error box), or whoever hosts a form made
// outside any application. Each form reports to its own, so two never share one by accident.
class IErrorSink {
public:
    virtual ~IErrorSink() = default;
    // Message as the error box shows it (ReportedMessage). It must not throw: it is called from
    // inside the event dispatch.
    virtual void ReportError(const ProgramText& Message) = 0;
};

// What the error box says for Error: an Exception's own message, "Out of memory" for a failed
// allocation, any other's what(); with the full stop of WithFullStop.
ProgramText ReportedMessage(const std::exception& Error);

// The message as the error box shows it: a full stop added when its last byte sorts after ".".
ProgramText WithFullStop(const ProgramText& Message);
