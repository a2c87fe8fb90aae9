/*
 * Checks a .mo file once, in the constructor, and indexes it by English text; the lookups then
 * only search that index. Keys and translations are views into m_Bytes, so the bytes must not
 * change afterwards, and the pointers handed out for translations last no longer than they do. A
 * lookup that finds nothing gives back the caller's own English.
 */
#include "MoCatalogue.h"

#include <cstdint>
#include <cstring>

namespace {
constexpr uint32_t Magic = 0x950412DE;
}

MoCatalogue::MoCatalogue(std::string Bytes, int (*PluralForm)(unsigned long Count))
    : m_Bytes(std::move(Bytes))
    , m_PluralForm(PluralForm)
{
    // Subtracting after the first test keeps a huge At from wrapping round, as At + 4 could.
    const auto word = [&](size_t At, bool Swapped, uint32_t& Value) {
        if (At > m_Bytes.size() || m_Bytes.size() - At < 4)
            return false;
        unsigned char b[4];
        std::memcpy(b, m_Bytes.data() + At, 4);
        Value = Swapped ? uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]
                        : uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
        return true;
    };
    uint32_t magic = 0;
    if (!word(0, false, magic))
        return;
    // A file of the other byte order shows the number reversed, so it is read again swapped before
    // the file is given up as no catalogue.
    const bool swapped = magic != Magic;
    uint32_t count = 0;
    uint32_t originals = 0;
    uint32_t translations = 0;
    if ((swapped && (word(0, true, magic), magic != Magic)) || !word(8, swapped, count)
        || !word(12, swapped, originals) || !word(16, swapped, translations))
        return;
    const auto text = [&](uint32_t Table, uint32_t Index, std::string_view& Text) {
        uint32_t length = 0;
        uint32_t offset = 0;
        const size_t entry = size_t(Table) + size_t(Index) * 8;
        // The byte after the text must be in the file and be NUL, because Find and FindPlural hand
        // out bare pointers.
        if (!word(entry, swapped, length) || !word(entry + 4, swapped, offset)
            || offset > m_Bytes.size() || m_Bytes.size() - offset < size_t(length) + 1
            || m_Bytes[size_t(offset) + length] != '\0')
            return false;
        Text = std::string_view(m_Bytes.data() + offset, length);
        return true;
    };
    for (uint32_t i = 0; i < count; ++i) {
        std::string_view original;
        std::string_view translation;
        // One bad entry empties the whole catalogue, so a damaged file never translates in part.
        if (!text(originals, i, original) || !text(translations, i, translation)) {
            m_Translations.clear();
            return;
        }
        // The header (an empty English text) is no message.
        if (!original.empty())
            m_Translations.emplace(original.substr(0, original.find('\0')), translation);
    }
}

const char* MoCatalogue::Find(const char* English) const
{
    const auto found = m_Translations.find(English);
    // Each translation is followed by a NUL in the file, so it can be handed out as it is.
    return found == m_Translations.end() ? English : found->second.data();
}

const char* MoCatalogue::FindPlural(
    const char* Singular, const char* Plural, unsigned long Count) const
{
    const auto found = m_Translations.find(Singular);
    if (found == m_Translations.end())
        return Count == 1 ? Singular : Plural;
    std::string_view forms = found->second;
    // Form 2 skips two NUL-ended forms to reach the third. Too few forms in the entry give the
    // English instead.
    for (int form = m_PluralForm(Count); form > 0; --form) {
        const size_t end = forms.find('\0');
        if (end == std::string_view::npos)
            return Count == 1 ? Singular : Plural;
        forms.remove_prefix(end + 1);
    }
    return forms.data();
}

int RussianPluralForm(unsigned long Count)
{
    if (Count % 10 == 1 && Count % 100 != 11)
        return 0;
    // The test on the last two digits sends 12 to 14, and 112 too, to the third form, while 22 and
    // 102 take the second.
    if (Count % 10 >= 2 && Count % 10 <= 4 && (Count % 100 < 10 || Count % 100 >= 20))
        return 1;
    return 2;
}
