#pragma once

// The form toolkit in a web page (Emscripten), the whole backend.
// Implemented:
//  [x] forms: one canvas each in a frame the page draws (WebFormPeer), the page's input turned
//      into pointer reports
//  [x] labels and pictures, drawn by their form; bit buttons, drawn by our own code (WebPeers.h)
//  [x] timers (TimerTable over the page's setTimeout), the clock, an event loop that returns at
//      once, the page calling the program for each event (WebPageEntries.cpp)
//  [x] text measuring (the canvas's measureText: WebTextMeasurer)
//  [x] pictures built into the program (resources/web); the icon is the page's
//  [x] the error box, a page element that cannot wait
//  [x] the accessibility model as page elements over the canvas, which is hidden from assistive
//      technology: a fieldset of radios, the button, the image, text, a live region for the
//      news (WebAccessible, AccessibleLayer.js)
//  [ ] native controls, the question and message boxes, the file dialogs: none (the page carries
//      only the student's program), so no StartToolkitWithControls either
// Every seam is filled in WebPlatform.cpp, which names the file behind each.

#include "FormsBackend.h"
#include "TimerTable.h"
#include "WebPage.h"
#include "WebText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WebFormPeer;

// The form toolkit in a web page: each form is one canvas of its client size in a frame the page
// draws, repainted whole after each call into the program that changed anything; the hint and
// the error box are page elements, timers the page's own. The event loop cannot wait in a page:
// RunEventLoop returns at once, and the page calls the program for each event from its queue
// until the application ends the loop (its main form closed). A box cannot wait either: while
// it is open the page holds back the input and the window's showing, and the canvas keeps what
// it showed, so the student sees the program go on only after OK, as on the desktop.
class WebFormsBackend final : public IFormsBackend {
public:
    std::unique_ptr<IFormPeer> CreateFormPeer(TForm& Form) override;
    std::unique_ptr<IControlPeer> CreateLabelPeer(TLabel& Label) override;
    std::unique_ptr<IControlPeer> CreateImagePeer(TImage& Image) override;
    std::unique_ptr<IWindowPeer> CreateBitBtnPeer(TBitBtn& Button) override;
    std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout) override;
    ITextMeasurer& TextMeasurer() override;
    int ScreenPixelsPerInch() override { return 96; }
    bool HasResource(const std::string& Name) override;
    std::shared_ptr<const IBitmap> LoadBitmap(const std::string& Name) override;
    void SetApplicationIcon(const std::string&) override { }
    std::string ProgramFilePath() override { return "/quiz"; }
    std::string LowerCase(const std::string& Text) override;
    void ShowErrorBox(const std::string& Title, const ProgramText& Message) override;
    int RunEventLoop() override;
    void QuitEventLoop() override { m_Quit = true; }

    // The program's objects that must live while the loop runs, since RunEventLoop returns before
    // it ends; let go when it ends.
    void KeepWhileLoopRuns(std::shared_ptr<void> Program) { m_Program = std::move(Program); }
    // From the page: one input event, and the last error box closed.
    void HandleEvent(const WebPage::Event& Event);
    void BoxesClosed();

    // From the peers: the screen must be drawn again before the next wait.
    void RepaintSoon() { m_Repaint = true; }
    void FormMade(WebFormPeer& Form);
    void FormGone(WebFormPeer& Form);

private:
    void Deliver(const WebPage::Event& Event);
    void EndLoopIfQuit();
    // Puts the elements for screen readers in step and paints what changed, unless a box is open.
    void PaintIfNeeded();

    // The page's timers, each start a number of its own: one stopped or started again since
    // finds no timer when its event comes.
    class PageAlarms final : public ITimerAlarms {
    public:
        void SetAlarm(uint32_t Id, int64_t Milliseconds) override;
        void ClearAlarm(uint32_t Id) override;
    };

    WebTextMeasurer m_Measurer;
    std::vector<WebFormPeer*> m_Forms;
    PageAlarms m_Alarms;
    TimerTable m_Timers { m_Alarms };
    bool m_Repaint = false;
    bool m_BoxOpen = false;
    bool m_Running = false;
    bool m_Quit = false;
    std::shared_ptr<void> m_Program;
};

// The installed backend.
WebFormsBackend& WebBackend();
