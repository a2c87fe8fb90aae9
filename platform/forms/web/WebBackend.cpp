#include "WebBackend.h"

#include "EventDispatch.h"
#include "TForm.h"
#include "WebFormPeer.h"
#include "WebPage.h"

#include <algorithm>
#include <climits>

std::string WebFormsBackend::LowerCase(const std::string& Text) { return WebPage::LowerCase(Text); }

void WebFormsBackend::ShowErrorBox(const std::string& Title, const ProgramText& Message)
{
    // The window shows what it holds under the box, and nothing newer until it is closed.
    PaintIfNeeded();
    m_BoxOpen = true;
    WebPage::ErrorBox(Title, Utf8FromProgramText(Message));
}

void WebFormsBackend::BoxesClosed()
{
    m_BoxOpen = false;
    PaintIfNeeded();
}

int WebFormsBackend::RunEventLoop()
{
    m_Quit = false;
    m_Running = true;
    WebPage::StartEventLoop();
    EndLoopIfQuit();
    PaintIfNeeded();
    return 0;
}

// Each call from the page reports what escapes the program's code as the application's loop does,
// to the sink of the form the page shows.
void WebFormsBackend::HandleEvent(const WebPage::Event& Event)
{
    if (!m_Running)
        return;
    IErrorSink* sink = m_Forms.empty() ? nullptr : m_Forms.front()->Form().ErrorSink();
    DispatchEvent(sink, [this, &Event] { Deliver(Event); });
    EndLoopIfQuit();
    PaintIfNeeded();
}

void WebFormsBackend::Deliver(const WebPage::Event& Event)
{
    switch (Event.Kind) {
    case WebPage::Event::Pointer:
        m_Forms.front()->Pointer(Event);
        break;
    case WebPage::Event::Key:
        m_Forms.front()->Key(Event);
        break;
    case WebPage::Event::Timer:
        m_Timers.Fired(static_cast<uint32_t>(Event.A));
        break;
    case WebPage::Event::Close:
        m_Forms.front()->CloseRequested();
        break;
    case WebPage::Event::Accessible:
        m_Forms.front()->Accessible(Event);
        break;
    case WebPage::Event::Exposed:
        RepaintSoon();
        break;
    default:
        break;
    }
}

// The loop ends as the desktop's returns: the program's objects go once the event is handled.
void WebFormsBackend::EndLoopIfQuit()
{
    if (!m_Running || (!m_Quit && !m_Forms.empty()))
        return;
    m_Running = false;
    WebPage::StopEventLoop();
    m_Program.reset();
}

void WebFormsBackend::PaintIfNeeded()
{
    if (m_BoxOpen)
        return;
    for (WebFormPeer* form : m_Forms)
        form->ShowAccessible();
    if (!m_Repaint)
        return;
    m_Repaint = false;
    for (const WebFormPeer* form : m_Forms)
        form->Paint();
}

void WebFormsBackend::FormMade(WebFormPeer& Form) { m_Forms.push_back(&Form); }

void WebFormsBackend::FormGone(WebFormPeer& Form)
{
    m_Forms.erase(std::remove(m_Forms.begin(), m_Forms.end(), &Form), m_Forms.end());
}

void WebFormsBackend::PageAlarms::SetAlarm(uint32_t Id, int64_t Milliseconds)
{
    WebPage::StartTimer(
        static_cast<int>(Id), static_cast<int>(std::clamp<int64_t>(Milliseconds, 0, INT_MAX)));
}

void WebFormsBackend::PageAlarms::ClearAlarm(uint32_t Id)
{
    WebPage::StopTimer(static_cast<int>(Id));
}

WebFormsBackend& WebBackend() { return static_cast<WebFormsBackend&>(FormsBackend()); }
