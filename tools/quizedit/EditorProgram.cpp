#include "EditorProgram.h"

#include "EditorForm.h"
#include "EditorSystem.h"
#include "FormsBackend.h"
#include "QuizPageSlot.h"
#include "TApplication.h"

#include <string>

int EditorProgram(int ArgumentCount, char* Arguments[])
{
    RemoveLeftTryFolders();
    TApplication application;
    EditorServices services;
    services.TryQuiz = [](const std::string& Bytes) {
        StartStudentProgram(StudentProgramBeside(FormsBackend().ProgramFilePath()), Bytes);
    };
    services.RecoveryPath = RecoveryCopyPath();
    services.BrowserProgram = BuiltQuizPage();
    EditorForm* editor = nullptr;
    application.CreateForm(editor, services);
    if (ArgumentCount > 1)
        editor->Commands().OpenFile(Arguments[1]);
    // Asked once the window shows, from the event loop.
    const auto offer = FormsBackend().CreateTimer([editor] { editor->Commands().OfferRecovery(); });
    offer->Start(0);
    return application.Run();
}
