#include "ErrorSink.h"

#include "Exception.h"

#include <new>

// An exception's message is the program's own text, as every text the window shows.
ProgramText ReportedMessage(const std::exception& Error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&Error))
        return WithFullStop(ProgramText(own->Message()));
    if (dynamic_cast<const std::bad_alloc*>(&Error))
        return WithFullStop(ProgramText("Out of memory"));
    return WithFullStop(ProgramText(Error.what()));
}

ProgramText WithFullStop(const ProgramText& Message)
{
    const std::string& bytes = Message.Bytes();
    if (!bytes.empty() && static_cast<unsigned char>(bytes.back()) > '.')
        return ProgramText(bytes + '.');
    return Message;
}
