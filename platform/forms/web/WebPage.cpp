#include "WebPage.h"

#include <emscripten.h>

#include <cstdlib>

// Each call hands its arguments to the page's FormsPage object; the page keeps the drawing, the
// elements and the queue.
// clang-format off
EM_JS(void, quiz_page_set_title, (const char* Title), { FormsPage.setTitle(UTF8ToString(Title)); });
EM_JS(void, quiz_page_set_caption, (const char* Caption), {
    FormsPage.setCaption(UTF8ToString(Caption));
});
EM_JS(void, quiz_page_set_client_size, (int Width, int Height), {
    FormsPage.setClientSize(Width, Height);
});
EM_JS(void, quiz_page_show_window, (), { FormsPage.showWindow(); });
EM_JS(void, quiz_page_hide_window, (), { FormsPage.hideWindow(); });
EM_JS(void, quiz_page_frame_painted, (), { FormsPage.framePainted(); });
EM_JS(void, quiz_page_fill_rect, (int X, int Y, int Width, int Height, unsigned Rgb), {
    FormsPage.fillRect(X, Y, Width, Height, Rgb);
});
EM_JS(void, quiz_page_draw_text, (const char* Text, const char* Font, unsigned Rgb, int X, int Top), {
    FormsPage.drawText(UTF8ToString(Text), UTF8ToString(Font), Rgb, X, Top);
});
EM_JS(void, quiz_page_clip, (int X, int Y, int Width, int Height), {
    FormsPage.clip(X, Y, Width, Height);
});
EM_JS(void, quiz_page_unclip, (), { FormsPage.unclip(); });
EM_JS(int, quiz_page_add_picture, (const uint32_t* Pixels, int Width, int Height), {
    return FormsPage.addPicture(HEAPU32.subarray(Pixels >> 2, (Pixels >> 2) + Width * Height),
        Width, Height);
});
EM_JS(void, quiz_page_draw_picture, (int Picture, int X, int Y, int SeeThrough), {
    FormsPage.drawPicture(Picture, X, Y, SeeThrough);
});
EM_JS(void, quiz_page_draw_picture_shape, (int Picture, int X, int Y, int SeeThrough, unsigned Rgb), {
    FormsPage.drawPictureShape(Picture, X, Y, SeeThrough, Rgb);
});
EM_JS(void, quiz_page_read_pixels, (uint32_t* Pixels, int Width, int Height), {
    HEAPU32.set(FormsPage.readPixels(Width, Height), Pixels >> 2);
});
EM_JS(void, quiz_page_set_frame, (int Caption, int CloseButton), {
    FormsPage.setFrame(Caption !== 0, CloseButton !== 0);
});
EM_JS(double, quiz_page_text_width, (const char* Font, const char* Text), {
    return FormsPage.textWidth(UTF8ToString(Font), UTF8ToString(Text));
});
EM_JS(double, quiz_page_line_height, (const char* Font), {
    return FormsPage.lineHeight(UTF8ToString(Font));
});
EM_JS(void, quiz_page_show_hint, (const char* Text, int X, int Y), {
    FormsPage.showHint(UTF8ToString(Text), X, Y);
});
EM_JS(void, quiz_page_hide_hint, (), { FormsPage.hideHint(); });
EM_JS(void, quiz_page_capture_pointer, (int Capture), { FormsPage.capturePointer(Capture !== 0); });
EM_JS(void, quiz_page_error_box, (const char* Title, const char* Message), {
    FormsPage.errorBox(UTF8ToString(Title), UTF8ToString(Message));
});
EM_JS(void, quiz_page_start_timer, (int Id, int Milliseconds), {
    FormsPage.startTimer(Id, Milliseconds);
});
EM_JS(void, quiz_page_stop_timer, (int Id), { FormsPage.stopTimer(Id); });
EM_JS(void, quiz_page_start_event_loop, (), { FormsPage.startEventLoop(); });
EM_JS(void, quiz_page_stop_event_loop, (), { FormsPage.stopEventLoop(); });
EM_JS(int, quiz_page_element_bytes_size, (const char* Id), {
    const bytes = FormsPage.elementBytes(UTF8ToString(Id));
    return bytes === null ? -1 : bytes.length;
});
EM_JS(void, quiz_page_element_bytes, (const char* Id, char* Out), {
    HEAPU8.set(FormsPage.elementBytes(UTF8ToString(Id)), Out);
});
EM_JS(char*, quiz_page_lower_case, (const char* Text), {
    const lower = UTF8ToString(Text).toLowerCase();
    const size = lengthBytesUTF8(lower) + 1;
    const out = _malloc(size);
    stringToUTF8(lower, out, size);
    return out;
});
EM_JS(void, quiz_page_accessible_begin, (), { FormsPage.accessibleNodes = []; });
EM_JS(void, quiz_page_accessible_node, (int Id, int Parent, const char* Role, const char* Name,
    int X, int Y, int Width, int Height, int Checked, int Enabled, int Focused), {
    FormsPage.accessibleNodes.push({ id: Id, parent: Parent, role: UTF8ToString(Role),
        name: UTF8ToString(Name), box: [X, Y, Width, Height], checked: Checked !== 0,
        enabled: Enabled !== 0, focused: Focused !== 0 });
});
EM_JS(void, quiz_page_accessible_end, (int NewsId, const char* News), {
    FormsPage.showAccessible(FormsPage.accessibleNodes,
        NewsId === 0 ? null : { id: NewsId, text: UTF8ToString(News) });
    FormsPage.accessibleNodes = null;
});
// clang-format on

namespace WebPage {

void SetTitle(const std::string& Title) { quiz_page_set_title(Title.c_str()); }
void SetCaption(const std::string& Caption) { quiz_page_set_caption(Caption.c_str()); }
void SetClientSize(int Width, int Height) { quiz_page_set_client_size(Width, Height); }
void ShowWindow() { quiz_page_show_window(); }
void HideWindow() { quiz_page_hide_window(); }
void SetFrame(bool Caption, bool CloseButton)
{
    quiz_page_set_frame(Caption ? 1 : 0, CloseButton ? 1 : 0);
}
void FramePainted() { quiz_page_frame_painted(); }

void FillRect(int X, int Y, int Width, int Height, uint32_t Rgb)
{
    quiz_page_fill_rect(X, Y, Width, Height, Rgb);
}

void DrawText(const std::string& Text, const std::string& Font, uint32_t Rgb, int X, int Top)
{
    quiz_page_draw_text(Text.c_str(), Font.c_str(), Rgb, X, Top);
}

void Clip(int X, int Y, int Width, int Height) { quiz_page_clip(X, Y, Width, Height); }
void Unclip() { quiz_page_unclip(); }

int AddPicture(const uint32_t* Pixels, int Width, int Height)
{
    return quiz_page_add_picture(Pixels, Width, Height);
}

void DrawPicture(int Picture, int X, int Y, int SeeThrough)
{
    quiz_page_draw_picture(Picture, X, Y, SeeThrough);
}

void DrawPictureShape(int Picture, int X, int Y, int SeeThrough, uint32_t Rgb)
{
    quiz_page_draw_picture_shape(Picture, X, Y, SeeThrough, Rgb);
}

void ReadPixels(uint32_t* Pixels, int Width, int Height)
{
    quiz_page_read_pixels(Pixels, Width, Height);
}

double TextWidth(const std::string& Font, const std::string& Text)
{
    return quiz_page_text_width(Font.c_str(), Text.c_str());
}

double LineHeight(const std::string& Font) { return quiz_page_line_height(Font.c_str()); }

void ShowHint(const std::string& Text, int X, int Y) { quiz_page_show_hint(Text.c_str(), X, Y); }
void HideHint() { quiz_page_hide_hint(); }

void CapturePointer(bool Capture) { quiz_page_capture_pointer(Capture ? 1 : 0); }

void ErrorBox(const std::string& Title, const std::string& Message)
{
    quiz_page_error_box(Title.c_str(), Message.c_str());
}

void StartTimer(int Id, int Milliseconds) { quiz_page_start_timer(Id, Milliseconds); }

void StopTimer(int Id) { quiz_page_stop_timer(Id); }

void StartEventLoop() { quiz_page_start_event_loop(); }
void StopEventLoop() { quiz_page_stop_event_loop(); }

void ShowAccessible(const std::vector<AccessibleNode>& Nodes, const Announcement* News)
{
    quiz_page_accessible_begin();
    for (const AccessibleNode& node : Nodes)
        quiz_page_accessible_node(node.Id, node.Parent, node.Role.c_str(), node.Name.c_str(),
            node.X, node.Y, node.Width, node.Height, node.Checked ? 1 : 0, node.Enabled ? 1 : 0,
            node.Focused ? 1 : 0);
    quiz_page_accessible_end(
        News != nullptr ? News->Id : 0, News != nullptr ? News->Text.c_str() : "");
}

std::string LowerCase(const std::string& Text)
{
    char* lower = quiz_page_lower_case(Text.c_str());
    std::string result(lower);
    std::free(lower);
    return result;
}

bool ElementBytes(const std::string& Id, std::string& Bytes)
{
    const int size = quiz_page_element_bytes_size(Id.c_str());
    if (size < 0)
        return false;
    Bytes.assign(static_cast<size_t>(size), '\0');
    quiz_page_element_bytes(Id.c_str(), Bytes.data());
    return true;
}

}
