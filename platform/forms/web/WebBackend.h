#pragma once

#include "FormsBackend.h"
#include "WebText.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class WebFormPeer;

// The form toolkit in a web page: each form is one canvas of its client size in a frame the page
// draws, repainted whole from the event loop after anything changed; the hint and the error box
// are page elements, timers the page's own. The event loop waits on the page's input queue
// (Asyncify), so the program runs as it does on the desktop: a box waits for OK, and the loop
// ends when the application says so (its main form closed).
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
    void ShowErrorBox(const std::string& Title, const std::string& Message) override;
    int RunEventLoop() override;
    void QuitEventLoop() override { m_Quit = true; }

    // From the peers: the screen must be drawn again before the next wait.
    void RepaintSoon() { m_Repaint = true; }
    void FormMade(WebFormPeer& Form);
    void FormGone(WebFormPeer& Form);

    // From the timers.
    int StartTimer(int Id, int64_t Milliseconds, std::function<void()>* OnTimeout);
    void StopTimer(int Id);

private:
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
    bool m_Quit = false;
};

// The installed backend.
WebFormsBackend& WebBackend();
