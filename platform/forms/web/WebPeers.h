#pragma once

#include "Peers.h"

class TBitBtn;
class TImage;
class TLabel;
class WebFormPeer;

// What the form's paint walk draws: a control at its box, which is the clip.
class WebDrawn {
public:
    virtual ~WebDrawn() = default;
    virtual void Paint(const TRect& Box) const = 0;
};

class WebLabelPeer final : public IControlPeer, public WebDrawn {
public:
    explicit WebLabelPeer(TLabel& Label)
        : m_Label(Label)
    {
    }
    void Paint(const TRect& Box) const override;

private:
    TLabel& m_Label;
};

class WebImagePeer final : public IControlPeer, public WebDrawn {
public:
    explicit WebImagePeer(TImage& Image)
        : m_Image(Image)
    {
    }
    void Paint(const TRect& Box) const override;

private:
    TImage& m_Image;
};

// The button, drawn by its form in the classic look from ButtonFacePasses (raised or pushed, the
// dotted focus mark); its form's peer hands it the pointer and the keys meant for it.
class WebBitBtnPeer final : public IWindowPeer, public WebDrawn {
public:
    explicit WebBitBtnPeer(TBitBtn& Button)
        : m_Button(Button)
    {
    }
    void Invalidate() override;
    void BoundsChanged(const TRect&) override { Invalidate(); }
    void VisibleChanged() override;
    void EnabledChanged() override;
    void TakeFocus() override;

    TBitBtn& Button() const { return m_Button; }
    // Takes input: visible and enabled.
    bool Active() const;
    void SetPushed(bool Pushed);
    bool Pushed() const { return m_Pushed; }
    void Paint(const TRect& Box) const override;

private:
    WebFormPeer* Form() const;

    TBitBtn& m_Button;
    bool m_Pushed = false;
};
