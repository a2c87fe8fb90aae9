#pragma once

#include "Peers.h"

#include <string>

class TBitBtn;
class TControl;
class TImage;
class TLabel;
class WebFormPeer;

// The peer of a control that its form draws: every change repaints the page's window.
class WebWindowlessPeer : public IControlPeer {
public:
    void Invalidate() override;
    void BoundsChanged(const TRect&) override { Invalidate(); }
    void VisibleChanged() override { Invalidate(); }
    void EnabledChanged() override { Invalidate(); }
    // Draws the control at its box, which is the clip.
    virtual void Paint() const = 0;
};

class WebLabelPeer final : public WebWindowlessPeer {
public:
    explicit WebLabelPeer(TLabel& Label)
        : m_Label(Label)
    {
    }
    void Paint() const override;

private:
    TLabel& m_Label;
};

class WebImagePeer final : public WebWindowlessPeer {
public:
    explicit WebImagePeer(TImage& Image)
        : m_Image(Image)
    {
    }
    void Paint() const override;

private:
    TImage& m_Image;
};

// The button, drawn by its form in the classic look (raised, pushed, greyed, the dotted focus
// mark); its form's peer hands it the pointer and the keys meant for it.
class WebBitBtnPeer final : public IControlPeer {
public:
    explicit WebBitBtnPeer(TBitBtn& Button)
        : m_Button(Button)
    {
    }
    void Invalidate() override;
    void BoundsChanged(const TRect&) override { Invalidate(); }
    void VisibleChanged() override;
    void EnabledChanged() override;

    TBitBtn& Button() const { return m_Button; }
    // Takes input: visible and enabled.
    bool Active() const;
    void SetPushed(bool Pushed);
    bool Pushed() const { return m_Pushed; }
    void Paint(bool Focused) const;

private:
    void PaintFace(int Shift, const uint32_t* Flat) const;
    WebFormPeer* Form() const;

    TBitBtn& m_Button;
    bool m_Pushed = false;
};
