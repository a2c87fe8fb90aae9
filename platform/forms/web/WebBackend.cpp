#include "WebBackend.h"

#include "EventDispatch.h"
#include "PictureDecoder.h"
#include "TForm.h"
#include "WebBitmap.h"
#include "WebFormPeer.h"
#include "WebPage.h"
#include "WebPeers.h"
#include "WebResources.h"

#include <algorithm>
#include <climits>

namespace {
class WebTimer final : public ITimer {
public:
    explicit WebTimer(std::function<void()> OnTimeout)
        : m_OnTimeout(std::move(OnTimeout))
    {
    }
    ~WebTimer() override { Stop(); }
    WebTimer(const WebTimer&) = delete;
    WebTimer& operator=(const WebTimer&) = delete;

    void Start(int64_t Milliseconds) override
    {
        m_Id = WebBackend().StartTimer(m_Id, Milliseconds, &m_OnTimeout);
    }
    void Stop() override
    {
        if (m_Id != 0)
            WebBackend().StopTimer(m_Id);
        m_Id = 0;
    }

private:
    std::function<void()> m_OnTimeout;
    int m_Id = 0;
};
}

std::unique_ptr<IFormPeer> WebFormsBackend::CreateFormPeer(TForm& Form)
{
    return std::make_unique<WebFormPeer>(Form);
}

std::unique_ptr<IControlPeer> WebFormsBackend::CreateLabelPeer(TLabel& Label)
{
    return std::make_unique<WebLabelPeer>(Label);
}

std::unique_ptr<IControlPeer> WebFormsBackend::CreateImagePeer(TImage& Image)
{
    return std::make_unique<WebImagePeer>(Image);
}

std::unique_ptr<IWindowPeer> WebFormsBackend::CreateBitBtnPeer(TBitBtn& Button)
{
    return std::make_unique<WebBitBtnPeer>(Button);
}

std::unique_ptr<ITimer> WebFormsBackend::CreateTimer(std::function<void()> OnTimeout)
{
    return std::make_unique<WebTimer>(std::move(OnTimeout));
}

bool WebFormsBackend::HasResource(const std::string& Name)
{
    return !WebResourceBytes(Name).empty();
}

std::shared_ptr<const IBitmap> WebFormsBackend::LoadBitmap(const std::string& Name)
{
    std::optional<DecodedPicture> picture = DecodeOwnPicture(WebResourceBytes(Name));
    if (!picture)
        return nullptr;
    const int id = WebPage::AddPicture(picture->Pixels.data(), picture->Width, picture->Height);
    return std::make_shared<WebBitmap>(
        id, picture->Width, picture->Height, std::move(picture->Pixels));
}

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
        TimerFired(Event.A, Event.B);
        break;
    case WebPage::Event::Close:
        m_Forms.front()->CloseRequested();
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
    if (!m_Repaint || m_BoxOpen)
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

int WebFormsBackend::StartTimer(int Id, int64_t Milliseconds, std::function<void()>* OnTimeout)
{
    if (Id == 0)
        Id = m_NextTimer++;
    Timer& timer = m_Timers[Id];
    timer.OnTimeout = OnTimeout;
    timer.Generation = ++m_Generation;
    WebPage::StartTimer(
        Id, timer.Generation, static_cast<int>(std::clamp<int64_t>(Milliseconds, 0, INT_MAX)));
    return Id;
}

void WebFormsBackend::StopTimer(int Id)
{
    WebPage::StopTimer(Id);
    m_Timers.erase(Id);
}

// A timer fires once per start; one stopped or started again since is stale.
void WebFormsBackend::TimerFired(int Id, int Generation)
{
    const auto timer = m_Timers.find(Id);
    if (timer == m_Timers.end() || timer->second.Generation != Generation)
        return;
    std::function<void()>* callback = timer->second.OnTimeout;
    m_Timers.erase(timer);
    if (callback != nullptr && *callback)
        (*callback)();
}

WebFormsBackend& WebBackend() { return static_cast<WebFormsBackend&>(FormsBackend()); }
