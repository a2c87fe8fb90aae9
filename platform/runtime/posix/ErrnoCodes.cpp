#include "ErrnoCodes.h"
#include "InOutErrorCodes.h"

#include <cerrno>
#include <utility>

namespace InOutErrorCodes {

namespace {
    // One table for the whole program. A failure not listed here is reported as
    // GeneralFailure (31), whatever its errno, so that the user always sees the same code for it.
    constexpr std::pair<int, int> ErrnoToCode[] = {
        { ENOENT, FileNotFound },
        { ENOTDIR, InvalidFileName },
        { ENAMETOOLONG, InvalidFileName },
        { ELOOP, InvalidFileName },
        { EINVAL, InvalidFileName },
        { EMFILE, TooManyOpenFiles },
        { ENFILE, TooManyOpenFiles },
        { EACCES, AccessDenied },
        { EPERM, AccessDenied },
        { EISDIR, AccessDenied },
        { EWOULDBLOCK, SharingViolation },
        { EIO, ReadFault },
    };
}

int FromErrno(int Errno)
{
    for (const auto& [errnoValue, code] : ErrnoToCode) {
        if (errnoValue == Errno)
            return code;
    }
    return GeneralFailure;
}

}
