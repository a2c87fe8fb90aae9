#include "FormsBackend.h"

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
