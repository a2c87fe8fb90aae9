#include "QtBackend.h"

#include "QtBitBtnPeer.h"
#include "QtButtonPeer.h"
#include "QtEditPeer.h"
#include "QtFormPicturePeer.h"
#include "QtGraphics.h"
#include "QtImagePeer.h"
#include "QtLabelPeer.h"
#include "QtListBoxPeer.h"
#include "QtMainMenuPeer.h"
#include "QtResourcePaths.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <chrono>
#include <cmath>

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

void UseClassicLook() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows"))); }

QtFormsBackend::QtFormsBackend() { QGuiApplication::setQuitOnLastWindowClosed(false); }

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

std::unique_ptr<IEditPeer> QtFormsBackend::CreateEditPeer(TCustomEdit& Edit)
{
    return MakeQtEditPeer(Edit);
}

std::unique_ptr<ICaptionPeer> QtFormsBackend::CreateButtonPeer(TButton& Button)
{
    return std::make_unique<QtButtonPeer>(Button);
}

std::unique_ptr<ICheckPeer> QtFormsBackend::CreateRadioButtonPeer(TRadioButton& Button)
{
    return std::make_unique<QtRadioButtonPeer>(Button);
}

std::unique_ptr<IListPeer> QtFormsBackend::CreateListBoxPeer(TListBox& List)
{
    return std::make_unique<QtListBoxPeer>(List);
}

std::unique_ptr<IWindowPeer> QtFormsBackend::CreateFormPicturePeer(TFormPicture& Picture)
{
    return std::make_unique<QtFormPicturePeer>(Picture);
}

std::unique_ptr<IMenuPeer> QtFormsBackend::CreateMainMenuPeer(TMainMenu& Menu)
{
    return std::make_unique<QtMainMenuPeer>(Menu);
}

std::unique_ptr<ITimer> QtFormsBackend::CreateTimer(std::function<void()> OnTimeout)
{
    return std::make_unique<QtTimer>(std::move(OnTimeout));
}

TSize QtFormsBackend::ScreenWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QRect area = screen->availableGeometry();
    return { area.width(), area.height() };
}

int QtFormsBackend::ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 96;
    return static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
}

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

std::string QtFormsBackend::ProgramFilePath()
{
    return Utf8Of(QCoreApplication::applicationFilePath());
}

std::string QtFormsBackend::LowerCase(const std::string& Text)
{
    return Utf8Of(::LowerCase(FromUtf8(Text)));
}

void QtFormsBackend::ShowErrorBox(const std::string& Title, const ProgramText& Message)
{
    QMessageBox box(QMessageBox::Critical, FromUtf8(Title), DecodeText(Message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

int QtFormsBackend::RunEventLoop() { return QApplication::exec(); }

void QtFormsBackend::QuitEventLoop() { QCoreApplication::exit(0); }
