#pragma once

#include <QString>
#include <string>
#include <thread>

// The installed family that the system's font mapper (fontconfig) gives for a face name: the
// face itself when installed, else its configured substitute ("Times New Roman" -> a metric
// twin), else the system's sans. Each name is asked once per run.
QString MappedFontFamily(const std::string& Face);

// Fontconfig's set-up (its configuration and font caches) and the matching of the toolkit's
// stock face names, run on a helper thread while the window system is being connected. Join
// must be called, or the object destroyed, before any font is used; it touches nothing else.
class FontMapperSetUp {
public:
    FontMapperSetUp();
    ~FontMapperSetUp();
    FontMapperSetUp(const FontMapperSetUp&) = delete;
    FontMapperSetUp& operator=(const FontMapperSetUp&) = delete;

    void Join();

private:
    std::thread m_Thread;
};
