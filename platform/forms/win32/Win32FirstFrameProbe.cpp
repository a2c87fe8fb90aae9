#include "Win32FirstFrameProbe.h"

#include "Win32Api.h"
#include <cstdio>
#include <cstdlib>

namespace {
void ReportFirstFrame()
{
    if (std::getenv("QUIZ_REPORT_FIRST_FRAME") == nullptr)
        return;
    std::fputs("first-frame\n", stderr);
    std::fflush(stderr);
    if (std::getenv("QUIZ_QUIT_AFTER_FIRST_FRAME") != nullptr)
        PostQuitMessage(0);
}
}

void Win32FirstFrameProbe::Painted(bool Showing)
{
    if (m_FramePainted || !Showing)
        return;
    m_FramePainted = true;
    ReportFirstFrame();
}
