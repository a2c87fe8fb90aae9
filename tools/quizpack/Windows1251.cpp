#include "Windows1251.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace {
constexpr const char* CodePageName = "windows-1251";

// What the decoder gives for each of the 256 bytes, asked once.
const std::array<std::optional<char32_t>, 256>& DecodedBytes()
{
    static const auto table = [] {
        std::array<std::optional<char32_t>, 256> bytes {};
        for (int b = 0; b < 256; ++b) {
            QStringDecoder decoder(CodePageName, QStringConverter::Flag::Stateless);
            if (!decoder.isValid())
                throw std::runtime_error("Qt has no converter for windows-1251");
            const char byte = static_cast<char>(b);
            const QString text = decoder.decode(QByteArrayView(&byte, 1));
            const auto characters = text.toUcs4();
            if (!decoder.hasError() && characters.size() == 1 && characters[0] != 0xFFFD)
                bytes[size_t(b)] = static_cast<char32_t>(characters[0]);
        }
        return bytes;
    }();
    return table;
}
}

std::optional<unsigned char> Windows1251::Encode(char32_t Character)
{
    // A quiz uses a few dozen distinct characters; each is put to ICU once.
    static std::unordered_map<char32_t, std::optional<unsigned char>> known;
    if (const auto found = known.find(Character); found != known.end())
        return found->second;
    QStringEncoder encoder(CodePageName, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        throw std::runtime_error("Qt has no converter for windows-1251");
    const QByteArray bytes = encoder.encode(QString::fromUcs4(&Character, 1));
    std::optional<unsigned char> result;
    // A best-fit mapping would not come back as the same character.
    if (!encoder.hasError() && bytes.size() == 1
        && Decode(static_cast<unsigned char>(bytes[0])) == Character)
        result = static_cast<unsigned char>(bytes[0]);
    known.emplace(Character, result);
    return result;
}

std::optional<char32_t> Windows1251::Decode(unsigned char Byte) { return DecodedBytes()[Byte]; }
