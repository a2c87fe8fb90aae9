// quizedit: the teachers' quiz editor on the Qt backend.
#include "EditorProgram.h"
#include "GettextCatalogue.h"
#include "ProgramEntry.h"

int main(int argc, char* argv[])
{
    StartGettext();
    return StartToolkit(argc, argv, [argc, argv] { return EditorProgram(argc, argv); });
}
