// The extension a save dialog gives a name typed without one: the first filter line's first.
#include "FormsBackend.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    const char* Name;
    std::vector<std::string> Filters;
    const char* Extension;
};

class DefaultExtension : public testing::TestWithParam<Case> { };

TEST_P(DefaultExtension, IsTheFirstLinesFirstExtension)
{
    TFileDialog dialog;
    dialog.Filters = GetParam().Filters;
    EXPECT_EQ(dialog.DefaultExtension(), GetParam().Extension);
}

INSTANTIATE_TEST_SUITE_P(Filters, DefaultExtension,
    testing::Values(Case { "OneExtension", { "Quiz sources (*.txt)" }, "txt" },
        Case { "SeveralExtensions", { "Texts (*.txt *.text)" }, "txt" },
        Case { "SeparatedBySemicolons", { "Pages (*.html;*.htm)" }, "html" },
        Case { "OnlyTheFirstLineCounts", { "All files (*)", "PDF documents (*.pdf)" }, "" },
        Case { "CyrillicName", { "Документы PDF (*.pdf)" }, "pdf" }, Case { "NoFilters", {}, "" }),
    RowName());
}
