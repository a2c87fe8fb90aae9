// The page's calls into the program (FormsPage in FormsPage.html): one for each input event it
// queued, and one once the last error box is closed. The link exports them by these names.
#include "WebBackend.h"
#include "WebPage.h"

#include <cstdint>

extern "C" {

void quiz_page_event(int32_t Kind, int32_t Report, int32_t X, int32_t Y, int32_t Button,
    int32_t Buttons, int32_t Modifiers, int32_t A, int32_t B, int32_t Time)
{
    WebBackend().HandleEvent({ Kind, Report, X, Y, Button, Buttons, Modifiers, A, B, Time });
}

void quiz_page_boxes_closed() { WebBackend().BoxesClosed(); }
}
