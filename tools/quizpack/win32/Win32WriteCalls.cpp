/*
 * Keeps a pointer to the table of calls in force: the system's at first, then the copy held by a
 * scoped replacement, whose destructor restores the one before.
 */
#include "Win32WriteCalls.h"

namespace {
const Win32WriteCallTable System {
    ::CreateFileW,
    ::WriteFile,
    ::FlushFileBuffers,
    ::CloseHandle,
    ::MoveFileExW,
};
const Win32WriteCallTable* Current = &System;
}

const Win32WriteCallTable& Win32WriteCalls() { return *Current; }

const Win32WriteCallTable& Win32SystemWriteCalls() { return System; }

ScopedWin32WriteCalls::ScopedWin32WriteCalls(const Win32WriteCallTable& Calls)
    : m_Previous(Current)
    , m_Calls(Calls)
{
    Current = &m_Calls;
}

ScopedWin32WriteCalls::~ScopedWin32WriteCalls() { Current = m_Previous; }
