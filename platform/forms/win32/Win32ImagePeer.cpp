#include "Win32ImagePeer.h"

#include "TImage.h"
#include "Win32Graphics.h"

Win32ImagePeer::Win32ImagePeer(TImage& Image)
    : m_Image(Image)
{
}

void Win32ImagePeer::Paint(HDC Context, const RECT& Box)
{
    DrawPicture(Context, m_Image.Picture(), Box.left, Box.top, m_Image.Transparent());
}
