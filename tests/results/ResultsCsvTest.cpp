/*
 * Checks how ResultsCsv writes a sheet: first the guard that keeps a cell from being taken for a
 * formula, then the exact bytes of a small sheet. Outside Windows, the whole fixture class is also
 * written and read back by Python's csv module, so that a reader independent of the writer
 * confirms the quoting and the encoding.
 */
#include "ResultsCsv.h"

#include "CommandOutput.h"
#include "ResultsClassFixture.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {
struct Case {
    const char* Name;
    std::string Text;
    std::string Shown;
};

class NeutralisedCellTest : public testing::TestWithParam<Case> { };

TEST_P(NeutralisedCellTest, NoCellStartsAFormula)
{
    EXPECT_EQ(NeutralisedCellText(GetParam().Text), GetParam().Shown);
}

// Only the first character matters, so "a=b" stays as it is. A lone "-" stays too, since it stands
// for no answer chosen, while "-1+2" gets the apostrophe.
INSTANTIATE_TEST_SUITE_P(Cells, NeutralisedCellTest,
    testing::Values(Case { "Equals", "=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")" },
        Case { "Plus", "+1", "'+1" }, Case { "Minus", "-1+2", "'-1+2" },
        Case { "At", "@SUM(A1)", "'@SUM(A1)" }, Case { "Tab", "\t=1", "'\t=1" },
        Case { "CarriageReturn", "\r=1", "'\r=1" }, Case { "Name", "Иванов", "Иванов" },
        Case { "NoneChosen", "-", "-" }, Case { "EqualsInside", "a=b", "a=b" }),
    [](const testing::TestParamInfo<Case>& Info) { return Info.param.Name; });

// A cell is a text or a number: the second row holds Text and then 2.5, which shows how each kind
// is written.
ResultsSheet OneRow(const std::string& Text)
{
    return { "s",
        { { { "A", std::nullopt }, { "B", std::nullopt } },
            { { Text, std::nullopt }, { {}, 2.5 } } } };
}

TEST(ResultsCsvTest, StartsWithAByteOrderMarkAndQuotesAsRfc4180)
{
    const std::string csv = ResultsCsv(OneRow("a \"b\", c\nd"));
    // The inner quotes are doubled and the line feed inside the cell stays a bare \n, while rows
    // end in \r\n. The number 2.5 gets two decimals.
    EXPECT_EQ(csv,
        "\xEF\xBB\xBF"
        "A,B\r\n\"a \"\"b\"\", c\nd\",2.50\r\n");
}

#ifndef _WIN32
// The CSV of the fixture class as python's csv module reads it back: the cells, one per line,
// rows ended by an empty line.
std::string ReadByPython(const std::string& Csv)
{
    const std::filesystem::path python = "/usr/bin/python3";
    if (!std::filesystem::exists(python))
        return {};
    TemporaryFolder folder;
    folder.WriteFile("class.csv", Csv);
    // The script names class.csv without a path, so it must run with the folder as working
    // directory. The utf-8-sig encoding drops the byte order mark, and newline='' leaves line
    // breaks to the csv module.
    const std::string command = python.string()
        + " -c \"import csv,sys\n"
          "for row in csv.reader(open('class.csv', encoding='utf-8-sig', newline='')):\n"
          "    print('|'.join(row))\"";
    return CommandOutput(command.c_str());
}

TEST(ResultsCsvTest, PythonsCsvReaderGetsTheCellsBackAndTheFormulaAsText)
{
    std::vector<ResultsFile> files;
    for (const auto& [name, bytes] : ResultsClassFixture::Files(std::string(64, 'a')))
        files.push_back({ name, ReadAttemptJson(bytes), std::nullopt, false });
    const ClassResults results
        = AggregateAttempts(files, std::string(64, 'a'), AttemptsShown::FirstOfEach);
    const std::string read = ReadByPython(ResultsCsv(StudentsSheet(results)));
    if (read.empty())
        GTEST_SKIP() << "no /usr/bin/python3";
    EXPECT_EQ(read.substr(0, read.find('\n')),
        "Student|Attempt|Started|Computer|Right|Grade|Q1|Q2|Q3|Q4|Q5|Q6|Q7|Q8");
    // Student 7 has questions 1 to 7 right, each shown as 2 with a star, and chose 4 in question
    // 8.
    EXPECT_NE(
        read.find(
            "\n'=HYPERLINK(\"x\")|1|2027-01-04 09:07|PC7|7|excellent|2*|2*|2*|2*|2*|2*|2*|4\n"),
        std::string::npos)
        << read;
    EXPECT_NE(
        read.find("\nИванов 00|1|2027-01-04 09:00|PC0|0|poor|3|3|3|3|3|3|3|3\n"), std::string::npos)
        << read;
}
#endif
}
