// quizpack speaks the user's language: the usual mistakes of a teacher, each with its exact
// English and Russian message, from the same run of check under C.UTF-8 and ru_RU.UTF-8 (made by
// the build into a private LOCPATH); pack's own lines and --help likewise; every translation
// keeps the places of its English text; and the catalogue read without gettext, as a build
// that carries it inside gives it, says what the .po file says.

#include "MoCatalogue.h"
#include "QuizpackMistakeCases.h"
#include "QuizpackRun.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>

namespace {

enum class Language { English, Russian };

void SpeakRussian()
{
    ::setenv("LOCPATH", TEST_LOCPATH, 1);
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
}

QuizpackResult RunIn(Language In, const std::vector<std::string>& Arguments)
{
    if (In == Language::English)
        return RunQuizpack(Arguments);
    return RunQuizpack(Arguments, SpeakRussian);
}

using QuizpackMistakes::MistakeCase;

class Mistakes : public ::testing::TestWithParam<MistakeCase> { };

TEST_P(Mistakes, AreToldInEnglishAndInRussian)
{
    const MistakeCase& row = GetParam();
    std::vector<std::string> lines = SplitLines(SampleSource());
    row.Change(lines);
    TemporaryFolder folder;
    folder.WriteFile("quiz.txt", JoinLines(lines));
    const std::string where = std::string("quiz.txt:") + row.Where + ": ";
    for (const auto& [language, message] :
        { std::pair(Language::English, row.English), std::pair(Language::Russian, row.Russian) }) {
        const QuizpackResult check = RunIn(language, { "check", "quiz.txt" });
        EXPECT_EQ(check.ExitCode, 1);
        EXPECT_EQ(check.Out, where + message + "\n");
        EXPECT_EQ(check.Err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sample, Mistakes, ::testing::ValuesIn(QuizpackMistakes::MistakeCases()), RowName());

// What pack says for itself, in both languages: the refusal, a new file, a replaced one.
TEST(PackMessages, RefusalAndSuccessLinesInBothLanguages)
{
    for (const Language language : { Language::English, Language::Russian }) {
        const bool english = language == Language::English;
        TemporaryFolder folder;
        std::vector<std::string> lines = SplitLines(SampleSource());
        lines[2] = "-56";
        folder.WriteFile("quiz.txt", JoinLines(lines));
        const QuizpackResult refused = RunIn(language, { "pack", "quiz.txt" });
        EXPECT_EQ(refused.ExitCode, 1);
        EXPECT_TRUE(refused.Err.ends_with(english
                ? "quizpack: quiz.txt is not packed: 1 problem above changes the scores or breaks "
                  "the file; mend it, or pack anyway with --force\n"
                : "quizpack: файл quiz.txt не упакован: 1 ошибка выше искажает оценку или портит "
                  "файл; исправьте её или упакуйте всё равно с ключом --force\n"))
            << refused.Err;

        folder.WriteFile("quiz.txt", SampleSource());
        const QuizpackResult first = RunIn(language, { "pack", "quiz.txt" });
        EXPECT_EQ(first.Out,
            english ? "test written, a quiz of 8 questions\n"
                    : "записан файл test: тест из 8 вопросов\n");
        const QuizpackResult again = RunIn(language, { "pack", "quiz.txt" });
        EXPECT_EQ(again.Out,
            english ? "test written, a quiz of 8 questions; it replaces the file that was there\n"
                    : "записан файл test: тест из 8 вопросов; прежний файл заменён\n");
        const QuizpackResult clean = RunIn(language, { "check", "quiz.txt" });
        EXPECT_EQ(clean.Out,
            english ? "quiz.txt: no problems found (plain quiz)\n"
                    : "quiz.txt: ошибок не найдено (текст теста)\n");
    }
}

TEST(PackMessages, HelpAndCommandLineErrorsInRussian)
{
    TemporaryFolder folder;
    const QuizpackResult help = RunIn(Language::Russian, { "--help" });
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Out.starts_with("Запуск:\n  quizpack pack [--from plain|aiken]")) << help.Out;
    EXPECT_NE(help.Out.find("Код завершения: 0"), std::string::npos);
    const QuizpackResult english = RunIn(Language::English, { "--help" });
    EXPECT_TRUE(english.Out.starts_with("Usage:\n"));
    // Both fit a terminal of 80 columns: characters, not bytes, counted.
    for (const std::string* text : { &help.Out, &english.Out })
        for (const std::string& line : SplitLines(*text))
            EXPECT_LE(
                std::count_if(line.begin(), line.end(),
                    [](char Byte) { return (static_cast<unsigned char>(Byte) & 0xC0) != 0x80; }),
                79)
                << line;

    const QuizpackResult unknown = RunIn(Language::Russian, { "zip", "quiz.txt" });
    EXPECT_EQ(unknown.ExitCode, 2);
    EXPECT_EQ(unknown.Err, "quizpack: неизвестная команда «zip»; см. quizpack --help\n");
    EXPECT_EQ(RunIn(Language::Russian, { "--version" }).Out, "quizpack 1.0.0\n");
}

// The places {1} to {9} of each English text, as a sorted list.
std::multiset<std::string> Places(const std::string& Text)
{
    std::multiset<std::string> places;
    for (size_t i = 0; i + 2 < Text.size(); ++i)
        if (Text[i] == '{' && Text[i + 1] >= '1' && Text[i + 1] <= '9' && Text[i + 2] == '}')
            places.insert(Text.substr(i, 3));
    return places;
}

// A catalogue entry as the .po file spells it, its strings joined and unescaped.
struct PoEntry {
    std::string Id;
    std::string IdPlural;
    std::vector<std::string> Translations;
};

std::vector<PoEntry> ReadPo(const std::string& Text)
{
    std::vector<PoEntry> entries;
    std::string* current = nullptr;
    const auto unquote = [](const std::string& Line, size_t From) {
        std::string text;
        for (size_t i = Line.find('"', From) + 1; i + 1 < Line.size(); ++i) {
            if (Line[i] == '\\') {
                const char next = Line[++i];
                text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
            } else {
                text += Line[i];
            }
        }
        return text;
    };
    for (const std::string& line : SplitLines(Text)) {
        if (line.starts_with("msgid ")) {
            entries.emplace_back();
            current = &entries.back().Id;
        } else if (line.starts_with("msgid_plural ")) {
            current = &entries.back().IdPlural;
        } else if (line.starts_with("msgstr")) {
            entries.back().Translations.emplace_back();
            current = &entries.back().Translations.back();
        } else if (line.starts_with("\"") && current != nullptr) {
            *current += unquote(line, 0);
            continue;
        } else {
            current = nullptr;
            continue;
        }
        *current += unquote(line, line.find(' '));
    }
    return entries;
}

TEST(Catalogue, EveryRussianTextKeepsThePlacesOfItsEnglishOne)
{
    const std::vector<PoEntry> entries = ReadPo(ReadWholeFile(SOURCE_DIR "/po/ru.po"));
    ASSERT_GT(entries.size(), 50u);
    for (const PoEntry& entry : entries) {
        if (entry.Id.empty())
            continue;
        for (const std::string& translation : entry.Translations) {
            EXPECT_FALSE(translation.empty()) << "untranslated: " << entry.Id;
            EXPECT_EQ(Places(translation), Places(entry.Id)) << entry.Id;
            EXPECT_EQ(translation.ends_with('\n'), entry.Id.ends_with('\n')) << entry.Id;
        }
        if (!entry.IdPlural.empty()) {
            EXPECT_EQ(entry.Translations.size(), 3u) << "Russian has three forms: " << entry.Id;
        }
    }
}

// The compiled catalogue read by MoCatalogue: every entry of po/ru.po, each plural form where
// Russian takes it.
TEST(Catalogue, ReadWithoutGettextGivesEveryTranslationOfThePoFile)
{
    EXPECT_EQ(RussianPluralForm(1), 0);
    EXPECT_EQ(RussianPluralForm(21), 0);
    EXPECT_EQ(RussianPluralForm(3), 1);
    EXPECT_EQ(RussianPluralForm(24), 1);
    for (const unsigned long count : { 0ul, 5ul, 11ul, 12ul, 14ul, 20ul, 111ul })
        EXPECT_EQ(RussianPluralForm(count), 2) << count;

    const MoCatalogue catalogue(
        ReadWholeFile(CATALOGUE_DIR "/ru/LC_MESSAGES/quizpack.mo"), RussianPluralForm);
    ASSERT_FALSE(catalogue.Empty());
    for (const PoEntry& entry : ReadPo(ReadWholeFile(SOURCE_DIR "/po/ru.po"))) {
        if (entry.Id.empty())
            continue;
        if (entry.IdPlural.empty()) {
            EXPECT_EQ(std::string(catalogue.Find(entry.Id.c_str())), entry.Translations.at(0));
            continue;
        }
        for (const unsigned long count : { 1ul, 2ul, 5ul, 21ul, 22ul, 25ul })
            EXPECT_EQ(
                std::string(catalogue.FindPlural(entry.Id.c_str(), entry.IdPlural.c_str(), count)),
                entry.Translations.at(size_t(RussianPluralForm(count))))
                << entry.Id << " for " << count;
    }
    EXPECT_STREQ(catalogue.Find("not a message"), "not a message");
    EXPECT_TRUE(MoCatalogue("not a catalogue", RussianPluralForm).Empty());
}

}
