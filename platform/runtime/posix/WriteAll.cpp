/*
 * Repeats write on what remains until nothing is left; empty input succeeds without a call.
 */
#include "WriteAll.h"

#include <cerrno>
#include <unistd.h>

bool WriteAll(int Fd, std::string_view Bytes)
{
    while (!Bytes.empty()) {
        const ssize_t count = ::write(Fd, Bytes.data(), Bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (count == 0)
                errno = EIO;
            return false;
        }
        // After 3 of 10 bytes, 7 remain.
        Bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}
