#include "FontMapper.h"

#include "QtText.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <map>
#include <system_error>

namespace {
QString AskFontconfig(const std::string& Face)
{
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr)
        return FromUtf8(Face);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Face.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString family = FromUtf8(Face);
    FcChar8* matched = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        family = FromUtf8(reinterpret_cast<const char*>(matched));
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

FontMapperSetUp::FontMapperSetUp()
{
    // One heap for every thread: what the helper allocates is not kept in an arena of its own.
    mallopt(M_ARENA_MAX, 1);
    try {
        m_Thread = std::thread([] {
            FcInit();
            for (const char* face : { "MS Sans Serif", "Times New Roman", "Calibri" })
                MappedFontFamily(face);
        });
    } catch (const std::system_error&) {
        // No thread to spare: the set-up happens on first use instead.
    }
}

FontMapperSetUp::~FontMapperSetUp() { Join(); }

void FontMapperSetUp::Join()
{
    if (m_Thread.joinable())
        m_Thread.join();
}
