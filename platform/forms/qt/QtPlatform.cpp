// Every seam the Qt backend fills, in one place: the backend object and its start, the peers each
// control gets, the timers, the text measurer, the resources. The error box and the event loop
// are QtBackend.cpp's; the native controls and the system's dialogs are QtControlsBackend's, a
// library of their own.
#include "FirstFrameProbe.h"
#include "FontMapper.h"
#include "ProgramEntry.h"
#include "QtBackend.h"
#include "QtBitBtnPeer.h"
#include "QtFormPeer.h"
#include "QtGraphics.h"
#include "QtImagePeer.h"
#include "QtLabelPeer.h"
#include "QtResourcePaths.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <chrono>

// The start of the toolkit (ProgramEntry.h), for the programs that show forms, labels, pictures
// and bit buttons only.
int StartToolkit(int argc, char* argv[], const std::function<int()>& Body)
{
    return RunQtToolkit(
        argc, argv, [] { return std::make_unique<QtFormsBackend>(); }, Body);
}

int RunQtToolkit(int argc, char* argv[], std::unique_ptr<QtFormsBackend> (*MakeBackend)(),
    const std::function<int()>& Body)
{
    // Window and strips keep their pixel sizes on any screen; fonts in points follow its dpi.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The font set-up overlaps the connection to the window system; Qt uses no font before.
    FontMapperSetUp fontSetUp;
    // The program takes no arguments: Qt gets only the program's name, so that options such as
    // -reverse or -qwindowgeometry cannot change the window.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication qtApplication(qtArgc, argv);
    fontSetUp.Join();
    UseClassicLook();
    FirstFrameProbe::InstallIfRequested();
    const std::unique_ptr<QtFormsBackend> backend = MakeBackend();
    InstallFormsBackend(backend.get());
    const int result = Body();
    InstallFormsBackend(nullptr);
    return result;
}

// The peers (Peers.h).
std::unique_ptr<IFormPeer> QtFormsBackend::CreateFormPeer(TForm& Form)
{
    return std::make_unique<QtFormPeer>(Form);
}

std::unique_ptr<IControlPeer> QtFormsBackend::CreateLabelPeer(TLabel& Label)
{
    return std::make_unique<QtLabelPeer>(Label);
}

std::unique_ptr<IControlPeer> QtFormsBackend::CreateImagePeer(TImage& Image)
{
    return std::make_unique<QtImagePeer>(Image);
}

std::unique_ptr<IWindowPeer> QtFormsBackend::CreateBitBtnPeer(TBitBtn& Button)
{
    return std::make_unique<QtBitBtnPeer>(Button);
}

// The timers: Qt's own, single-shot.
namespace {
class QtTimer final : public ITimer {
public:
    explicit QtTimer(std::function<void()> OnTimeout)
    {
        m_Timer.setSingleShot(true);
        QObject::connect(&m_Timer, &QTimer::timeout, std::move(OnTimeout));
    }
    void Start(int64_t Milliseconds) override
    {
        m_Timer.start(std::chrono::milliseconds(Milliseconds));
    }
    void Stop() override { m_Timer.stop(); }

private:
    QTimer m_Timer;
};
}

std::unique_ptr<ITimer> QtFormsBackend::CreateTimer(std::function<void()> OnTimeout)
{
    return std::make_unique<QtTimer>(std::move(OnTimeout));
}

// Qt's font metrics for the faces fontconfig matches (QtText.cpp).
ITextMeasurer& QtFormsBackend::TextMeasurer() { return m_Measurer; }

// The names of QuizResources.h as Qt's embedded files (resources/qt), read by the toolkit's own
// decoder where it can (QtGraphics.cpp).
bool QtFormsBackend::HasResource(const std::string& Name)
{
    const char* path = QtResourcePath(Name);
    return path != nullptr && QFile::exists(QString::fromLatin1(path));
}

std::shared_ptr<const IBitmap> QtFormsBackend::LoadBitmap(const std::string& Name)
{
    const char* path = QtResourcePath(Name);
    if (path == nullptr)
        return nullptr;
    QImage image = ReadPicture(QString::fromLatin1(path));
    if (image.isNull())
        return nullptr;
    return std::make_shared<QtBitmap>(std::move(image));
}

void QtFormsBackend::SetApplicationIcon(const std::string& Name)
{
    if (const char* path = QtResourcePath(Name))
        QApplication::setWindowIcon(ReadIcon(QString::fromLatin1(path)));
}
