// Writes CodePageTables.cpp, the byte-to-character tables of the single-byte code pages, from
// Qt's converter. Not run by the build: the tables are part of the source tree, so that a build
// for any platform needs no converter. Run it by hand with the output file as its argument, then
// clang-format the file.
#include <QSaveFile>
#include <QStringDecoder>
#include <cstdio>

namespace {
constexpr const char* Pages[] = { "windows-1250", "windows-1251", "windows-1252", "windows-1253",
    "windows-1254", "windows-1255", "windows-1256", "windows-1257", "windows-1258", "windows-874" };
}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <CodePageTables.cpp to write>\n", argv[0]);
        return 2;
    }
    QByteArray out
        = "// Made by qt/generator/CodePageTableGenerator.cpp from Qt's converter; do not edit.\n"
          "#include \"CodePageTables.h\"\n\n"
          "const std::array<SingleByteCodePage, 10>& SingleByteCodePages()\n{\n"
          "    static const std::array<SingleByteCodePage, 10> Pages { {\n";
    for (const char* page : Pages) {
        QStringDecoder decoder(page);
        if (!decoder.isValid()) {
            std::fprintf(stderr, "Qt has no converter for %s\n", page);
            return 1;
        }
        out += QByteArray("        { \"") + page + "\", {\n";
        for (int byte = 0; byte < 256; ++byte) {
            const char single = static_cast<char>(byte);
            const QString character = decoder.decode(QByteArrayView(&single, 1));
            if (character.size() != 1) {
                std::fprintf(stderr, "%s: byte %d is not one UTF-16 unit\n", page, byte);
                return 1;
            }
            out += QByteArray(byte % 8 == 0 ? "            " : " ") + "0x"
                + QByteArray::number(character.at(0).unicode(), 16).rightJustified(4, '0')
                + (byte == 255 ? "" : ",");
            if (byte % 8 == 7)
                out += "\n";
        }
        out += "        } },\n";
    }
    out += "    } };\n    return Pages;\n}\n\n"
           "const SingleByteCodePage* FindSingleByteCodePage(std::string_view Name)\n{\n"
           "    for (const SingleByteCodePage& page : SingleByteCodePages()) {\n"
           "        if (Name == page.Name)\n"
           "            return &page;\n"
           "    }\n"
           "    return nullptr;\n}\n";
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
