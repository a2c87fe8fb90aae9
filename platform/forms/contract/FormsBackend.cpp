/*
 * Keeps the installed backend as a pointer it does not own, stops the program when one is asked
 * for too early, and supplies the default clock and work area.
 */
#include "FormsBackend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
IFormsBackend* Installed = nullptr;
}

IFormsBackend& FormsBackend()
{
    if (Installed == nullptr) {
        std::fputs("the form toolkit is used before its backend was started\n", stderr);
        std::abort();
    }
    return *Installed;
}

void InstallFormsBackend(IFormsBackend* Backend) { Installed = Backend; }

int64_t IFormsBackend::NowMilliseconds()
{
    // The steady clock's starting point is unspecified; only differences between readings mean
    // anything.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TSize IFormsBackend::ScreenWorkArea() { return {}; }
