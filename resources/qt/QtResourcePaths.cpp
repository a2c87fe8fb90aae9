/*
 * Maps resource names to embedded file paths through a constant table, and also offers the bare
 * paths as an array.
 */
#include "QtResourcePaths.h"

#include "QuizResources.h"

#include <cstring>

namespace {
struct NamedPath {
    const char* Name;
    const char* Path;
};

constexpr NamedPath Paths[] = {
    { Image1Resource, Image1Path },
    { Image2Resource, Image2Path },
    { Image3Resource, Image3Path },
    { ArrowResource, ArrowPath },
    { MainIconResource, MainIconPath },
};
static_assert(std::size(Paths) == QuizResourceNames.size(), "every name has its file");
}

const std::array<const char*, 5>& QuizResourcePaths()
{
    // Static, so the returned reference stays valid after the call.
    static const std::array<const char*, 5> paths
        = { Image1Path, Image2Path, Image3Path, ArrowPath, MainIconPath };
    return paths;
}

const char* QtResourcePath(const std::string& Name)
{
    for (const NamedPath& entry : Paths) {
        // Compares the text, not the pointers, and is case-sensitive.
        if (Name == entry.Name)
            return entry.Path;
    }
    return nullptr;
}
