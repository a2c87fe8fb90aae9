/*
 * Shows the results of a folder as lists and a summary line, and keeps them in step with the
 * files. A timer tick calls Refresh, which looks at the folder and goes on to Read only when
 * something changed or the last reading failed; Read fills m_Results, and ShowResults puts it into
 * the controls. Export writes the same m_Results, so the file matches the last successful reading.
 * MakeControls has to run before any of this, since reading and reporting both use the controls.
 */
#include "ResultsForm.h"

#include "EventDispatch.h"
#include "FolderFiles.h"
#include "QuizConstants.h"
#include "ResultsCommand.h"
#include "ResultsFolder.h"
#include "ResultsReport.h"
#include "ResultsSheet.h"
#include "ToolError.h"
#include "Translate.h"

#include <algorithm>

namespace {
namespace Layout {
    constexpr int Gap = 8;
    constexpr int Width = 1000;
    constexpr TRect AllAttempts { Gap, Gap, 300, 24 };
    constexpr TRect Export { Width - Gap - 140, Gap - 2, 140, 28 };
    constexpr TRect Students { Gap, 40, Width - 2 * Gap, 236 };
    constexpr TRect Summary { Gap, Students.Top + Students.Height + 6, Students.Width, 36 };
    constexpr TRect Questions { Gap, Summary.Top + Summary.Height + 4, Students.Width, 188 };
    constexpr TRect FiguresNote { Gap, Questions.Top + Questions.Height + 4, Students.Width, 18 };
    constexpr TRect SetApart { Gap, FiguresNote.Top + FiguresNote.Height + 6, Students.Width, 104 };
    // The boxes are stacked, each placed from the one above: Summary starts at 40 + 236 + 6 = 282,
    // Questions at 322, FiguresNote at 514 and SetApart at 538, which makes the height 538 + 104 +
    // 8 = 650. A changed height moves everything below it and the window's edge.
    constexpr int Height = SetApart.Top + SetApart.Height + Gap;
    // The students' columns: name, attempt, start, computer, right, grade, then one per question.
    constexpr int StudentWidths[] = { 190, 66, 120, 90, 50, 76 };
    // The six widths above add up to 592, so eight answer columns of 40 bring the table to 912,
    // within the list's 984.
    constexpr int AnswerWidth = 40;
    constexpr int QuestionWidths[] = { 70, 60, 70, 110, 80, 80, 80, 80, 80, 130, 110 };
}

// Takes the headings from the sheet's first row, so Sheet must have one. The first Given columns
// get their own width and the others get Rest: with the six student widths, the column at index 6
// is the first to be 40 wide.
std::vector<TListColumn> ColumnsOf(
    const ResultsSheet& Sheet, const int* Widths, size_t Given, int Rest)
{
    std::vector<TListColumn> columns;
    for (size_t i = 0; i < Sheet.Rows.front().size(); ++i)
        columns.push_back({ Sheet.Rows.front()[i].Text, i < Given ? Widths[i] : Rest });
    return columns;
}

// Starts at row 1 because row 0 holds the headings, which ColumnsOf has already used.
std::vector<std::vector<std::string>> CellsOf(const ResultsSheet& Sheet)
{
    std::vector<std::vector<std::string>> rows;
    for (size_t row = 1; row < Sheet.Rows.size(); ++row) {
        std::vector<std::string> cells;
        for (const SheetCell& cell : Sheet.Rows[row])
            cells.push_back(SheetCellText(cell));
        rows.push_back(std::move(cells));
    }
    return rows;
}

}

ResultsForm::ResultsForm(std::string Folder)
    : m_Folder(std::move(Folder))
    , m_Dialogs(*this)
{
}

ResultsForm::~ResultsForm() = default;

const FormDescription& ResultsForm::StoredDescription() const
{
    // Built once, on the first call, and shared by every ResultsForm, so nothing that depends on
    // one folder may go in here; FormCreate sets the caption for that reason.
    static const FormDescription description = [] {
        FormDescription form;
        form.Name = "ResultsForm";
        form.Left = 80;
        form.Top = 60;
        form.ClientWidth = Layout::Width;
        form.ClientHeight = Layout::Height;
        form.BorderStyle = bsSingle;
        form.BorderIcons = biSystemMenu | biMinimize;
        // The name is looked up through NotifyHandler and has to match the string compared there.
        form.OnCreate = "FormCreate";
        return form;
    }();
    return description;
}

TNotifyEvent ResultsForm::NotifyHandler(const std::string& Name)
{
    if (Name == "FormCreate")
        return [this](TObject*) { FormCreate(); };
    return TForm::NotifyHandler(Name);
}

void ResultsForm::FormCreate()
{
    SetCaption(Tr("Results: {1}", m_Folder));
    MakeControls();
    // Through the one dispatch, as every event: what goes wrong is reported, never thrown into
    // the event loop.
    m_Timer = FormsBackend().CreateTimer([this] {
        DispatchEvent(*this, [this] { Refresh(); });
        ScheduleRefresh();
    });
    // The first reading is made at once, so the window does not stay empty until the first tick.
    Refresh();
    ScheduleRefresh();
}

void ResultsForm::MakeControls()
{
    const auto place = [this](TControl& Control, const TRect& Box) {
        SetParent(Control, *this);
        Control.SetBounds(Box.Left, Box.Top, Box.Width, Box.Height);
    };
    AllAttempts = new TCheckBox(this);
    place(*AllAttempts, Layout::AllAttempts);
    AllAttempts->SetCaption(Tr("All attempts"));
    // Calls Read and not Refresh: the files are the same after a click, so Refresh would return
    // before the other choice of attempts was applied.
    AllAttempts->OnClick = [this](TObject*) { Read(); };
    ExportButton = new TButton(this);
    place(*ExportButton, Layout::Export);
    ExportButton->SetCaption(Tr("Export…"));
    ExportButton->OnClick = [this](TObject*) { Export(); };

    Students = new TListView(this);
    place(*Students, Layout::Students);
    // The sheet of empty results is made for its heading row alone; ShowResults later replaces the
    // rows and leaves these columns.
    Students->SetColumns(ColumnsOf(StudentsSheet({}), Layout::StudentWidths,
        std::size(Layout::StudentWidths), Layout::AnswerWidth));
    Summary = new TLabel(this);
    QuestionFigures = new TListView(this);
    place(*QuestionFigures, Layout::Questions);
    QuestionFigures->SetColumns(ColumnsOf(
        QuestionsSheet({}), Layout::QuestionWidths, std::size(Layout::QuestionWidths), 80));
    FiguresNote = new TLabel(this);
    for (TLabel* label : { Summary, FiguresNote }) {
        SetParent(*label, *this);
        label->SetAutoSize(false);
        label->SetWordWrap(true);
        // Otherwise an "&" in a folder's path would be taken as the mark of an access key and not
        // shown.
        label->SetShowAccelChar(false);
    }
    Summary->SetBounds(
        Layout::Summary.Left, Layout::Summary.Top, Layout::Summary.Width, Layout::Summary.Height);
    FiguresNote->SetBounds(Layout::FiguresNote.Left, Layout::FiguresNote.Top,
        Layout::FiguresNote.Width, Layout::FiguresNote.Height);
    // Labels show the program's 8-bit text; a character it lacks shows as "?".
    std::string note
        = TrN("Discrimination: the correlation of a question with the rest of the quiz, "
              "shown from {1} student on.\n",
            "Discrimination: the correlation of a question with the rest of the quiz, shown "
            "from {1} students on.\n",
            DiscriminationClassSize, DiscriminationClassSize);
    // Takes off the line break the message ends with. A translation has to end with it too, or it
    // loses its last character here.
    note.pop_back();
    FiguresNote->SetCaption(ProgramTextFromUtf8(note));
    SetApart = new TListView(this);
    place(*SetApart, Layout::SetApart);
    // The two columns take 420 + 560 = 980 of the list's 984.
    SetApart->SetColumns({ { Tr("Set apart"), 420 }, { Tr("Why"), Layout::SetApart.Width - 424 } });
}

void ResultsForm::ScheduleRefresh()
{
    if (m_Timer)
        m_Timer->Start(RefreshMilliseconds);
}

void ResultsForm::CloseRequested()
{
    // Stopped before the window closes, so that no later tick reads the folder for it.
    if (m_Timer)
        m_Timer->Stop();
    Close();
}

void ResultsForm::Refresh()
{
    try {
        std::vector<std::pair<std::string, uint64_t>> seen = LookAtResultsFolder(m_Folder);
        if (m_EverRead && seen == m_Seen)
            return;
        // Kept from the look made before the reading. A file that arrives while Read runs is
        // missing from this list, so the next look differs and reads again.
        m_Seen = std::move(seen);
        Read();
    } catch (const FileFailure& failure) {
        // Makes the next successful look read again even if the files are the same as before,
        // which also replaces the message shown here.
        m_EverRead = false;
        ShowSummary(Tr("{1}: {2}", m_Folder, failure.what()));
    }
}

void ResultsForm::Read()
{
    try {
        // m_Results is assigned only after the reading and the aggregation have both succeeded, so
        // after a failure the tables and Export still have the earlier results.
        m_Results = AggregateAttempts(ReadResultsFolder(m_Folder), std::nullopt,
            AllAttempts->Checked() ? AttemptsShown::All : AttemptsShown::FirstOfEach);
        m_EverRead = true;
        ShowResults();
    } catch (const ToolError& error) {
        m_EverRead = false;
        ShowSummary(error.what());
    }
}

void ResultsForm::ShowResults()
{
    Students->SetRows(CellsOf(StudentsSheet(m_Results)));
    QuestionFigures->SetRows(CellsOf(QuestionsSheet(m_Results)));
    std::vector<std::vector<std::string>> apart;
    for (const SetApartFile& file : m_Results.SetApart)
        apart.push_back({ file.Name, SetApartText(file) });
    SetApart->SetRows(apart);
    // No problem to report: ShowSummary then builds its line from m_Results.
    ShowSummary({});
}

// The summary line, or Problem in its place when the folder could not be read.
void ResultsForm::ShowSummary(const std::string& Problem)
{
    std::string text;
    if (!Problem.empty()) {
        text = Problem;
    } else if (m_Results.Rows.empty()) {
        text = Tr("No attempt in the folder yet.");
    } else {
        // Grades is indexed in the order Excellent, Good, Poor.
        text = Tr("Mean {1} right, median {2}; {3}: {4}, {5}: {6}, {7}: {8}\n",
            DecimalText(m_Results.Mean, 1), DecimalText(m_Results.Median, 1),
            GradeText(ResultGrade::Excellent), m_Results.Grades[0], GradeText(ResultGrade::Good),
            m_Results.Grades[1], GradeText(ResultGrade::Poor), m_Results.Grades[2]);
        text.pop_back();
        text.append("; ").append(Tr("* the right answer\n"));
        text.pop_back();
        // Goes on a second line of the label. The count is given twice: once to choose the
        // singular or plural, once to fill {1}.
        if (m_Results.LaterAttempts > 0)
            text.append("\n").append(
                TrN("{1} later attempt is not in the table: \"All attempts\" shows it.",
                    "{1} later attempts are not in the table: \"All attempts\" shows them.",
                    m_Results.LaterAttempts, m_Results.LaterAttempts));
    }
    Summary->SetCaption(ProgramTextFromUtf8(text));
}

void ResultsForm::Export()
{
    TFileDialog dialog;
    dialog.What = TFileDialog::Kind::Save;
    dialog.Title = Tr("Export the results");
    dialog.Filters = { Tr("Spreadsheet text (*.csv)"), Tr("Workbook (*.xlsx)") };
    m_Dialogs.AskFileName(dialog, [this](const std::string& Path) {
        // No file was chosen, so nothing is written and nothing is said.
        if (Path.empty())
            return;
        try {
            // Only the path is passed on, not the filter chosen in the dialog. The table is
            // written as m_Results stands when the answer comes.
            WriteResultsExport(Path, m_Results);
            m_Dialogs.Tell(Tr("The results are exported to {1}.", Path));
        } catch (const ToolError& error) {
            m_Dialogs.TellError(error.what());
        }
    });
}
