/*
 * Checks the workbook from the bottom up: the checksum, the zip container built on it, then the
 * finished xlsx. Outside Windows, Python's zipfile and openpyxl read the output back, and those
 * tests are skipped where there is no Python. The workbook is compared with the CSV of the same
 * sheets, so the two must change together.
 */
#include "ResultsWorkbook.h"

#include "CommandOutput.h"
#include "Crc32.h"
#include "ResultsClassFixture.h"
#include "ResultsCsv.h"
#include "TemporaryFolder.h"
#include "ZipWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {
TEST(Crc32Test, GivesTheCheckValueOfTheStandard)
{
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
    // A checksum can be carried on: the value of the first part, passed as second argument, gives
    // the same result as the whole text at once.
    EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926u);
}

#ifndef _WIN32
// What /usr/bin/python3 prints running Script in Folder; empty when there is no python.
std::string Python(const TemporaryFolder& Folder, const std::string& Script)
{
    if (!std::filesystem::exists("/usr/bin/python3"))
        return {};
    // In a file of its own the script needs no quoting for the shell.
    Folder.WriteFile("check.py", Script);
    // Errors go into the output too, so a failing script shows its message in the comparison
    // instead of looking like a missing Python.
    return CommandOutput("/usr/bin/python3 check.py 2>&1");
}

TEST(ZipWriterTest, PythonsZipfileReadsEveryFileBackWithItsCrc)
{
    TemporaryFolder folder;
    ZipWriter zip;
    zip.Add("a.txt", "hello");
    // The length is given because a string built from the literal alone would end at its first
    // zero byte.
    zip.Add("папка/б.bin", std::string("\0\xff\r\n", 4));
    zip.Add("empty", "");
    folder.WriteFile("t.zip", zip.Finish());
    const std::string read = Python(folder,
        "import zipfile\n"
        "z = zipfile.ZipFile('t.zip')\n"
        "print(z.testzip())\n"
        "for i in z.infolist(): print(i.filename, i.compress_type, repr(z.read(i)))\n");
    if (read.empty())
        GTEST_SKIP() << "no /usr/bin/python3";
    // None means testzip found no bad checksum, and the 0 after each name means the file is stored
    // uncompressed.
    EXPECT_EQ(read, "None\na.txt 0 b'hello'\nпапка/б.bin 0 b'\\x00\\xff\\r\\n'\nempty 0 b''\n");
}

TEST(ResultsWorkbookTest, OpenpyxlReadsTheSameCellsAsTheCsvWithNumbersAsNumbers)
{
    TemporaryFolder folder;
    std::vector<ResultsFile> files;
    for (const auto& [name, bytes] : ResultsClassFixture::Files(std::string(64, 'a')))
        files.push_back({ name, ReadAttemptJson(bytes), std::nullopt, false });
    const ClassResults results
        = AggregateAttempts(files, std::string(64, 'a'), AttemptsShown::FirstOfEach);
    const ResultsSheet students = StudentsSheet(results);
    const ResultsSheet questions = QuestionsSheet(results);
    folder.WriteFile("class.csv", ResultsCsv(students));
    folder.WriteFile("questions.csv", ResultsCsv(questions));
    // The script pairs sheets with CSV files by position, so students must come before questions.
    folder.WriteFile("class.xlsx", ResultsWorkbook({ students, questions }));
    // Question 1's discrimination, 0.4541, is Python's statistics.correlation of its column with
    // the rest. A CSV cell is the workbook's, but for the apostrophe that keeps a formula a text,
    // and for numbers, which the workbook holds as numbers.
    const std::string read = Python(folder,
        "import csv, openpyxl\n"
        "book = openpyxl.load_workbook('class.xlsx')\n"
        "print(book.sheetnames)\n"
        "def shown(v):\n"
        "    return '%g' % v if isinstance(v, (int, float)) else ('' if v is None else v)\n"
        "for sheet, name in zip(book.worksheets, ['class.csv', 'questions.csv']):\n"
        "    rows = list(csv.reader(open(name, encoding='utf-8-sig', newline='')))\n"
        "    cells = [[shown(v) for v in r] for r in sheet.iter_rows(values_only=True)]\n"
        "    unquoted = [[c[1:] if c[:2] in (\"'=\", \"'+\", \"'-\", \"'@\") else c for c in r] "
        "for r in rows]\n"
        "    print(len(rows), 'same' if cells == unquoted else (cells, unquoted))\n"
        "s = book.worksheets[0]\n"
        "print(repr(s['A2'].value), s['A2'].data_type, repr(s['B2'].value), repr(s['E2'].value))\n"
        "q = book.worksheets[1]\n"
        "print(repr(q['C2'].value), repr(q['D2'].value))\n");
    if (read.empty())
        GTEST_SKIP() << "no /usr/bin/python3";
    // The counts are a header and 25 students, then a header and 8 questions. The type s shows
    // that the formula is held as text. 88 is question 1's 22 of 25 in percent, and 0.45 is its
    // discrimination rounded to two decimals.
    EXPECT_EQ(read,
        "['students', 'questions']\n26 same\n9 same\n"
        "'=HYPERLINK(\"x\")' s 1 7\n88 0.45\n")
        << read;
}
#endif
}
