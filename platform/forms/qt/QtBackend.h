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
    std::unique_ptr<IEditPeer> CreateEditPeer(TCustomEdit& Edit) override;
    std::unique_ptr<ICaptionPeer> CreateButtonPeer(TButton& Button) override;
    std::unique_ptr<ICheckPeer> CreateRadioButtonPeer(TRadioButton& Button) override;
    std::unique_ptr<IListPeer> CreateListBoxPeer(TListBox& List) override;
    std::unique_ptr<IWindowPeer> CreateFormPicturePeer(TFormPicture& Picture) override;
    std::unique_ptr<IMenuPeer> CreateMainMenuPeer(TMainMenu& Menu) override;
    std::unique_ptr<ITimer> CreateTimer(std::function<void()> OnTimeout) override;
    ITextMeasurer& TextMeasurer() override { return m_Measurer; }
    int ScreenPixelsPerInch() override;
    TSize ScreenWorkArea() override;
    bool HasResource(const std::string& Name) override;
    std::shared_ptr<const IBitmap> LoadBitmap(const std::string& Name) override;
    void SetApplicationIcon(const std::string& Name) override;
    std::string ProgramFilePath() override;
    std::string LowerCase(const std::string& Text) override;
    void ShowErrorBox(const std::string& Title, const ProgramText& Message) override;
    // All three wait in a modal loop of their own (QtDialogs.cpp), then answer.
    void AskQuestion(const TForm& Owner, const std::string& Title, const std::string& Message,
        std::function<void(TQuestionAnswer)> Answered) override;
    void ShowMessage(const TForm& Owner, const std::string& Title, const std::string& Message,
        std::function<void()> Done) override;
    void AskFileName(const TForm& Owner, const TFileDialog& Dialog,
        std::function<void(const std::string& Path)> Chosen) override;
    int RunEventLoop() override;
    void QuitEventLoop() override;

private:
    QtTextMeasurer m_Measurer;
};

// The classic unthemed look for every control (Qt's "windows" style); StartToolkit sets it.
void UseClassicLook();
