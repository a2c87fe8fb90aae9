#include "Exception.h"

#include <utility>

Exception::Exception(std::string Message)
    : m_Message(std::move(Message))
{
}
