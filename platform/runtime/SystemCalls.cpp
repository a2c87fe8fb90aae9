#include "SystemCalls.h"

#include <utility>

namespace {
const SystemCallTable* Current = nullptr;

template <typename Call> void FillFrom(Call& Mine, const Call& Real)
{
    if (!Mine)
        Mine = Real;
}
}

const SystemCallTable& SystemCalls() { return Current != nullptr ? *Current : PosixSystemCalls(); }

ScopedSystemCalls::ScopedSystemCalls(SystemCallTable Calls)
    : m_Previous(Current)
    , m_Calls(std::move(Calls))
{
    const SystemCallTable& real = PosixSystemCalls();
    FillFrom(m_Calls.Open, real.Open);
    FillFrom(m_Calls.Read, real.Read);
    FillFrom(m_Calls.Close, real.Close);
    FillFrom(m_Calls.LastError, real.LastError);
    FillFrom(m_Calls.Status, real.Status);
    FillFrom(m_Calls.ShareForReading, real.ShareForReading);
    FillFrom(m_Calls.SetBlocking, real.SetBlocking);
    FillFrom(m_Calls.Position, real.Position);
    Current = &m_Calls;
}

ScopedSystemCalls::~ScopedSystemCalls() { Current = m_Previous; }
