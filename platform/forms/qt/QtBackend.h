#pragma once

#include "FormsBackend.h"
#include "QtText.h"

// The form toolkit on Qt 6 Widgets. Needs a QApplication for its whole life. Closing a window
// does not end the event loop: the application decides (QuitEventLoop).
class QtFormsBackend final : public IFormsBackend {
public:
    QtFormsBackend();

    std::unique_ptr<IFormPeer> CreateFormPeer(TForm& Form) override;
    std::unique_ptr<IControlPeer> CreateLabelPeer(TLabel& Label) override;
    std::unique_ptr<IControlPeer> CreateImagePeer(TImage& Image) override;
    std::unique_ptr<IWindowPeer> CreateBitBtnPeer(TBitBtn& Button) override;
    std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout) override;
    ITextMeasurer& TextMeasurer() override { return m_Measurer; }
    int ScreenPixelsPerInch() override;
    bool HasResource(const std::string& Name) override;
    std::shared_ptr<const IBitmap> LoadBitmap(const std::string& Name) override;
    void SetApplicationIcon(const std::string& Name) override;
    std::string ProgramFilePath() override;
    std::string LowerCase(const std::string& Text) override;
    void ShowErrorBox(const std::string& Title, const std::string& Message) override;
    int RunEventLoop() override;
    void QuitEventLoop() override;

private:
    QtTextMeasurer m_Measurer;
};

// The classic unthemed look for every control (Qt's "windows" style); StartToolkit sets it.
void UseClassicLook();
