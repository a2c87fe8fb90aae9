#pragma once

#include "FormsBackend.h"
#include "WebPage.h"
#include "WebText.h"

#include <functional>
#include <map>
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
    ITextMeasurer& TextMeasurer() override { return m_Measurer; }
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

    // From the timers.
    int StartTimer(int Id, int64_t Milliseconds, std::function<void()>* OnTimeout);
    void StopTimer(int Id);

private:
    void Deliver(const WebPage::Event& Event);
    void EndLoopIfQuit();
    void PaintIfNeeded();
    void TimerFired(int Id, int Generation);

    WebTextMeasurer m_Measurer;
    std::vector<WebFormPeer*> m_Forms;
    struct Timer {
        std::function<void()>* OnTimeout = nullptr;
        int Generation = 0;
    };
    std::map<int, Timer> m_Timers;
    int m_NextTimer = 1;
    int m_Generation = 0;
    bool m_Repaint = false;
    bool m_BoxOpen = false;
    bool m_Running = false;
    bool m_Quit = false;
    std::shared_ptr<void> m_Program;
};

// The installed backend.
WebFormsBackend& WebBackend();
