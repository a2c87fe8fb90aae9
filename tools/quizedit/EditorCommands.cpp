/*
 * Carries out the editor's commands: new, open, save, pack for students, export, try, quit and
 * recovery. A command that must ask something puts its remaining steps into a callback, so each
 * flow reads as a chain of questions, and an answer that cancels simply ends the chain.
 * AfterAskingToSave guards the commands that drop the current document, and AfterConfirming those
 * that export a quiz with problems. File and folder questions pass through one AskFileName, which
 * remembers the last folder for the next dialog. A ToolError is caught inside the step that can
 * raise it and shown in the error box.
 */
#include "EditorCommands.h"

#include "DocumentFiles.h"
#include "FileContents.h"
#include "PreviewExport.h"
#include "PreviewQuiz.h"
#include "QuizPageWriter.h"
#include "QuotedText.h"
#include "ScormCommand.h"
#include "SourceLayout.h"
#include "StudentScreens.h"
#include "StudentsSettings.h"
#include "ToolError.h"
#include "Translate.h"
#include "WebCommand.h"

#include <utility>

namespace {
std::string Joined(const std::vector<DocumentProblem>& Problems)
{
    std::string text;
    // Each entry begins with a line break, which is why the question in AfterConfirming puts {1}
    // straight after its colon.
    for (const DocumentProblem& problem : Problems)
        text += "\n- " + problem.Message;
    return text;
}
}

EditorCommands::EditorCommands(QuizDocument& Document, IEditorDialogs& Dialogs,
    RecoveryKeeper& Recovery, EditorServices Services, WindowCalls Window)
    : m_Document(Document)
    , m_Dialogs(Dialogs)
    , m_Recovery(Recovery)
    , m_Services(std::move(Services))
    , m_Window(std::move(Window))
{
}

void EditorCommands::Replace(QuizDocument Document)
{
    m_Document = std::move(Document);
    m_Window.ShowDocument();
}

// Runs Then at once for an unchanged document, after a successful save on Yes, and without saving
// on No. Any other answer drops Then, so the command that asked does nothing.
void EditorCommands::AfterAskingToSave(std::function<void()> Then)
{
    if (!m_Document.IsDirty()) {
        Then();
        return;
    }
    m_Dialogs.Ask(Tr("The quiz has changes that are not saved. Save them?"),
        [this, Then = std::move(Then)](TQuestionAnswer Answer) {
            if (Answer == TQuestionAnswer::Yes)
                Save([Then](bool Saved) {
                    // A save that failed or was cancelled arrives here as false, and the unsaved
                    // document stays open.
                    if (Saved)
                        Then();
                });
            else if (Answer == TQuestionAnswer::No)
                Then();
        });
}

void EditorCommands::New()
{
    AfterAskingToSave([this] {
        // By now the changes are saved or the user has given them up, so there is nothing left to
        // recover.
        m_Recovery.Discard();
        Replace(QuizDocument());
    });
}

void EditorCommands::Open()
{
    AfterAskingToSave([this] {
        TFileDialog dialog;
        dialog.What = TFileDialog::Kind::Open;
        dialog.Title = Tr("Open a quiz");
        AskFileName(dialog, [this](const std::string& Path) {
            // An empty path means the dialog was cancelled.
            if (!Path.empty())
                OpenFile(Path);
        });
    });
}

// Replaces the document without asking about unsaved changes; Open asks before it calls this.
void EditorCommands::OpenFile(const std::string& Path)
{
    try {
        // Opening comes before Replace, so a file that cannot be read leaves the current document
        // in place.
        OpenedDocument opened = OpenQuizDocument(Path);
        Replace(std::move(opened.Document));
        // What only the file held (a missing marker, a line too many) is told once, here.
        std::string told = opened.Note ? *opened.Note : std::string();
        for (const QuizProblem& problem : opened.FileProblems) {
            if (!told.empty())
                told += '\n';
            told += ToolError::Format(Path, problem.Line, problem.Column, problem.Message);
        }
        if (!told.empty())
            m_Dialogs.Tell(told);
    } catch (const ToolError& error) {
        m_Dialogs.TellError(error.what());
    }
}

// Saves to the document's own file, or to one the user picks when it needs a name. Done, which may
// be empty, is told true only when the file was written; a cancelled dialog, a failed write and a
// refused change to UTF-8 all give false.
void EditorCommands::Save(std::function<void(bool Saved)> Done)
{
    const auto saveTo = [this, Done](const std::string& Path) {
        const auto done = [Done](bool Saved) {
            if (Done)
                Done(Saved);
        };
        const std::optional<SaveOutcome> outcome
            = Path.empty() ? std::nullopt : SaveTo(Path, false);
        // An empty outcome, from a cancelled dialog or an error already shown, also differs from
        // NotInWindows1251 and so ends here as false.
        if (outcome != SaveOutcome::NotInWindows1251) {
            done(outcome == SaveOutcome::Saved);
            return;
        }
        // A colleague's older tools may read only Windows-1251: the teacher decides.
        m_Dialogs.Ask(
            Tr("{1} is written in Windows-1251, which has no place for {2}. Save it as "
               "UTF-8? Programs that read only Windows-1251 will not read it then.",
                FileNameOf(Path), Quoted(FirstCharacterOutsideWindows1251(m_Document.Quiz()))),
            [this, Path, done](TQuestionAnswer Answer) {
                // The second attempt runs only on Yes, and its own failure still counts as not
                // saved.
                done(Answer == TQuestionAnswer::Yes && SaveTo(Path, true) == SaveOutcome::Saved);
            });
    };
    if (!m_Document.NeedsFileName()) {
        saveTo(m_Document.File());
        return;
    }
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Save;
    dialog.Title = Tr("Save the quiz");
    dialog.Filters = { Tr("Quiz sources (*.txt)") };
    AskFileName(dialog, saveTo);
}

// Turns a ToolError into an empty result once the user has seen it, so callers need not report it
// again.
std::optional<SaveOutcome> EditorCommands::SaveTo(const std::string& Path, bool Utf8Allowed)
{
    try {
        const SaveOutcome outcome = SaveQuizDocument(m_Document, Path, Utf8Allowed);
        if (outcome == SaveOutcome::Saved) {
            // Only a finished save discards the recovery data; after a failure or a refusal it is
            // still needed.
            m_Recovery.Discard();
            m_Window.ShowTitle();
        }
        return outcome;
    } catch (const ToolError& error) {
        m_Dialogs.TellError(error.what());
        return std::nullopt;
    }
}

// Asks for the folder, then about collecting results, and only then packs. The first attempt is
// unconfirmed; if problems refuse it, the user sees them and a Yes packs again with Confirmed set.
void EditorCommands::SaveForStudents()
{
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Folder;
    dialog.Title = Tr("The folder for the students' test");
    AskFileName(dialog, [this](const std::string& Folder) {
        if (Folder.empty())
            return;
        AskForResultsFolder([this, Folder](const std::optional<std::string>& Results) {
            // Captures its values by copy, because the confirming callback may run after this
            // function has returned.
            const auto pack = [this, Folder, Results](bool Confirmed) {
                try {
                    // Made before the packing, so an error raised here leaves no test written.
                    const StudentsSettings settings(Results);
                    const StudentsQuiz students = PackForStudents(m_Document, Folder, Confirmed);
                    if (students.Written) {
                        const std::string told
                            = Tr("The test for the students is saved as {1}.", students.File);
                        // The test stays written when its settings file is not: both are told,
                        // in the error box.
                        std::string beside;
                        try {
                            beside = settings.WriteBeside(Folder);
                        } catch (const ToolError& error) {
                            m_Dialogs.TellError(told + "\n" + error.what());
                            return students;
                        }
                        m_Dialogs.Tell(beside.empty() ? told : told + "\n" + beside);
                    }
                    return students;
                } catch (const ToolError& error) {
                    m_Dialogs.TellError(error.what());
                    return StudentsQuiz {};
                }
            };
            const StudentsQuiz first = pack(false);
            // After an error pack returns an empty StudentsQuiz, with nothing in Refusing, so the
            // question is asked only for a real refusal and not on top of an error.
            if (!first.Written && !first.Refusing.empty())
                AfterConfirming(first.Refusing, [pack] { pack(true); });
        });
    });
}

// Then gets no folder when the answer is No, meaning pack without collecting results. Closing the
// question, or cancelling the folder dialog after Yes, never calls Then, which stops the whole
// packing.
void EditorCommands::AskForResultsFolder(
    std::function<void(const std::optional<std::string>& Folder)> Then)
{
    m_Dialogs.Ask(Tr("Collect the students' results?\n\nEach student's name and answers are "
                     "then written into a folder you choose next."),
        [this, Then = std::move(Then)](TQuestionAnswer Answer) {
            if (Answer == TQuestionAnswer::No) {
                Then(std::nullopt);
                return;
            }
            if (Answer != TQuestionAnswer::Yes)
                return;
            TFileDialog dialog;
            dialog.What = TFileDialog::Kind::Folder;
            dialog.Title = Tr("The folder of the students' results");
            AskFileName(dialog, [Then](const std::string& Folder) {
                if (!Folder.empty())
                    Then(Folder);
            });
        });
}

void EditorCommands::Results()
{
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Folder;
    dialog.Title = Tr("The folder of the students' results");
    AskFileName(dialog, [this](const std::string& Folder) {
        // ShowResults is optional, and calling an empty std::function would throw.
        if (!Folder.empty() && m_Window.ShowResults)
            m_Window.ShowResults(Folder);
    });
}

// With no problems Then runs at once; otherwise only a Yes runs it.
void EditorCommands::AfterConfirming(
    const std::vector<DocumentProblem>& Refusing, std::function<void()> Then)
{
    if (Refusing.empty()) {
        Then();
        return;
    }
    m_Dialogs.Ask(
        Tr("The test has problems that change the scores or break it:{1}\n\nSave it anyway?",
            Joined(Refusing)),
        [Then = std::move(Then)](TQuestionAnswer Answer) {
            if (Answer == TQuestionAnswer::Yes)
                Then();
        });
}

// A quiz without a file gets a made-up path in the last folder used, so that exports can derive a
// name from it as from a real one.
std::string EditorCommands::QuizFileOrName() const
{
    return m_Document.File().empty() ? InFolder(m_LastFolder, Tr("new quiz")) : m_Document.File();
}

std::string EditorCommands::QuizFolder() const
{
    return m_Document.File().empty() ? m_LastFolder : FolderOfFile(m_Document.File());
}

// Passes every answer on to Chosen, the empty path of a cancelled dialog too, so each callback has
// to check for it.
void EditorCommands::AskFileName(
    TFileDialog Dialog, std::function<void(const std::string& Path)> Chosen)
{
    // A start the caller has set is kept, as the browser and platform exports set a whole
    // suggested file name.
    if (Dialog.Start.empty())
        Dialog.Start = QuizFolder();
    const bool folder = Dialog.What == TFileDialog::Kind::Folder;
    m_Dialogs.AskFileName(
        Dialog, [this, folder, Chosen = std::move(Chosen)](const std::string& Path) {
            // A cancelled dialog leaves the remembered folder alone. For a folder dialog the path
            // is the folder itself; for a file it is the part before the name.
            if (!Path.empty())
                m_LastFolder = folder ? Path : FolderOfFile(Path);
            Chosen(Path);
        });
}

void EditorCommands::ExportPreview()
{
    AfterConfirming(RefusingProblems(m_Document), [this] {
        // Taken before the dialog, because AskFileName changes m_LastFolder, and the path of a
        // quiz without a file depends on it.
        const std::string quiz = QuizFileOrName();
        AskFileName(PreviewExportDialog(quiz), [this, quiz](const std::string& Chosen) {
            if (Chosen.empty())
                return;
            try {
                // The screens come from the packed bytes of the quiz as it stands, so unsaved
                // changes show in the preview. They are taken before anything is written.
                const WindowScreens screens = TakeStudentScreens(PackedQuizBytes(m_Document));
                m_Dialogs.Tell(WritePreviewExport(Chosen, quiz, screens, PreviewQuizName(quiz)));
            } catch (const ToolError& error) {
                m_Dialogs.TellError(error.what());
            }
        });
    });
}

void EditorCommands::SaveForBrowser()
{
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Save;
    dialog.Title = Tr("Save for the browser");
    dialog.Start = DefaultWebOutput(QuizFileOrName());
    dialog.Filters = { Tr("Web pages (*.html)") };
    // The callback writes the file and returns the text to show; SaveCarryingThePage does the
    // asking and reports the errors.
    SaveCarryingThePage(dialog, [this](const std::string& Path) {
        WriteQuizPage(m_Document, m_Services.BrowserProgram, Path);
        return Tr("The page for the browser is saved as {1}.", Path);
    });
}

void EditorCommands::SaveForPlatform()
{
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Save;
    dialog.Title = Tr("Save for a learning platform");
    dialog.Start = DefaultScormOutput(QuizFileOrName());
    dialog.Filters = { Tr("SCORM packages (*.zip)") };
    SaveCarryingThePage(dialog, [this](const std::string& Path) {
        // The platform lists the quiz by its file's name, a new one by the package's.
        const std::string title
            = FileNameOf(WithoutExtension(m_Document.File().empty() ? Path : m_Document.File()));
        WriteQuizPackage(m_Document, m_Services.BrowserProgram, Path, title);
        return Tr("The package for the learning platform is saved as {1}.", Path);
    });
}

// Shared course of both browser exports: confirm the problems, ask for the path, then call Write.
// Its returned text is shown only when it raised no ToolError.
void EditorCommands::SaveCarryingThePage(
    const TFileDialog& Dialog, std::function<std::string(const std::string& Path)> Write)
{
    // Checked before any question, so the user does not choose a file for an export that cannot be
    // made.
    if (m_Services.BrowserProgram.empty()) {
        m_Dialogs.TellError(Tr("This editor was built without the browser program, so it makes no "
                               "pages for a browser; nothing was written."));
        return;
    }
    // Dialog and Write are copied or moved into the callback, since the caller's own may be gone
    // when the answer comes.
    AfterConfirming(RefusingProblems(m_Document), [this, Dialog, Write = std::move(Write)] {
        AskFileName(Dialog, [this, Write](const std::string& Path) {
            if (Path.empty())
                return;
            try {
                m_Dialogs.Tell(Write(Path));
            } catch (const ToolError& error) {
                m_Dialogs.TellError(error.what());
            }
        });
    });
}

// Runs the quiz as it stands, without saving it or asking about its problems.
void EditorCommands::Try()
{
    try {
        m_Services.TryQuiz(PackedQuizBytes(m_Document));
    } catch (const ToolError& error) {
        m_Dialogs.TellError(error.what());
    }
}

void EditorCommands::Quit()
{
    AfterAskingToSave([this] {
        // Discarded before the window closes, so that the next start does not offer changes the
        // user has saved or given up.
        m_Recovery.Discard();
        m_Window.Close();
    });
}

// Yes restores the changes and No discards them; any other answer leaves the recovery data where
// it is.
void EditorCommands::OfferRecovery()
{
    const auto offer = m_Recovery.Offer();
    if (!offer)
        return;
    const std::string name = offer->File.empty() ? Tr("new quiz") : FileNameOf(offer->File);
    m_Dialogs.Ask(Tr("The editor ended before the changes to {1} were saved. Restore them?", name),
        [this](TQuestionAnswer Answer) {
            if (Answer == TQuestionAnswer::Yes) {
                try {
                    // Restore is evaluated before Replace begins, so if it raises, the current
                    // document stays.
                    Replace(m_Recovery.Restore());
                } catch (const ToolError& error) {
                    m_Dialogs.TellError(error.what());
                }
            } else if (Answer == TQuestionAnswer::No) {
                m_Recovery.Discard();
            }
        });
}
