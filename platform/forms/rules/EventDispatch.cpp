#include "EventDispatch.h"

#include "ErrorSink.h"
#include "Exception.h"
#include "TForm.h"

#include <cstdio>

void DispatchEvent(IErrorSink* Sink, const std::function<void()>& Callback)
{
    try {
        Callback();
    } catch (const std::exception& error) {
        if (Sink != nullptr) {
            Sink->ReportError(ReportedMessage(error));
        } else {
            // Not fprintf, which on Windows brings a whole printf into every program.
            std::fputs(error.what(), stderr);
            std::fputc('\n', stderr);
        }
    } catch (...) {
        if (Sink != nullptr)
            Sink->ReportError(ReportedMessage(Exception("Unknown exception")));
    }
}

void DispatchEvent(const TControl& Sender, const std::function<void()>& Callback)
{
    DispatchEvent(ErrorSinkOf(Sender), Callback);
}

IErrorSink* ErrorSinkOf(const TControl& Control)
{
    const auto* form = dynamic_cast<const TForm*>(&Control);
    if (form == nullptr)
        form = Control.Owner();
    return form != nullptr ? form->ErrorSink() : nullptr;
}
