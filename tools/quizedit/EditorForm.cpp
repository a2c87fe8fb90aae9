#include "EditorForm.h"

#include "DocumentFiles.h"
#include "DocumentFit.h"
#include "EditorLayout.h"
#include "EditorMenu.h"
#include "FileContents.h"
#include "FormsBackend.h"
#include "QuestionList.h"
#include "QuizConstants.h"
#include "RecoveryCopyKeeper.h"
#include "TMainMenu.h"
#include "Translate.h"

#include <algorithm>
#include <utility>

EditorForm::EditorForm(EditorServices Services)
    : m_Recovery(KeeperAt(m_Document, Services.RecoveryPath))
    , m_Dialogs(*this)
    , m_Commands(m_Document, m_Dialogs, *m_Recovery, std::move(Services),
          { [this] { ShowDocument(); }, [this] { UpdateTitle(); }, [this] { Close(); },
              [this](const std::string& Folder) { ShowResults(Folder); } })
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

void EditorForm::ShowResults(const std::string& Folder)
{
    m_Results.reset();
    m_Results = std::make_unique<ResultsForm>(Folder);
    m_Results->SetErrorSink(ErrorSink());
    m_Results->CreateFromDescription();
    m_Results->Show();
}

void EditorForm::FormCreate()
{
    MakeControls();
    ShowDocument();
}

void EditorForm::MakeControls()
{
    SetMenu(MakeEditorMenu(m_Commands, [this](int Step) {
        ShowQuestion((m_Current - 1 + Step + QuestionsPerQuiz) % QuestionsPerQuiz + 1);
    }));
    using namespace EditorLayout;
    const auto place = [this](TControl& Control, const TRect& Box) {
        SetParent(Control, *this);
        Control.SetBounds(Box.Left, Box.Top, Box.Width, Box.Height);
    };
    Questions = new TListBox(this);
    place(*Questions, EditorLayout::Questions);
    Questions->OnClick = [this](TObject*) { ShowQuestion(Questions->ItemIndex() + 1); };
    Questions->SetAccessibleName(Tr("Questions"));

    QuestionLabel = MakeLabel(Tr("Question"), EditorLayout::QuestionLabel);
    QuestionText = new TMemo(this);
    place(*QuestionText, EditorLayout::QuestionText);
    QuestionText->SetAccessibleLabelledBy(QuestionLabel);
    AnswersLabel = MakeLabel(Tr("Answers"), EditorLayout::AnswersLabel);
    CorrectLabel = MakeLabel(Tr("Correct answer"), EditorLayout::CorrectLabel());
    QuestionText->OnChange = [this](TObject*) {
        if (m_Document.SetQuestionText(m_Current, QuestionText->Text()))
            DocumentChanged();
    };
    for (int answer = 1; answer <= AnswersPerQuestion; ++answer) {
        TRadioButton* mark = Marks[static_cast<size_t>(answer - 1)] = new TRadioButton(this);
        place(*mark, MarkBox(answer));
        mark->SetAccessibleName(Tr("Correct answer {1}", answer));
        mark->OnClick = [this, answer](TObject*) {
            if (m_Document.SetMarked(m_Current, answer))
                DocumentChanged();
        };
        TEdit* edit = Answers[static_cast<size_t>(answer - 1)] = new TEdit(this);
        place(*edit, AnswerBox(answer));
        edit->SetAccessibleName(Tr("Answer {1}", answer));
        edit->OnChange = [this, answer, edit](TObject*) {
            if (m_Document.SetAnswer(m_Current, answer, edit->Text()))
                DocumentChanged();
        };
    }
    PackButton = MakeButton(
        0, Tr("Save the test for the students"), [this] { m_Commands.SaveForStudents(); });
    TryButton = MakeButton(1, Tr("Try it"), [this] { m_Commands.Try(); });

    ProblemsLabel = MakeLabel(Tr("Remarks"), EditorLayout::ProblemsLabel);
    ProblemList = new TListBox(this);
    place(*ProblemList, EditorLayout::Problems);
    ProblemList->SetAccessibleLabelledBy(ProblemsLabel);
    ProblemList->OnClick = [this](TObject*) { GoToProblem(ProblemList->ItemIndex()); };
    m_PreviewPane = std::make_unique<PreviewPane>(*this, EditorLayout::Preview, MarkMargin);
    Preview = &m_PreviewPane->Control();
    // A picture of the student's window, which a screen reader names by the question it shows.
    Preview->SetAccessibleRole(AccessibleRole::Image);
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
                                "its real size of {2} × {3}.",
        percent, StudentWidth, StudentHeight);
    // Labels show the program's 8-bit text; a character it lacks shows as "?".
    ScaleNote->SetCaption(ProgramTextFromUtf8(note));
    SetClientSize(Preview->Left() + MarkMargin + width + Gap, EditorLayout::ClientHeight);
}

TLabel* EditorForm::MakeLabel(const std::string& Caption, const TRect& Box)
{
    auto* label = new TLabel(this);
    SetParent(*label, *this);
    label->SetAutoSize(false);
    label->SetBounds(Box.Left, Box.Top, Box.Width, Box.Height);
    label->SetCaption(ProgramTextFromUtf8(Caption));
    return label;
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
    UpdateTitle();
    UpdateProblems();
    UpdatePreview();
    m_Recovery->Changed();
}

void EditorForm::UpdateTitle()
{
    const std::string name
        = m_Document.File().empty() ? Tr("new quiz") : FileNameOf(m_Document.File());
    // The asterisk before the name is the desktop's own mark of unsaved changes.
    SetCaption(Tr("Quiz editor — {1}", (m_Document.IsDirty() ? "*" : "") + name));
}

void EditorForm::UpdatePreview()
{
    Preview->SetAccessibleName(m_Document.Question(m_Current).Text);
    if (m_LivePreview)
        m_PreviewPane->Show(PackedQuizBytes(m_Document), m_Current);
}

void EditorForm::UpdateProblems()
{
    m_Problems = FindProblems(m_Document, FormsBackend().TextMeasurer());
    std::vector<std::string> lines;
    for (const DocumentProblem& problem : m_Problems)
        lines.push_back(problem.Message);
    ProblemList->SetItems(lines);
    Questions->SetItems(QuestionListLines(m_Document.Quiz(), m_Problems));
    Questions->SetItemIndex(m_Current - 1);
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

void EditorForm::CloseRequested() { m_Commands.Quit(); }
