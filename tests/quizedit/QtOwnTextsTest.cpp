// Qt's own buttons in the editor's boxes speak the teacher's language, from Qt's translations.
#include "QtOwnTexts.h"

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {
struct Case {
    const char* Name;
    const char* Locale;
    const char* Yes;
    const char* No;
    const char* Cancel;
};

class QtOwnTextsTest : public testing::TestWithParam<Case> {
protected:
    void TearDown() override { TranslateQtTexts(QLocale::c()); }
};

// The button's text as a person reads it, without its mnemonic mark.
QString ShownText(const QMessageBox& Box, QMessageBox::StandardButton Which)
{
    return Box.button(Which)->text().remove('&');
}

TEST_P(QtOwnTextsTest, TheQuestionBoxButtonsAreInTheUsersLanguage)
{
    TranslateQtTexts(QLocale(GetParam().Locale));
    QMessageBox box(
        QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(ShownText(box, QMessageBox::Yes).toStdString(), GetParam().Yes);
    EXPECT_EQ(ShownText(box, QMessageBox::No).toStdString(), GetParam().No);
    EXPECT_EQ(ShownText(box, QMessageBox::Cancel).toStdString(), GetParam().Cancel);
}

INSTANTIATE_TEST_SUITE_P(Languages, QtOwnTextsTest,
    testing::Values(Case { "Russian", "ru_RU", "Да", "Нет", "Отмена" },
        Case { "English", "en_US", "Yes", "No", "Cancel" },
        Case { "NoQtTranslation", "xx_XX", "Yes", "No", "Cancel" }),
    [](const testing::TestParamInfo<Case>& Info) { return Info.param.Name; });
}
