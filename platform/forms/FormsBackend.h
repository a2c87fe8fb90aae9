#pragma once

#include "Peers.h"
#include "TextLayout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TBitBtn;
class TForm;
class TImage;
class TLabel;

// What a window system gives the form toolkit: the peers of the controls, timers and a clock, text
// measuring, pictures by resource name, the program file's name, the error box and the event
// loop. One backend is built into the program (CMake's QUIZ_FORMS_BACKEND); its toolkit start
// installs it before any control is made.
class IFormsBackend {
public:
    virtual ~IFormsBackend() = default;

    virtual std::unique_ptr<IFormPeer> CreateFormPeer(TForm& Form) = 0;
    virtual std::unique_ptr<IControlPeer> CreateLabelPeer(TLabel& Label) = 0;
    virtual std::unique_ptr<IControlPeer> CreateImagePeer(TImage& Image) = 0;
    virtual std::unique_ptr<IControlPeer> CreateBitBtnPeer(TBitBtn& Button) = 0;

    virtual std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout) = 0;
    // A monotonic clock in milliseconds.
    virtual int64_t NowMilliseconds() = 0;
    virtual ITextMeasurer& TextMeasurer() = 0;
    virtual int ScreenPixelsPerInch() = 0;

    // Whether the program's resources hold a picture of this name (QuizResources.h).
    virtual bool HasResource(const std::string& Name) = 0;
    // The picture of that name; null when it cannot be read.
    virtual std::shared_ptr<const IBitmap> LoadBitmap(const std::string& Name) = 0;
    virtual void SetApplicationIcon(const std::string& Name) = 0;

    // The program file's full path, in UTF-8.
    virtual std::string ProgramFilePath() = 0;
    // UTF-8 text in lower case by the system's rules.
    virtual std::string LowerCase(const std::string& Text) = 0;

    // A modal box with the stop icon and one OK button. Title in UTF-8, Message in the locale's
    // 8-bit code page.
    virtual void ShowErrorBox(const std::string& Title, const std::string& Message) = 0;
    // Handles events until the last window is closed.
    virtual int RunEventLoop() = 0;
};

// The installed backend; the program stops with a message when there is none.
IFormsBackend& FormsBackend();
// Installs Backend (null removes it); the caller keeps it alive while it is installed.
void InstallFormsBackend(IFormsBackend* Backend);
