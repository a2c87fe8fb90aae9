#pragma once

#include "Peers.h"

#include <memory>
#include <string>

// A picture shared by the controls that show it; empty when it holds none.
class TBitmap {
public:
    TBitmap() = default;
    explicit TBitmap(std::shared_ptr<const IBitmap> Image);
    // The picture of that name in the program's resources; raises Exception when there is none.
    static TBitmap FromResource(const std::string& Name);

    bool Empty() const { return m_Image == nullptr; }
    int Width() const { return m_Image ? m_Image->Width() : 0; }
    int Height() const { return m_Image ? m_Image->Height() : 0; }
    const IBitmap* Image() const { return m_Image.get(); }
    // The colour a transparent picture or a glyph leaves undrawn: its bottom-left pixel's, read
    // once when the bitmap is made.
    TColor SeeThroughColor() const { return m_SeeThrough; }

private:
    std::shared_ptr<const IBitmap> m_Image;
    TColor m_SeeThrough = 0;
};
