#pragma once

// The form toolkit on Qt 6 Widgets, what every program of it links.
// Implemented:
//  [x] forms: top-level widgets painted by the form's paint walk (QtFormPeer), Qt's input turned
//      into pointer reports (LeftButtonCapture), the hint, the window names X11 reads
//  [x] labels and pictures, drawn by their form (QtLabelPeer, QtImagePeer)
//  [x] bit buttons, widgets of their own (QtBitBtnPeer)
//  [x] timers (QTimer, single-shot), the clock, the event loop (QApplication::exec)
//  [x] text measuring (QtTextMeasurer, the faces fontconfig matches: FontMapper), the screen's
//      dpi and work area
//  [x] pictures and the icon from Qt's embedded resources (resources/qt), the program file's
//      name, lower case by the locale's rules
//  [x] the error box (QMessageBox, modal for the whole program)
//  [x] the digits and arrows from the form's window and its buttons (QtFormPeer, QtNativePeer)
//  [x] the accessibility model for screen readers through Qt's accessibility, AT-SPI on Linux
//      (QtFormAccessible, QtControlAccessible, QtFormPeerAccessibility.cpp); a radio button's
//      group is not told (Qt has no member-of relation), and an announcement is a name change
//      before Qt 6.8
//  [ ] native controls, the question and message boxes, the file dialogs: not here, but in
//      QtControlsBackend (platform_forms_qt_controls), which only the programs showing them link
// Every seam is filled in QtPlatform.cpp, which names the file behind each.

#include "FormsBackend.h"
#include "QtText.h"

#include <functional>
#include <memory>

// The backend object. Needs a QApplication for its whole life. Closing a window does not end
// the event loop: the application decides (QuitEventLoop).
class QtFormsBackend : public IFormsBackend {
public:
    QtFormsBackend();

    std::unique_ptr<IFormPeer> CreateFormPeer(TForm& Form) override;
    std::unique_ptr<IControlPeer> CreateLabelPeer(TLabel& Label) override;
    std::unique_ptr<IControlPeer> CreateImagePeer(TImage& Image) override;
    std::unique_ptr<IWindowPeer> CreateBitBtnPeer(TBitBtn& Button) override;
    std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout) override;
    ITextMeasurer& TextMeasurer() override;
    int ScreenPixelsPerInch() override;
    TSize ScreenWorkArea() override;
    bool HasResource(const std::string& Name) override;
    std::shared_ptr<const IBitmap> LoadBitmap(const std::string& Name) override;
    void SetApplicationIcon(const std::string& Name) override;
    std::string ProgramFilePath() override;
    std::string LowerCase(const std::string& Text) override;
    void ShowErrorBox(const std::string& Title, const ProgramText& Message) override;
    int RunEventLoop() override;
    void QuitEventLoop() override;

private:
    QtTextMeasurer m_Measurer;
    // Whether RunEventLoop is running: Qt's exit outside it would end the next modal box at once.
    bool m_Running = false;
};

// The classic unthemed look for every control (Qt's "windows" style); StartToolkit sets it.
void UseClassicLook();

// Starts Qt as the program expects it (no high-DPI scaling, no options from the command line,
// the classic look), then runs Body with the backend MakeBackend makes installed: StartToolkit's
// way, for either backend object.
int RunQtToolkit(int argc, char* argv[], std::unique_ptr<QtFormsBackend> (*MakeBackend)(),
    const std::function<int()>& Body);
