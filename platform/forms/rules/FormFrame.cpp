#include "FormFrame.h"

FormFrame FrameOf(TFormBorderStyle Style, TBorderIcons Icons)
{
    FormFrame frame;
    if (Style == bsNone)
        return frame;
    frame.Caption = true;
    frame.Sizeable = Style == bsSizeable;
    frame.SystemMenu = (Icons & biSystemMenu) != 0;
    if (frame.SystemMenu && Style != bsDialog) {
        frame.MinimizeButton = (Icons & biMinimize) != 0;
        frame.MaximizeButton = (Icons & biMaximize) != 0 && Style == bsSizeable;
    }
    return frame;
}
