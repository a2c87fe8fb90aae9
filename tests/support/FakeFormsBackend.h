#pragma once

#include "FakeNativePeers.h"
#include "FormsBackend.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A backend with no window system, installed for its lifetime: peers that only record what they
// are told, a clock the test moves, timers that fire when the clock passes them, text measured as
// CharWidth pixels per byte, and error boxes recorded; its native controls and dialogs too, the
// message box modal.
class FakeFormsBackend final : public IFormsBackend, public IControlsBackend {
public:
    static constexpr int CharWidth = 10;
    static constexpr int LineHeightPixels = 20;
    static constexpr int LineSpacingPixels = 24;

    FakeFormsBackend()
    {
        InstallFormsBackend(this);
        InstallControlsBackend(this);
    }
    ~FakeFormsBackend() override
    {
        InstallControlsBackend(nullptr);
        InstallFormsBackend(nullptr);
    }
    FakeFormsBackend(const FakeFormsBackend&) = delete;
    FakeFormsBackend& operator=(const FakeFormsBackend&) = delete;

    class Peer : public IFormPeer {
    public:
        void Invalidate() override { ++Invalidated; }
        void BoundsChanged(const TRect&) override { ++Invalidated; }
        void VisibleChanged() override { ++Invalidated; }
        void EnabledChanged() override { ++Invalidated; }
        void TakeFocus() override { ++FocusTaken; }
        void InvalidateArea(const TRect& Area) override { InvalidatedAreas.push_back(Area); }
        void CaptionChanged() override { }
        void ColorChanged() override { }
        void BorderChanged() override { }
        void MenuChanged() override { }
        void SetIconText(const std::string& Text) override { IconText = Text; }
        void Show() override { Shown = true; }
        void Hide() override
        {
            Shown = false;
            Hint.clear();
        }
        bool Showing() const override { return Shown; }
        TPixelBuffer Render() const override { return {}; }
        bool PointerPosition(int& X, int& Y) const override
        {
            X = PointerX;
            Y = PointerY;
            return PointerInside;
        }
        void ShowHint(const ProgramText& Text, int, int) override { Hint = Text.Bytes(); }
        void HideHint() override { Hint.clear(); }
        void AccessibilityChanged(AccessibleEvent Event, TControl* Control) override
        {
            AccessibilityEvents.emplace_back(Event, Control);
        }

        int Invalidated = 0;
        int FocusTaken = 0;
        // The form's areas asked to be repainted, in order.
        std::vector<TRect> InvalidatedAreas;
        bool Shown = false;
        bool PointerInside = false;
        int PointerX = 0;
        int PointerY = 0;
        std::string IconText;
        // The hint on screen; empty when none shows.
        std::string Hint;
        // What a screen reader was told, in order.
        std::vector<std::pair<AccessibleEvent, TControl*>> AccessibilityEvents;
    };

    class Bitmap final : public IBitmap {
    public:
        Bitmap(int Width, int Height)
            : m_Width(Width)
            , m_Height(Height)
        {
        }
        int Width() const override { return m_Width; }
        int Height() const override { return m_Height; }
        // Each pixel's colour names its place: X in the low byte, Y in the next.
        TColor PixelAt(int X, int Y) const override { return static_cast<TColor>(X + 256 * Y); }

    private:
        int m_Width;
        int m_Height;
    };

    class Measurer final : public ITextMeasurer {
    public:
        int TextWidth(const TFont&, const ProgramText& Text) override
        {
            return CharWidth * static_cast<int>(Text.Size());
        }
        int LineHeight(const TFont&) override { return LineHeightPixels * SubPixels; }
        int LineSpacing(const TFont&) override { return LineSpacingPixels * SubPixels; }
    };

    std::unique_ptr<IFormPeer> CreateFormPeer(TForm&) override { return Made<Peer>(); }
    std::unique_ptr<IControlPeer> CreateLabelPeer(TLabel&) override { return Made<Peer>(); }
    std::unique_ptr<IControlPeer> CreateImagePeer(TImage&) override { return Made<Peer>(); }
    std::unique_ptr<IWindowPeer> CreateBitBtnPeer(TBitBtn&) override { return Made<Peer>(); }

    std::unique_ptr<IEditPeer> CreateEditPeer(TCustomEdit&) override
    {
        return std::make_unique<FakeEditPeer>();
    }
    std::unique_ptr<ICaptionPeer> CreateButtonPeer(TButton&) override
    {
        return std::make_unique<FakeCaptionPeer>();
    }
    std::unique_ptr<ICheckPeer> CreateRadioButtonPeer(TRadioButton&) override
    {
        return std::make_unique<FakeCheckPeer>();
    }
    std::unique_ptr<ICheckPeer> CreateCheckBoxPeer(TCheckBox&) override
    {
        return std::make_unique<FakeCheckPeer>();
    }
    std::unique_ptr<IListPeer> CreateListBoxPeer(TListBox&) override
    {
        return std::make_unique<FakeListPeer>();
    }
    std::unique_ptr<IListViewPeer> CreateListViewPeer(TListView&) override
    {
        return std::make_unique<FakeListViewPeer>();
    }
    std::unique_ptr<IWindowPeer> CreateFormPicturePeer(TFormPicture&) override
    {
        return std::make_unique<FakeNativeOf<IWindowPeer>>();
    }
    std::unique_ptr<IMenuPeer> CreateMainMenuPeer(TMainMenu&) override
    {
        return std::make_unique<FakeMenuPeer>();
    }
    // Waits for the test: Questions.back().Answered(...) answers.
    void AskQuestion(const TForm&, const std::string& Title, const std::string& Message,
        std::function<void(TQuestionAnswer)> Answered) override
    {
        Questions.push_back({ Title, Message, std::move(Answered) });
    }
    // Modal as a desktop box is: the call returns only once the box is closed, and the event
    // loop goes on under it meanwhile, which the test plays in WhileMessageShown (moving the
    // clock, looking at the windows); its return presses OK. Without one OK is pressed at once.
    void ShowMessage(const TForm&, const std::string& Title, const std::string& Message,
        TMessageKind Kind, std::function<void()> Done) override
    {
        Messages.emplace_back(Title, Message);
        MessageKinds.push_back(Kind);
        // A copy: the script may set the next box's own while this one is open.
        const std::function<void()> person = WhileMessageShown;
        if (person)
            person();
        if (Done)
            Done();
    }
    void AskFileName(const TForm&, const TFileDialog& Dialog,
        std::function<void(const std::string&)> Chosen) override
    {
        FileDialogs.push_back({ Dialog, std::move(Chosen) });
    }

    std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout) override
    {
        auto timer = std::make_unique<Timer>(*this, std::move(OnTimeout));
        m_Timers.insert(timer.get());
        return timer;
    }
    int64_t NowMilliseconds() override { return m_Now; }
    ITextMeasurer& TextMeasurer() override { return m_Measurer; }
    int ScreenPixelsPerInch() override { return 96; }
    TSize ScreenWorkArea() override { return WorkArea; }
    bool HasResource(const std::string& Name) override { return Pictures.count(Name) != 0; }
    std::shared_ptr<const IBitmap> LoadBitmap(const std::string& Name) override
    {
        const auto found = Pictures.find(Name);
        if (found == Pictures.end())
            return nullptr;
        return std::make_shared<Bitmap>(found->second.first, found->second.second);
    }
    void SetApplicationIcon(const std::string& Name) override { Icon = Name; }
    std::string ProgramFilePath() override { return ProgramPath; }
    std::string LowerCase(const std::string& Text) override
    {
        std::string lower = Text;
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return lower;
    }
    void ShowErrorBox(const std::string& Title, const ProgramText& Message) override
    {
        ErrorBoxes.emplace_back(Title, Message.Bytes());
    }
    int RunEventLoop() override { return 0; }
    void QuitEventLoop() override { ++QuitRequests; }

    // Moves the clock on, firing every timer whose time has come, in order.
    void Advance(int64_t Milliseconds)
    {
        const int64_t until = m_Now + Milliseconds;
        for (;;) {
            Timer* next = nullptr;
            for (Timer* timer : m_Timers) {
                if (timer->Running && timer->Due <= until && (!next || timer->Due < next->Due))
                    next = timer;
            }
            if (next == nullptr)
                break;
            m_Now = std::max(m_Now, next->Due);
            next->Running = false;
            next->OnTimeout();
        }
        m_Now = until;
    }

    // Every peer made so far, the form's first once a form is made.
    std::vector<Peer*> Peers;
    // Picture names with their width and height.
    std::map<std::string, std::pair<int, int>> Pictures;
    std::string ProgramPath = "/usr/bin/quiz";
    // The screen's room for windows; 0 × 0: unknown.
    TSize WorkArea;
    std::string Icon;
    std::vector<std::pair<std::string, std::string>> ErrorBoxes;
    int QuitRequests = 0;
    std::vector<FakeQuestion> Questions;
    std::vector<std::pair<std::string, std::string>> Messages;
    std::vector<TMessageKind> MessageKinds; // one for each of Messages
    // What the person does while a message box is open, Messages.back() the box's.
    std::function<void()> WhileMessageShown;
    std::vector<FakeFileDialog> FileDialogs;

private:
    class Timer final : public ITimer {
    public:
        Timer(FakeFormsBackend& Backend, std::function<void()> Callback)
            : OnTimeout(std::move(Callback))
            , m_Backend(Backend)
        {
        }
        ~Timer() override { m_Backend.m_Timers.erase(this); }
        void Start(int64_t Milliseconds) override
        {
            Running = true;
            Due = m_Backend.m_Now + Milliseconds;
        }
        void Stop() override { Running = false; }

        std::function<void()> OnTimeout;
        bool Running = false;
        int64_t Due = 0;

    private:
        FakeFormsBackend& m_Backend;
    };

    template <typename Kind> std::unique_ptr<Kind> Made()
    {
        auto peer = std::make_unique<Kind>();
        Peers.push_back(peer.get());
        return peer;
    }

    int64_t m_Now = 0;
    Measurer m_Measurer;
    std::set<Timer*> m_Timers;
};
