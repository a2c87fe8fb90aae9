/*
 * Builds the manifest text and zips it with the quiz page. Title and fingerprint pass through
 * XmlText before they enter the XML, so a quote, ampersand or angle bracket in them cannot end an
 * element or attribute early. The page's name in the manifest and in the zip comes from the same
 * ScormPageName, which keeps the resource's link pointing at the file beside it.
 */
#include "ScormPackage.h"

#include "UnicodeText.h"
#include "ZipWriter.h"

namespace {
// Text as XML character data or an attribute's value: escaped, and well-formed whatever it was.
std::string XmlText(std::string_view Text)
{
    std::string out;
    for (const char32_t c : CharactersFromUtf8(Text)) {
        // The ranges are the characters XML 1.0 can hold: control characters other than tab, line
        // feed and carriage return, surrogates, U+FFFE and U+FFFF fall outside. A title "A&B"
        // followed by U+0001 becomes "A&amp;B" followed by U+FFFD.
        const bool allowed = c == U'\t' || c == U'\n' || c == U'\r' || (c >= 0x20 && c <= 0xD7FF)
            || (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
        if (c == U'&')
            out += "&amp;";
        else if (c == U'<')
            out += "&lt;";
        else if (c == U'>')
            out += "&gt;";
        else if (c == U'"')
            out += "&quot;";
        else
            AppendUtf8(out, allowed ? c : U'\uFFFD');
    }
    return out;
}
}

std::string ScormManifest(std::string_view Title, std::string_view Fingerprint)
{
    // The identifiers in the text below refer to each other: default names the organization and
    // identifierref the resource, so each pair must change together.
    const std::string title = XmlText(Title);
    const std::string page(ScormPageName);
    // An XML identifier starts with a letter; the fingerprint's hex digits follow it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest identifier=\"quiz-"
        + XmlText(Fingerprint)
        + "\" version=\"1.0\"\n"
          "    xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
          "    xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
          "  <metadata>\n"
          "    <schema>ADL SCORM</schema>\n"
          "    <schemaversion>1.2</schemaversion>\n"
          "  </metadata>\n"
          "  <organizations default=\"organization\">\n"
          "    <organization identifier=\"organization\">\n"
          "      <title>"
        + title
        + "</title>\n"
          "      <item identifier=\"item\" identifierref=\"resource\" isvisible=\"true\">\n"
          "        <title>"
        + title
        + "</title>\n"
          "      </item>\n"
          "    </organization>\n"
          "  </organizations>\n"
          "  <resources>\n"
          "    <resource identifier=\"resource\" type=\"webcontent\" adlcp:scormtype=\"sco\" "
          "href=\""
        + page
        + "\">\n"
          "      <file href=\""
        + page
        + "\"/>\n"
          "    </resource>\n"
          "  </resources>\n"
          "</manifest>\n";
}

std::string ScormPackage(
    std::string_view Page, std::string_view Title, std::string_view Fingerprint)
{
    ZipWriter zip;
    zip.Add("imsmanifest.xml", ScormManifest(Title, Fingerprint));
    zip.Add(ScormPageName, Page);
    return zip.Finish();
}
