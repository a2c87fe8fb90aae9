#pragma once

#include <functional>

class IErrorSink;
class TControl;

// Runs a callback into the program's code. An exception that leaves it goes to Sink (to the
// standard error stream when there is none), and the event loop goes on: no backend ever sees an
// exception.
void DispatchEvent(IErrorSink* Sink, const std::function<void()>& Callback);
// The same for a callback of Sender's: its form's sink gets what escapes.
void DispatchEvent(const TControl& Sender, const std::function<void()>& Callback);

// The sink of the form that owns Control (a form's own for a form); null when it has none.
IErrorSink* ErrorSinkOf(const TControl& Control);
