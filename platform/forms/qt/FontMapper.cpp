#include "FontMapper.h"

#include <fontconfig/fontconfig.h>
#include <map>

namespace {
QString AskFontconfig(const std::string& Face)
{
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr)
        return QString::fromStdString(Face);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Face.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString family = QString::fromStdString(Face);
    FcChar8* matched = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(matched));
    if (match != nullptr)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return family;
}
}

// Qt would make the same choice itself, but by sorting every installed font once per missing
// face; one match per name is all the program needs.
QString MappedFontFamily(const std::string& Face)
{
    static std::map<std::string, QString> families;
    const auto known = families.find(Face);
    if (known != families.end())
        return known->second;
    return families.emplace(Face, AskFontconfig(Face)).first->second;
}
