#include "Win32ImagePeer.h"

#include "TImage.h"
#include "Win32Graphics.h"

Win32ImagePeer::Win32ImagePeer(TImage& Image)
    : m_Image(Image)
{
}

void Win32ImagePeer::Paint(HDC Context, const RECT& Box)
{
    if (const Win32Bitmap* picture = Win32BitmapOf(m_Image.Picture()))
        DrawPicture(Context, *picture, Box.left, Box.top, m_Image.Transparent());
}
