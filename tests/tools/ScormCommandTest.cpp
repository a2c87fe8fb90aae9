// quizpack scorm: the package is read back as a learning platform reads it, by python's zipfile
// and its XML parser: the manifest at the root, SCORM 1.2, one item on one SCO, every file it
// lists present, the title the quiz file's name whatever it holds, and the page the very page
// web writes. It checks and refuses as web does.

#include "CommandOutput.h"
#include "QuizpackRun.h"
#include "Sha256.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

#ifdef QUIZ_PAGE_FILE
// Prints what a platform looks at in the package read.zip, and saves the page it opens.
const std::string ReadPackage = R"(import zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile('read.zip')
print(z.testzip())
names = z.namelist()
print(sorted(names))
cp = '{http://www.imsproject.org/xsd/imscp_rootv1p1p2}'
adlcp = '{http://www.adlnet.org/xsd/adlcp_rootv1p2}'
m = ET.fromstring(z.read('imsmanifest.xml'))
print(m.tag == cp + 'manifest', m.get('identifier'))
print(m.find(cp + 'metadata/' + cp + 'schema').text, m.find(cp + 'metadata/' + cp + 'schemaversion').text)
orgs = m.find(cp + 'organizations')
items = [i for o in orgs.findall(cp + 'organization') for i in o.iter(cp + 'item')]
print(len(orgs.findall(cp + 'organization')), orgs.get('default') == orgs[0].get('identifier'), len(items))
print(orgs[0].find(cp + 'title').text)
print(items[0].find(cp + 'title').text)
resources = m.findall(cp + 'resources/' + cp + 'resource')
r = resources[0]
print(len(resources), items[0].get('identifierref') == r.get('identifier'), r.get('type'), r.get(adlcp + 'scormtype'), r.get('href'))
listed = [f.get('href') for f in r.findall(cp + 'file')]
print(r.get('href') in listed, [f for f in listed if f not in names], [n for n in names if n not in listed + ['imsmanifest.xml']])
open('page-in-package.html', 'wb').write(z.read(r.get('href')))
)";

// What the platform's look at Zip prints; empty when there is no python.
std::string PackageAsRead(const TemporaryFolder& Folder, const std::string& Zip)
{
    if (!std::filesystem::exists("/usr/bin/python3"))
        return {};
    std::filesystem::copy_file(Zip, "read.zip");
    Folder.WriteFile("read.py", ReadPackage);
    return CommandOutput("/usr/bin/python3 read.py 2>&1");
}

TEST(ScormCommand, WritesAPackageAPlatformTakesTitledWithTheQuizFilesNameEscaped)
{
    TemporaryFolder folder;
    // Every character XML gives a meaning, and Cyrillic.
    const std::string name = "Урок 5 & <повтор> \"'";
    folder.WriteFile(name + ".txt", SampleSource());
    const QuizpackResult scorm = RunQuizpack({ "scorm", name + ".txt" });
    ASSERT_EQ(scorm.ExitCode, 0) << scorm.Err;
    EXPECT_EQ(scorm.Err, "");
    EXPECT_EQ(scorm.Out,
        name
            + ".zip written, a package of a quiz of 8 questions for a learning platform (SCORM "
              "1.2)\n");
    const std::string read = PackageAsRead(folder, name + ".zip");
    if (read.empty())
        GTEST_SKIP() << "no /usr/bin/python3";
    const std::string fingerprint
        = QuizFingerprint(ReadWholeFile(std::filesystem::path(EXAMPLES_DIR) / "test"));
    EXPECT_EQ(read,
        "None\n"
        "['imsmanifest.xml', 'quiz.html']\n"
        "True quiz-"
            + fingerprint
            + "\n"
              "ADL SCORM 1.2\n"
              "1 True 1\n"
            + name + "\n" + name
            + "\n"
              "1 True webcontent sco quiz.html\n"
              "True [] []\n");
    // The page in the package is the page web writes of the same quiz.
    const QuizpackResult web = RunQuizpack({ "web", name + ".txt", "-o", "web.html" });
    ASSERT_EQ(web.ExitCode, 0) << web.Err;
    EXPECT_EQ(ReadWholeFile("page-in-package.html"), ReadWholeFile("web.html"));
}

// Bytes of a name that are no UTF-8, and a control character XML cannot hold even escaped, still
// make a manifest that parses.
TEST(ScormCommand, ANameThatIsNoTextStillMakesAWellFormedManifest)
{
    TemporaryFolder folder;
    folder.WriteFile("quiz\xff\x01.txt", SampleSource());
    const QuizpackResult scorm = RunQuizpack({ "scorm", "quiz\xff\x01.txt", "-o", "quiz.zip" });
    ASSERT_EQ(scorm.ExitCode, 0) << scorm.Err;
    const std::string read = PackageAsRead(folder, "quiz.zip");
    if (read.empty())
        GTEST_SKIP() << "no /usr/bin/python3";
    EXPECT_NE(read.find("\nquiz\xEF\xBF\xBD\xEF\xBF\xBD\nquiz\xEF\xBF\xBD\xEF\xBF\xBD\n"),
        std::string::npos)
        << read;
}

TEST(ScormCommand, RefusesWhatPackRefusesUnlessForcedAndNamesAPackageItReplaces)
{
    TemporaryFolder folder;
    std::vector<std::string> lines = SplitLines(SampleSource());
    // Question 2 loses its "+": the program would score it against question 1's mark.
    lines[8][0] = '-';
    folder.WriteFile("quiz.txt", JoinLines(lines));
    folder.WriteFile("quiz.zip", "last week's package");
    const QuizpackResult refused = RunQuizpack({ "scorm", "quiz.txt" });
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Out, "");
    EXPECT_NE(refused.Err.find("quiz.txt is not packed: 1 problem above"), std::string::npos)
        << refused.Err;
    EXPECT_EQ(ReadWholeFile("quiz.zip"), "last week's package");
    const QuizpackResult forced = RunQuizpack({ "scorm", "--force", "quiz.txt" });
    EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
    EXPECT_EQ(forced.Out,
        "quiz.zip written, a package of a quiz of 8 questions for a learning platform (SCORM 1.2); "
        "it replaces the file that was there\n");
    EXPECT_TRUE(ReadWholeFile("quiz.zip").starts_with("PK\x03\x04"));
}
#else
TEST(ScormCommand, WithoutTheBrowserProgramSaysSoAndWritesNothing)
{
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", SampleSource());
    const QuizpackResult scorm = RunQuizpack({ "scorm", "quiz.txt" });
    EXPECT_EQ(scorm.ExitCode, 1);
    EXPECT_EQ(scorm.Err,
        "quizpack: this quizpack was built without the browser program, so it makes no pages; "
        "nothing was written\n");
    EXPECT_FALSE(std::filesystem::exists("quiz.zip"));
}
#endif

}
