#include "TApplication.h"

#include "EventDispatch.h"
#include "Exception.h"
#include "Graphics.h"
#include "TextCodec.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <new>

TApplication* Application = nullptr;

// Plain ASCII other than "I" (which Turkish and Azeri lower to a dotless i) is lowered alike in
// every locale, so the locale's case rules are only started for any other name.
QString LowerCase(const QString& Text)
{
    const bool plain = std::all_of(Text.begin(), Text.end(), [](QChar Character) {
        return Character.unicode() < 0x80 && Character != QLatin1Char('I');
    });
    if (!plain)
        return QLocale::system().toLower(Text);
    QString lower = Text;
    for (QChar& character : lower) {
        if (character >= QLatin1Char('A') && character <= QLatin1Char('Z'))
            character = QChar(character.unicode() + ('a' - 'A'));
    }
    return lower;
}

QString ApplicationTitleFromPath(const QString& ProgramPath)
{
    QString name = ProgramPath.mid(std::max(ProgramPath.lastIndexOf(QLatin1Char('/')),
                                       ProgramPath.lastIndexOf(QLatin1Char('\\')))
        + 1);
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    if (name.size() > 1)
        name = name.left(1) + LowerCase(name.mid(1));
    return name;
}

std::string WithFullStop(std::string Message)
{
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
        Message += '.';
    return Message;
}

void ShowErrorBox(const QString& Title, const QString& Message)
{
    QMessageBox box(QMessageBox::Critical, Title, Message, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

TApplication::TApplication()
    : ErrorReport(ShowErrorBox)
    , m_Title(ApplicationTitleFromPath(QCoreApplication::applicationFilePath()))
    , m_Icon(ReadIcon(QStringLiteral(":/MainIcon.ico")))
{
    Application = this;
    QApplication::setWindowIcon(m_Icon);
}

TApplication::~TApplication()
{
    m_Forms.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() { }

void TApplication::AddForm(TForm& Form)
{
    m_Forms.emplace_back(&Form);
    if (m_MainForm == nullptr) {
        m_MainForm = &Form;
        // The text a taskbar or window list shows for the program; the caption stays the form's.
        Form.setWindowIconText(m_Title);
    }
    DispatchEvent([&Form] { Form.LoadDescription(Form.StoredDescription()); });
    Form.DoCreate();
}

int TApplication::Run()
{
    if (m_MainForm == nullptr)
        return 0;
    m_MainForm->show();
    // With no window manager nothing activates the window, and an inactive one takes no keys.
    m_MainForm->activateWindow();
    return QApplication::exec();
}

void TApplication::ShowException(const std::exception& Error)
{
    std::string message;
    if (const auto* own = dynamic_cast<const Exception*>(&Error))
        message = own->Message();
    else if (dynamic_cast<const std::bad_alloc*>(&Error))
        message = "Out of memory";
    else
        message = Error.what();
    ErrorReport(m_Title, DecodeAnsi(WithFullStop(message)));
}

void DispatchEvent(const std::function<void()>& Callback)
{
    try {
        Callback();
    } catch (const std::exception& error) {
        if (Application != nullptr)
            Application->ShowException(error);
        else
            std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        if (Application != nullptr)
            Application->ShowException(Exception("Unknown exception"));
    }
}
