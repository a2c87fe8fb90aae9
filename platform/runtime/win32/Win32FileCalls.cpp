/*
 * Hands out the table behind one unsynchronised pointer, which scoped replacements save and
 * restore, so they must end in reverse order.
 */
#include "Win32FileCalls.h"

namespace {
const Win32FileCallTable System {
    ::CreateFileW,
    ::ReadFile,
    ::CloseHandle,
    ::GetFileType,
    ::GetFileSizeEx,
    ::SetFilePointerEx,
};
const Win32FileCallTable* Current = &System;
}

const Win32FileCallTable& Win32FileCalls() { return *Current; }

const Win32FileCallTable& Win32SystemFileCalls() { return System; }

ScopedWin32FileCalls::ScopedWin32FileCalls(const Win32FileCallTable& Calls)
    : m_Previous(Current)
    , m_Calls(Calls)
{
    // Points at the member copy, not the caller's table.
    Current = &m_Calls;
}

ScopedWin32FileCalls::~ScopedWin32FileCalls() { Current = m_Previous; }
