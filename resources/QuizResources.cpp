/*
 * Gives the pictures' paths in the order of QuizResourceNames.
 */
#include "QuizResources.h"

const std::array<const char*, 5>& QuizResourcePaths()
{
    static const std::array<const char*, 5> Paths
        = { Image1Path, Image2Path, Image3Path, ArrowPath, MainIconPath };
    return Paths;
}
