// Every seam the web backend fills, in one place: the backend object and its start, the peers each
// control gets, the timers, the text measurer, the resources. The error box, the event loop and
// the page's calls are WebBackend.cpp's; the native controls and the system's dialogs are none of
// this backend's.
#include "PictureDecoder.h"
#include "ProgramEntry.h"
#include "WebBackend.h"
#include "WebBitmap.h"
#include "WebFormPeer.h"
#include "WebPeers.h"
#include "WebResources.h"

// The start of the toolkit (ProgramEntry.h). The backend stays installed as long as the page: the
// page calls the program after Body has returned, its event loop running on.
int StartToolkit(int, char*[], const std::function<int()>& Body)
{
    static WebFormsBackend backend;
    InstallFormsBackend(&backend);
    return Body();
}

// The peers (Peers.h).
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

// The timers: the toolkit's table over the page's setTimeout (WebBackend.cpp).
std::unique_ptr<ITimer> WebFormsBackend::CreateTimer(std::function<void()> OnTimeout)
{
    return m_Timers.CreateTimer(std::move(OnTimeout));
}

// The page's text measuring (WebText.cpp).
ITextMeasurer& WebFormsBackend::TextMeasurer() { return m_Measurer; }

// The pictures built into the program (resources/web), read by the toolkit's own decoder.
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
