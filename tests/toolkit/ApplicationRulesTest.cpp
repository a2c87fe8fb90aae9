// The application object's own rules, on a backend with no window system: the title made from the
// program file's name, the full stop of the error report, the one dispatch point, and the main
// form's close ending the event loop.
#include "ApplicationRuleCases.h"
#include "EInOutError.h"
#include "EmptyForm.h"
#include "EventDispatch.h"
#include "FakeFormsBackend.h"
#include "RowName.h"
#include "TApplication.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

namespace {
using namespace ApplicationRules;

// Lower case for ASCII and the few Cyrillic capitals the rows use, in UTF-8.
std::string LowerCase(const std::string& Text)
{
    static const std::map<std::string, std::string> cyrillic = { { "Е", "е" }, { "С", "с" },
        { "Т", "т" }, { "Ж", "ж" }, { "И", "и" }, { "К", "к" }, { "Ё", "ё" } };
    std::string lower;
    for (size_t i = 0; i < Text.size();) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        if (byte < 0x80) {
            lower += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
            ++i;
            continue;
        }
        const std::string letter = Text.substr(i, 2);
        const auto found = cyrillic.find(letter);
        lower += found == cyrillic.end() ? letter : found->second;
        i += 2;
    }
    return lower;
}

class TitleRule : public ::testing::TestWithParam<TitleCase> { };

TEST_P(TitleRule, IsTheFileNameUpToItsFirstFullStopInLowerCaseAfterTheFirstCharacter)
{
    EXPECT_EQ(ApplicationTitleFromPath(GetParam().ProgramPath, LowerCase), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(Paths, TitleRule, ::testing::ValuesIn(TitleCases()), RowName());

class FullStopRule : public ::testing::TestWithParam<FullStopCase> { };

TEST_P(FullStopRule, IsAddedOnlyAfterACharacterAboveTheFullStop)
{
    EXPECT_EQ(WithFullStop(ProgramText(GetParam().Message)).Bytes(), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, FullStopRule, ::testing::ValuesIn(FullStopCases()), RowName());

TEST(ApplicationObject, TakesItsTitleFromTheProgramFileAndReportsUnderIt)
{
    FakeFormsBackend backend;
    backend.ProgramPath = "/opt/school/MATH.TEST";
    TApplication application;
    EXPECT_EQ(application.Title(), "Math");
    EXPECT_EQ(backend.Icon, "MAINICON");
    DispatchEvent(&application, [] { throw EInOutError(2); });
    ASSERT_EQ(backend.ErrorBoxes.size(), 1u);
    EXPECT_EQ(backend.ErrorBoxes[0].first, "Math");
    EXPECT_EQ(backend.ErrorBoxes[0].second, "File not found.");
}

TEST(ApplicationObject, EndsTheEventLoopWhenItsMainFormIsClosed)
{
    FakeFormsBackend backend;
    TApplication application;
    EmptyForm* main = nullptr;
    EmptyForm* other = nullptr;
    application.CreateForm(main);
    application.CreateForm(other);
    main->Show();
    other->Show();
    other->CloseRequested();
    EXPECT_FALSE(other->Showing());
    EXPECT_EQ(backend.QuitRequests, 0);
    main->CloseRequested();
    EXPECT_FALSE(main->Showing());
    EXPECT_EQ(backend.QuitRequests, 1);
}
}
