#include "EditorForm.h"

#include "BrowserPage.h"
#include "DocumentFiles.h"
#include "DocumentFit.h"
#include "EditorLayout.h"
#include "FileContents.h"
#include "PreviewExport.h"
#include "PreviewQuiz.h"
#include "QuizConstants.h"
#include "RecoveryCopy.h"
#include "StudentScreens.h"
#include "TApplication.h"
#include "ToolError.h"
#include "Translate.h"
#include "WebCommand.h"

#include <algorithm>
#include <utility>

namespace {
std::string Joined(const std::vector<DocumentProblem>& Problems)
{
    std::string text;
    for (const DocumentProblem& problem : Problems)
        text += "\n- " + problem.Message;
    return text;
}
}

EditorForm::EditorForm(EditorServices Services)
    : m_Services(std::move(Services))
{
}

const FormDescription& EditorForm::StoredDescription() const
{
    static const FormDescription description = [] {
        FormDescription form;
        form.Name = "EditorForm";
        form.Left = 40;
        form.Top = 40;
        form.ClientWidth = EditorLayout::ClientWidth;
        form.ClientHeight = EditorLayout::ClientHeight;
        form.BorderStyle = bsSingle;
        form.BorderIcons = biSystemMenu | biMinimize;
        form.OnCreate = "FormCreate";
        return form;
    }();
    return description;
}

TNotifyEvent EditorForm::NotifyHandler(const std::string& Name)
{
    if (Name == "FormCreate")
        return [this](TObject*) { FormCreate(); };
    return TForm::NotifyHandler(Name);
}

void EditorForm::FormCreate()
{
    MakeControls();
    m_RecoveryTimer = FormsBackend().CreateTimer([this] { KeepRecoveryCopy(); });
    ShowDocument();
}

void EditorForm::MakeMenu()
{
    Menu = new TMainMenu(this);
    SetParent(*Menu, *this);
    Menu->SetBounds(0, 0, EditorLayout::ClientWidth, EditorLayout::Menu.Height);
    const auto command = [](std::function<void()> Command) {
        return [Command = std::move(Command)](TObject*) { Command(); };
    };
    auto file = std::make_unique<TMenuItem>(Tr("&File"));
    file->Add(std::make_unique<TMenuItem>(
        Tr("&New"), TShortCut { 'N', ssCtrl }, command([this] { NewQuiz(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("&Open…"), TShortCut { 'O', ssCtrl }, command([this] { OpenQuiz(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("&Save"), TShortCut { 'S', ssCtrl }, command([this] { SaveQuiz(); })));
    file->Add(std::make_unique<TMenuItem>(Tr("Save the test for the students"), TShortCut {},
        command([this] { SaveForStudents(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("Save for the browser…"), TShortCut {}, command([this] { SaveForBrowser(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("Export the preview…"), TShortCut {}, command([this] { ExportPreview(); })));
    file->Add(
        std::make_unique<TMenuItem>(Tr("Try it"), TShortCut {}, command([this] { TryQuiz(); })));
    file->Add(std::make_unique<TMenuItem>(
        Tr("&Quit"), TShortCut { 'Q', ssCtrl }, command([this] { CloseRequested(); })));
    Menu->Add(std::move(file));
    auto question = std::make_unique<TMenuItem>(Tr("&Question"));
    question->Add(
        std::make_unique<TMenuItem>(Tr("&Next question"), TShortCut { TShortCut::PageDown, ssCtrl },
            command([this] { ShowQuestion(m_Current % QuestionsPerQuiz + 1); })));
    question->Add(std::make_unique<TMenuItem>(
        Tr("&Previous question"), TShortCut { TShortCut::PageUp, ssCtrl }, command([this] {
            ShowQuestion((m_Current + QuestionsPerQuiz - 2) % QuestionsPerQuiz + 1);
        })));
    Menu->Add(std::move(question));
}

void EditorForm::MakeControls()
{
    MakeMenu();
    using namespace EditorLayout;
    const auto place = [this](TControl& Control, const TRect& Box) {
        SetParent(Control, *this);
        Control.SetBounds(Box.Left, Box.Top, Box.Width, Box.Height);
    };
    Questions = new TListBox(this);
    place(*Questions, EditorLayout::Questions);
    std::vector<std::string> names;
    for (int question = 1; question <= QuestionsPerQuiz; ++question)
        names.push_back(Tr("Question {1}", question));
    Questions->SetItems(names);
    Questions->OnClick = [this](TObject*) { ShowQuestion(Questions->ItemIndex() + 1); };

    QuestionText = new TMemo(this);
    place(*QuestionText, EditorLayout::QuestionText);
    QuestionText->OnChange = [this](TObject*) {
        if (m_Document.SetQuestionText(m_Current, QuestionText->Text()))
            DocumentChanged();
    };
    for (int answer = 1; answer <= AnswersPerQuestion; ++answer) {
        TRadioButton* mark = Marks[static_cast<size_t>(answer - 1)] = new TRadioButton(this);
        place(*mark, MarkBox(answer));
        mark->OnClick = [this, answer](TObject*) {
            if (m_Document.SetMarked(m_Current, answer))
                DocumentChanged();
        };
        TEdit* edit = Answers[static_cast<size_t>(answer - 1)] = new TEdit(this);
        place(*edit, AnswerBox(answer));
        edit->OnChange = [this, answer, edit](TObject*) {
            if (m_Document.SetAnswer(m_Current, answer, edit->Text()))
                DocumentChanged();
        };
    }
    PackButton = MakeButton(0, Tr("Save the test for the students"), [this] { SaveForStudents(); });
    TryButton = MakeButton(1, Tr("Try it"), [this] { TryQuiz(); });

    ProblemList = new TListBox(this);
    place(*ProblemList, EditorLayout::Problems);
    ProblemList->OnClick = [this](TObject*) { GoToProblem(ProblemList->ItemIndex()); };
    Preview = new TFormPicture(this);
    place(*Preview, EditorLayout::Preview);
    Preview->SetMarginLeft(MarkMargin);
    FitToScreen();
}

// The student's window keeps its real size unless the screen is too narrow for the editor; then
// it is scaled down, and a note under it says so.
void EditorForm::FitToScreen()
{
    using namespace EditorLayout;
    const TSize room = FormsBackend().ScreenWorkArea();
    if (room.Width <= 0 || EditorLayout::ClientWidth + FrameWidth <= room.Width)
        return;
    const int rest = EditorLayout::ClientWidth - StudentWidth;
    const int percent = std::max(LeastScale, (room.Width - FrameWidth - rest) * 100 / StudentWidth);
    const int width = StudentWidth * percent / 100;
    const int height = StudentHeight * percent / 100;
    Preview->SetScale(percent);
    Preview->SetBounds(Preview->Left(), Preview->Top(), MarkMargin + width, height);
    ScaleNote = new TLabel(this);
    SetParent(*ScaleNote, *this);
    ScaleNote->SetAutoSize(false);
    ScaleNote->SetBounds(
        Preview->Left() + MarkMargin, Preview->Top() + height + Gap, width, NoteHeight * 2);
    ScaleNote->SetWordWrap(true);
    const std::string note = Tr("The student's window is shown at {1}%: the screen has no room for "
                                "its real size of 688 × 446.",
        percent);
    // Labels show the program's 8-bit text; a character it lacks shows as "?".
    ScaleNote->SetCaption(ProgramTextFromUtf8(note));
    SetClientSize(Preview->Left() + MarkMargin + width + Gap, EditorLayout::ClientHeight);
}

TButton* EditorForm::MakeButton(
    int Index, const std::string& Caption, std::function<void()> Command)
{
    auto* button = new TButton(this);
    SetParent(*button, *this);
    const TRect box = EditorLayout::ButtonBox(Index);
    button->SetBounds(box.Left, box.Top, box.Width, box.Height);
    button->SetCaption(Caption);
    button->OnClick = [Command = std::move(Command)](TObject*) { Command(); };
    return button;
}

void EditorForm::ShowDocument()
{
    UpdateTitle();
    UpdateProblems();
    ShowQuestion(1);
}

void EditorForm::ShowQuestion(int Number)
{
    if (Number < 1 || Number > QuestionsPerQuiz)
        return;
    m_Current = Number;
    Questions->SetItemIndex(Number - 1);
    const DocumentQuestion& question = m_Document.Question(Number);
    QuestionText->SetText(question.Text);
    for (size_t i = 0; i < Answers.size(); ++i) {
        Answers[i]->SetText(question.Answers[i]);
        Marks[i]->SetChecked(question.Marked == static_cast<int>(i) + 1);
    }
    if (question.Marked == 0)
        for (TRadioButton* mark : Marks)
            mark->SetChecked(false);
    UpdatePreview();
}

void EditorForm::DocumentChanged()
{
    UpdateProblems();
    UpdatePreview();
    if (!m_Services.RecoveryPath.empty())
        m_RecoveryTimer->Start(1000);
}

void EditorForm::UpdateTitle()
{
    const std::string name
        = m_Document.File().empty() ? Tr("new quiz") : FileNameOf(m_Document.File());
    SetCaption(Tr("Quiz editor — {1}", name));
}

std::string EditorForm::PackedBytes() const { return PackedQuizBytes(m_Document); }

void EditorForm::UpdatePreview()
{
    if (!m_LivePreview)
        return;
    // The picture on show is drawn over where the student's window changed, in place: no keystroke
    // takes fresh memory or copies a picture.
    Preview->SwapPicture(m_Screen.Picture);
    m_StudentWindow.Show(PackedBytes(), m_Current, m_Screen);
    Preview->SwapPicture(m_Screen.Picture);
    if (m_Screen.RightAnswer >= 1 && m_Screen.RightAnswer <= AnswersPerQuestion)
        Preview->SetMark(AnswerLabelTop(m_Screen.RightAnswer), AnswerLabelHeight);
    else
        Preview->SetMark(0, 0);
}

void EditorForm::UpdateProblems()
{
    m_Problems = FindProblems(m_Document, FormsBackend().TextMeasurer());
    std::vector<std::string> lines;
    for (const DocumentProblem& problem : m_Problems)
        lines.push_back(problem.Message);
    ProblemList->SetItems(lines);
}

void EditorForm::GoToProblem(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(m_Problems.size()))
        return;
    const ProblemPlace place = m_Problems[static_cast<size_t>(Index)].Place;
    if (place.Question == 0)
        return;
    ShowQuestion(place.Question);
    TCustomEdit& field = place.Answer == 0 ? static_cast<TCustomEdit&>(*QuestionText)
                                           : *Answers[static_cast<size_t>(place.Answer - 1)];
    if (place.Character >= 0)
        field.Select(place.Character, 1);
    else
        field.Select(0, static_cast<int>(field.Text().size()));
}

void EditorForm::Tell(const std::string& Message)
{
    FormsBackend().ShowMessage(*this, Tr("Quiz editor"), Message, {});
}

void EditorForm::ReplaceDocument(QuizDocument Document)
{
    m_Document = std::move(Document);
    ShowDocument();
}

void EditorForm::AfterAskingToSave(std::function<void()> Then)
{
    if (!m_Document.IsDirty()) {
        Then();
        return;
    }
    FormsBackend().AskQuestion(*this, Tr("Quiz editor"),
        Tr("The quiz has changes that are not saved. Save them?"),
        [this, Then = std::move(Then)](TQuestionAnswer Answer) {
            if (Answer == TQuestionAnswer::Yes)
                SaveQuiz([Then](bool Saved) {
                    if (Saved)
                        Then();
                });
            else if (Answer == TQuestionAnswer::No)
                Then();
        });
}

void EditorForm::NewQuiz()
{
    AfterAskingToSave([this] {
        if (!m_Services.RecoveryPath.empty())
            RemoveRecoveryCopy(m_Services.RecoveryPath);
        ReplaceDocument(QuizDocument());
    });
}

void EditorForm::OpenQuiz()
{
    AfterAskingToSave([this] {
        TFileDialog dialog;
        dialog.What = TFileDialog::Kind::Open;
        dialog.Title = Tr("Open a quiz");
        FormsBackend().AskFileName(*this, dialog, [this](const std::string& Path) {
            if (!Path.empty())
                OpenFile(Path);
        });
    });
}

void EditorForm::OpenFile(const std::string& Path)
{
    try {
        OpenedDocument opened = OpenQuizDocument(Path);
        ReplaceDocument(std::move(opened.Document));
        // What only the file held (a missing marker, a line too many) is told once, here.
        std::string told = opened.Note ? *opened.Note : std::string();
        for (const QuizProblem& problem : opened.FileProblems) {
            if (!told.empty())
                told += '\n';
            told += ToolError::Format(Path, problem.Line, problem.Column, problem.Message);
        }
        if (!told.empty())
            Tell(told);
    } catch (const ToolError& error) {
        Tell(error.what());
    }
}

void EditorForm::SaveQuiz(std::function<void(bool Saved)> Done)
{
    const auto saveTo = [this, Done](const std::string& Path) {
        bool saved = false;
        if (!Path.empty()) {
            try {
                SaveQuizDocument(m_Document, Path);
                saved = true;
                if (!m_Services.RecoveryPath.empty())
                    RemoveRecoveryCopy(m_Services.RecoveryPath);
                UpdateTitle();
            } catch (const ToolError& error) {
                Tell(error.what());
            }
        }
        if (Done)
            Done(saved);
    };
    if (!m_Document.NeedsFileName()) {
        saveTo(m_Document.File());
        return;
    }
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Save;
    dialog.Title = Tr("Save the quiz");
    dialog.Filters = { Tr("Quiz sources (*.txt)") };
    FormsBackend().AskFileName(*this, dialog, saveTo);
}

void EditorForm::SaveForStudents()
{
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Folder;
    dialog.Title = Tr("The folder for the students' test");
    FormsBackend().AskFileName(*this, dialog, [this](const std::string& Folder) {
        if (Folder.empty())
            return;
        const auto pack = [this, Folder](bool Confirmed) {
            try {
                const StudentsQuiz students = PackForStudents(m_Document, Folder, Confirmed);
                if (students.Written)
                    Tell(Tr("The test for the students is saved as {1}.", students.File));
                return students;
            } catch (const ToolError& error) {
                Tell(error.what());
                return StudentsQuiz {};
            }
        };
        const StudentsQuiz first = pack(false);
        if (!first.Written && !first.Refusing.empty())
            AfterConfirming(first.Refusing, [pack] { pack(true); });
    });
}

void EditorForm::AfterConfirming(
    const std::vector<DocumentProblem>& Refusing, std::function<void()> Then)
{
    if (Refusing.empty()) {
        Then();
        return;
    }
    FormsBackend().AskQuestion(*this, Tr("Quiz editor"),
        Tr("The test has problems that change the scores or break it:{1}\n\nSave it anyway?",
            Joined(Refusing)),
        [Then = std::move(Then)](TQuestionAnswer Answer) {
            if (Answer == TQuestionAnswer::Yes)
                Then();
        });
}

std::string EditorForm::QuizFileOrName() const
{
    return m_Document.File().empty() ? Tr("new quiz") : m_Document.File();
}

void EditorForm::ExportPreview()
{
    AfterConfirming(RefusingProblems(m_Document), [this] {
        const std::string quiz = QuizFileOrName();
        FormsBackend().AskFileName(
            *this, PreviewExportDialog(quiz), [this, quiz](const std::string& Chosen) {
                if (Chosen.empty())
                    return;
                try {
                    const WindowScreens screens = TakeStudentScreens(PackedBytes());
                    Tell(WritePreviewExport(Chosen, quiz, screens, PreviewQuizName(quiz)));
                } catch (const ToolError& error) {
                    Tell(error.what());
                }
            });
    });
}

void EditorForm::SaveForBrowser()
{
    if (m_Services.BrowserProgram.empty()) {
        Tell(Tr("This editor was built without the browser program, so it makes no pages for a "
                "browser; nothing was written."));
        return;
    }
    AfterConfirming(RefusingProblems(m_Document), [this] {
        TFileDialog dialog;
        dialog.What = TFileDialog::Kind::Save;
        dialog.Title = Tr("Save for the browser");
        dialog.Start = DefaultWebOutput(QuizFileOrName());
        dialog.Filters = { Tr("Web pages (*.html)") };
        FormsBackend().AskFileName(*this, dialog, [this](const std::string& Path) {
            if (Path.empty())
                return;
            try {
                WriteBrowserPage(m_Document, m_Services.BrowserProgram, Path);
                Tell(Tr("The page for the browser is saved as {1}.", Path));
            } catch (const ToolError& error) {
                Tell(error.what());
            }
        });
    });
}

void EditorForm::TryQuiz()
{
    try {
        m_Services.TryQuiz(PackedBytes());
    } catch (const ToolError& error) {
        Tell(error.what());
    }
}

void EditorForm::KeepRecoveryCopy()
{
    if (m_Services.RecoveryPath.empty() || !m_Document.IsDirty())
        return;
    try {
        WriteRecoveryCopy(m_Document, m_Services.RecoveryPath);
    } catch (const ToolError&) {
        // The next change tries again; the editing goes on meanwhile.
    }
}

void EditorForm::OfferRecovery()
{
    if (m_Services.RecoveryPath.empty())
        return;
    const auto offer = FindRecoveryCopy(m_Services.RecoveryPath);
    if (!offer)
        return;
    const std::string name = offer->File.empty() ? Tr("new quiz") : FileNameOf(offer->File);
    FormsBackend().AskQuestion(*this, Tr("Quiz editor"),
        Tr("The editor ended before the changes to {1} were saved. Restore them?", name),
        [this](TQuestionAnswer Answer) {
            if (Answer == TQuestionAnswer::Yes) {
                try {
                    ReplaceDocument(RestoreRecoveryCopy(m_Services.RecoveryPath));
                } catch (const ToolError& error) {
                    Tell(error.what());
                }
            } else if (Answer == TQuestionAnswer::No) {
                RemoveRecoveryCopy(m_Services.RecoveryPath);
            }
        });
}

void EditorForm::CloseRequested()
{
    AfterAskingToSave([this] {
        if (!m_Services.RecoveryPath.empty())
            RemoveRecoveryCopy(m_Services.RecoveryPath);
        Close();
    });
}
