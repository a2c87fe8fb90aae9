/*
 * Writes sheets as the XML parts of an Office Open XML workbook and packs them into a zip archive.
 * One loop over the sheets builds the content types, the sheet list and the relationships side by
 * side, and a second one adds each worksheet. The parts refer to one another by path and by id, so
 * a name changed in one place must be changed wherever it is repeated.
 */
#include "ResultsWorkbook.h"

#include "ZipWriter.h"

#include <charconv>

namespace {
// An XML declaration is allowed only at the very start of a document, so each part begins with
// this text.
constexpr const char* XmlDeclaration
    = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* MainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* RelationshipsNamespace
    = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* DocumentRelationships
    = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string Escaped(const std::string& Text)
{
    std::string xml;
    for (const char c : Text) {
        // Compared as unsigned, the bytes of multi-byte UTF-8 characters are 0x80 and above and
        // pass through; as a signed char they would be negative and dropped as controls.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&')
            xml += "&amp;";
        else if (c == '<')
            xml += "&lt;";
        else if (c == '>')
            xml += "&gt;";
        else if (c == '"')
            xml += "&quot;";
        else if (byte >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            xml += c;
    }
    return xml;
}

// "A" for column 0, "Z" for 25, "AA" for 26.
std::string ColumnName(size_t Column)
{
    std::string name;
    // Letters come out last first, hence the insertion at the front. There is no zero digit, which
    // is why 1 is taken off before each division: column 27 starts as n = 28, gives "B", then n =
    // 27 / 26 = 1 gives "A", and the name is "AB".
    for (size_t n = Column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

std::string NumberText(double Value)
{
    // to_chars, not printf: XML's decimal point whatever the process's locale.
    char text[64];
    // Without a precision, to_chars gives the shortest digits that read back as the same double,
    // which fit easily in 64 characters.
    return std::string(text, std::to_chars(text, text + sizeof text, Value).ptr);
}

std::string Worksheet(const ResultsSheet& Sheet)
{
    std::string xml
        = std::string(XmlDeclaration) + "<worksheet xmlns=\"" + MainNamespace + "\"><sheetData>";
    for (size_t row = 0; row < Sheet.Rows.size(); ++row) {
        const std::string number = std::to_string(row + 1);
        xml += "<row r=\"" + number + "\">";
        for (size_t column = 0; column < Sheet.Rows[row].size(); ++column) {
            const SheetCell& cell = Sheet.Rows[row][column];
            // Rows are numbered from 1 in a cell reference, so the second cell of the first row is
            // "B1".
            const std::string place = ColumnName(column) + number;
            // xml:space="preserve" keeps blanks at the start and end of a text, which a reader
            // might otherwise drop.
            if (cell.Number)
                xml += "<c r=\"" + place + "\"><v>" + NumberText(*cell.Number) + "</v></c>";
            else
                xml += "<c r=\"" + place + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                    + Escaped(cell.Text) + "</t></is></c>";
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}
}

std::string ResultsWorkbook(const std::vector<ResultsSheet>& Sheets)
{
    std::string types = std::string(XmlDeclaration)
        + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" "
          "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
          "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    std::string sheets;
    std::string relationships
        = std::string(XmlDeclaration) + "<Relationships xmlns=\"" + RelationshipsNamespace + "\">";
    for (size_t i = 0; i < Sheets.size(); ++i) {
        // This one number ties a sheet together: its part name, its sheetId and the relationship
        // id that the sheet list points to.
        const std::string n = std::to_string(i + 1);
        types += "<Override PartName=\"/xl/worksheets/sheet" + n
            + ".xml\" ContentType=\"application/"
              "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        sheets += "<sheet name=\"" + Escaped(Sheets[i].Name) + "\" sheetId=\"" + n + "\" r:id=\"rId"
            + n + "\"/>";
        // The target is relative to the folder of workbook.xml, so it means xl/worksheets/ inside
        // the archive.
        relationships += "<Relationship Id=\"rId" + n + "\" Type=\"" + DocumentRelationships
            + "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    types += "</Types>";
    relationships += "</Relationships>";

    ZipWriter zip;
    zip.Add("[Content_Types].xml", types);
    // The package's entry point: a reader starts from this part to find xl/workbook.xml.
    zip.Add("_rels/.rels",
        std::string(XmlDeclaration) + "<Relationships xmlns=\"" + RelationshipsNamespace
            + "\"><Relationship Id=\"rId1\" Type=\"" + DocumentRelationships
            + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    zip.Add("xl/workbook.xml",
        std::string(XmlDeclaration) + "<workbook xmlns=\"" + MainNamespace + "\" xmlns:r=\""
            + DocumentRelationships + "\"><sheets>" + sheets + "</sheets></workbook>");
    zip.Add("xl/_rels/workbook.xml.rels", relationships);
    for (size_t i = 0; i < Sheets.size(); ++i)
        zip.Add("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", Worksheet(Sheets[i]));
    return zip.Finish();
}
