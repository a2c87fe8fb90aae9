// The tool's own Windows-1251 table (for builds without Qt) against Qt's ICU converter, byte for
// byte, and every byte back to itself.

#include "Windows1251.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <gtest/gtest.h>

TEST(Windows1251Table, AgreesWithTheSystemConverterOnEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        QStringDecoder decoder("windows-1251");
        const char byte = static_cast<char>(b);
        const QString text = decoder.decode(QByteArrayView(&byte, 1));
        const auto characters = text.toUcs4();
        ASSERT_EQ(characters.size(), 1) << b;
        const auto ours = Windows1251::Decode(static_cast<unsigned char>(b));
        ASSERT_TRUE(ours.has_value()) << b;
        EXPECT_EQ(static_cast<uint32_t>(*ours), characters[0]) << "byte " << b;
        EXPECT_EQ(Windows1251::Encode(*ours), static_cast<unsigned char>(b)) << "byte " << b;
    }
    EXPECT_FALSE(Windows1251::Encode(U'✓').has_value());
    EXPECT_FALSE(Windows1251::Encode(U'ä').has_value());
}
