/*
 * Wraps a shared picture and reads its see-through colour once, when made.
 */
#include "TBitmap.h"

#include "Exception.h"
#include "FormsBackend.h"

TBitmap::TBitmap(std::shared_ptr<const IBitmap> Image)
    : m_Image(std::move(Image))
{
    // A null or zero-sized image has no corner pixel, so the colour stays 0.
    if (m_Image && m_Image->Width() > 0 && m_Image->Height() > 0)
        m_SeeThrough = m_Image->PixelAt(0, m_Image->Height() - 1);
}

TBitmap TBitmap::FromResource(const std::string& Name)
{
    std::shared_ptr<const IBitmap> image = FormsBackend().LoadBitmap(Name);
    if (image == nullptr)
        throw Exception("Resource " + Name + " not found");
    return TBitmap(std::move(image));
}
