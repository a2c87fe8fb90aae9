/*
 * Runs the program around its forms: the constructor derives the title and publishes the object
 * through the global pointer, AddForm takes each new form over and loads it, and Run shows the
 * main form and stays in the backend's event loop until FormClosed sees that form close. Errors
 * reported by forms go through the replaceable ErrorReport under the same title.
 */
#include "TApplication.h"

#include "FormsBackend.h"

#include <algorithm>

TApplication* Application = nullptr;

namespace {
// The length of the UTF-8 sequence that starts with Byte (1 for a stray continuation byte).
size_t SequenceLength(unsigned char Byte)
{
    if (Byte >= 0xF0)
        return 4;
    if (Byte >= 0xE0)
        return 3;
    if (Byte >= 0xC0)
        return 2;
    return 1;
}
}

std::string ApplicationTitleFromPath(
    const std::string& ProgramPath, const std::function<std::string(const std::string&)>& LowerCase)
{
    const size_t slash = ProgramPath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? ProgramPath : ProgramPath.substr(slash + 1);
    const size_t stop = name.find('.');
    if (stop != std::string::npos)
        name.resize(stop);
    if (name.empty())
        return name;
    // The first character may take several bytes, so it is split off whole: "/bin/PROJECT.v2.exe"
    // is cut to "PROJECT" and becomes "Project", while a first byte of 0xD0 keeps two bytes
    // unchanged. The min guards against a sequence cut short.
    const size_t first = std::min(SequenceLength(static_cast<unsigned char>(name[0])), name.size());
    if (first == name.size())
        return name;
    return name.substr(0, first) + LowerCase(name.substr(first));
}

TApplication::TApplication()
    : ErrorReport([](const std::string& Title, const ProgramText& Message) {
        FormsBackend().ShowErrorBox(Title, Message);
    })
    , m_Title(ApplicationTitleFromPath(FormsBackend().ProgramFilePath(),
          [](const std::string& Text) { return FormsBackend().LowerCase(Text); }))
{
    Application = this;
    // The icon resource every program of this toolkit carries under this name.
    FormsBackend().SetApplicationIcon("MAINICON");
}

TApplication::~TApplication()
{
    // Forms are destroyed while the global pointer is still set, so their destructors can still
    // reach the application.
    m_Forms.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() { }

void TApplication::AddForm(TForm& Form)
{
    m_Forms.emplace_back(&Form);
    // The sink is set before the form loads, so errors from its OnCreate already have somewhere to
    // go.
    Form.SetErrorSink(this);
    if (m_MainForm == nullptr) {
        m_MainForm = &Form;
        // The text a taskbar or window list shows for the program; the caption stays the form's.
        Form.FormPeer().SetIconText(m_Title);
    }
    Form.CreateFromDescription();
}

void TApplication::ShowMainForm()
{
    if (m_MainForm != nullptr)
        m_MainForm->Show();
}

int TApplication::Run()
{
    if (m_MainForm == nullptr)
        return 0;
    ShowMainForm();
    return FormsBackend().RunEventLoop();
}

void TApplication::FormClosed(TForm& Form)
{
    if (&Form == m_MainForm)
        FormsBackend().QuitEventLoop();
}

void TApplication::ReportError(const ProgramText& Message) { ErrorReport(m_Title, Message); }
