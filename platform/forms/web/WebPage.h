#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The page's side of the backend, one call each (FormsPage in FormsPage.html): the window's frame,
// the canvas of the client area, the hint and the error box as page elements, timers, and the
// input queue, from which the page calls the program for each event (WebPageEntries.cpp). Text
// is UTF-8, colours 0xRRGGBB, positions in the client area's pixels at 1:1 (the page scales the
// window to the screen).
namespace WebPage {

void SetTitle(const std::string& Title);
void SetCaption(const std::string& Caption);
void SetClientSize(int Width, int Height);
void ShowWindow();
void HideWindow();
// The frame: a caption bar, and a close button on it.
void SetFrame(bool Caption, bool CloseButton);
// The frame has been drawn whole: the page counts frames for whoever waits on one.
void FramePainted();

void FillRect(int X, int Y, int Width, int Height, uint32_t Rgb);
void DrawText(const std::string& Text, const std::string& Font, uint32_t Rgb, int X, int Top);
void Clip(int X, int Y, int Width, int Height);
void Unclip();

// A picture from its 0xAARRGGBB pixels; the id draws it.
int AddPicture(const uint32_t* Pixels, int Width, int Height);
// Every pixel but those of the colour SeeThrough (0xRRGGBB; -1 for none) is drawn.
void DrawPicture(int Picture, int X, int Y, int SeeThrough);
// Every pixel not of the colour SeeThrough, in one colour.
void DrawPictureShape(int Picture, int X, int Y, int SeeThrough, uint32_t Rgb);
// The canvas's pixels as 0x00RRGGBB, row by row.
void ReadPixels(uint32_t* Pixels, int Width, int Height);

double TextWidth(const std::string& Font, const std::string& Text);
// From the top of the line to its bottom, and from the top to the baseline.
double LineHeight(const std::string& Font);

// Movements and the release outside the canvas still come, from the last press on, until false;
// the release gives the capture back by itself.
void CapturePointer(bool Capture);

void ShowHint(const std::string& Text, int X, int Y);
void HideHint();
// Opens the modal box and returns at once (a second waits for the first to close). While a box is
// open the page holds back the program's input and the window's showing or hiding, and it calls
// the program once the last one is closed.
void ErrorBox(const std::string& Title, const std::string& Message);

// Queues a timer event of Id once Milliseconds have passed, in place of one of Id not yet come.
void StartTimer(int Id, int Milliseconds);
void StopTimer(int Id);

// From now on the page calls the program for each input event it queues, and no more once the
// loop is stopped.
void StartEventLoop();
void StopEventLoop();

// One control as assistive technology is to find it among the page's elements: its id (never
// 0) and its container's (0 for the form itself), its role ("group", "radio", "button", "image"
// or "text"), its name, its box in canvas pixels and its states.
struct AccessibleNode {
    int32_t Id = 0;
    int32_t Parent = 0;
    std::string Role;
    std::string Name;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Checked = false;
    bool Enabled = true;
    bool Focused = false;
};

// News about a control for a screen reader to say as soon as it is idle, the focus staying.
struct Announcement {
    int32_t Id = 0;
    std::string Text;
};

// The form's controls in reading order, in place of those shown before (the page keeps the
// elements that stay, so that a screen reader keeps its place), and the news, when there is
// some, said unless the focus going to its control says it already.
void ShowAccessible(const std::vector<AccessibleNode>& Nodes, const Announcement* News);

// One input event from the page's queue.
struct Event {
    // Exposed: the page made the canvas anew for another scale; it must be painted again.
    enum Type : int32_t { Pointer = 1, Key = 2, Timer = 3, Close = 4, Exposed = 5, Accessible = 6 };
    // What assistive technology asked of a control's element (Accessible events).
    enum Action : int32_t { Activate = 1, Focus = 2 };
    int32_t Kind = 0;
    // Pointer: the report's kind, the position, the button (0 left, 1 middle, 2 right), the
    // buttons held (1 left, 2 right, 4 middle) and the modifiers (1 shift, 2 alt, 4 ctrl).
    // Key: the key's code (9, 13, 32, 37 to 40, 48 to 57), A 1 when pressed and 0 when
    // released, Modifiers.
    // Timer: A the id.
    // Accessible: the Action, A the node's id.
    int32_t Report = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Button = 0;
    int32_t Buttons = 0;
    int32_t Modifiers = 0;
    int32_t A = 0;
    int32_t B = 0;
    // Milliseconds since the page loaded.
    int32_t Time = 0;
};

// UTF-8 text in lower case by the browser's rules.
std::string LowerCase(const std::string& Text);

// The bytes the page's element Id holds in Base64 (a part the program put into its page), none
// when it is empty; false when the page has no such element.
bool ElementBytes(const std::string& Id, std::string& Bytes);

}
