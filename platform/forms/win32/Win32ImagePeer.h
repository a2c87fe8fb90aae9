#pragma once

#include "Win32FormPeer.h"

class TImage;

// A picture drawn by its form, unscaled at the control's top-left corner; with Transparent, its
// see-through colour is left out through TransparentBlt.
class Win32ImagePeer final : public Win32WindowlessPeer {
public:
    explicit Win32ImagePeer(TImage& Image);
    void Paint(HDC Context, const RECT& Box) override;

private:
    TImage& m_Image;
};
