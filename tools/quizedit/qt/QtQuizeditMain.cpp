// quizedit: the teachers' quiz editor on the Qt backend.
#include "EditorProgram.h"
#include "GettextCatalogue.h"
#include "ProgramEntry.h"
#include "QtOwnTexts.h"

#include <QLocale>

int main(int argc, char* argv[])
{
    StartGettext();
    return StartToolkitWithControls(argc, argv, [argc, argv] {
        TranslateQtTexts(QLocale());
        return EditorProgram(argc, argv);
    });
}
