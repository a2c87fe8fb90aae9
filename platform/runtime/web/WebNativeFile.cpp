// The browser's side of the text-file input: a page has no file system to open a file from, so
// every name is not found; a page's quiz comes to the reader as bytes (TextFile::ResetFromBytes).
#include "InOutErrorCodes.h"
#include "NativeFile.h"

namespace NativeFile {

int OpenForReading(const std::string&, Handle& Opened)
{
    Opened = NoHandle;
    return InOutErrorCodes::FileNotFound;
}

int Read(Handle, char*, size_t, size_t& Got)
{
    Got = 0;
    return InOutErrorCodes::FileNotOpenForInput;
}

int Close(Handle) { return InOutErrorCodes::FileNotOpen; }

std::optional<std::uint64_t> BytesLeft(Handle) { return std::nullopt; }

}
