#include "ErrorSink.h"

#include "Exception.h"

#include <new>

std::string ReportedMessage(const std::exception& Error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&Error))
        return WithFullStop(own->Message());
    if (dynamic_cast<const std::bad_alloc*>(&Error))
        return WithFullStop("Out of memory");
    return WithFullStop(Error.what());
}

std::string WithFullStop(std::string Message)
{
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
        Message += '.';
    return Message;
}
