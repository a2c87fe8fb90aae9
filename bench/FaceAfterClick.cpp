// From the last click of a pass to the face on the screen, for quiz started in each of the
// folders named, in turn, round after round: the pass answered with the X server's own test input
// (XTest, as a person's pointer and keyboard reach it), the name typed where the folder's quiz
// asks for one, and the screen read back until the face's yellow shows. Prints a line of the
// folders' names, then one line a round with each folder's milliseconds; bench/results-face.sh
// works out the medians and the paired ratio. What went wrong goes to standard error. Always
// exits 0: the figures are for reading, not for failing a build.
//
// Usage: face_after_click QUIZ ROUNDS FOLDER...   (DISPLAY set; no window manager)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {
// XTest from its shared library, which the system has without its headers.
using FakeButton = int (*)(Display*, unsigned int, int, unsigned long);
using FakeKey = int (*)(Display*, unsigned int, int, unsigned long);
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);

struct Input {
    FakeButton Button = nullptr;
    FakeKey Key = nullptr;
    FakeMotion Motion = nullptr;
};

// The window's client area with no window manager, and the name window's.
constexpr int QuizLeft = 444, QuizTop = 208;
constexpr int NameLeft = 578, NameTop = 346;
constexpr long long WaitLimitNs = 10'000'000'000LL;

long long MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

unsigned long PixelAt(Display* Screen, int X, int Y)
{
    XImage* image = XGetImage(Screen, DefaultRootWindow(Screen), X, Y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

// Waits until the pixel at X, Y is Rgb; false past the limit.
bool WaitForPixel(Display* Screen, int X, int Y, unsigned long Rgb)
{
    const long long until = MonotonicNs() + WaitLimitNs;
    while (PixelAt(Screen, X, Y) != Rgb) {
        if (MonotonicNs() > until)
            return false;
        usleep(200);
    }
    return true;
}

void Click(Display* Screen, const Input& Test, int X, int Y)
{
    Test.Motion(Screen, -1, X, Y, 0);
    Test.Button(Screen, 1, 1, 0);
    Test.Button(Screen, 1, 0, 0);
    XFlush(Screen);
}

void Tap(Display* Screen, const Input& Test, KeySym Key)
{
    const unsigned int code = XKeysymToKeycode(Screen, Key);
    Test.Key(Screen, code, 1, 0);
    Test.Key(Screen, code, 0, 0);
    XFlush(Screen);
}

constexpr unsigned long SkyBlue = 0xA6CAF0, Yellow = 0xFFFF00, Teal = 0x008080;

// The attempt files in Folder, in place under their own names; 0 when it cannot be read.
int EntriesIn(const std::string& Folder)
{
    DIR* listing = opendir(Folder.c_str());
    if (listing == nullptr)
        return 0;
    const std::string ending = ".attempt.json";
    int count = 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        count += name.size() > ending.size() && name[0] != '.'
                && name.compare(name.size() - ending.size(), ending.size(), ending) == 0
            ? 1
            : 0;
    }
    closedir(listing);
    return count;
}

bool StripsShown(Display* Screen)
{
    return WaitForPixel(Screen, QuizLeft + 620, QuizTop + 183, SkyBlue);
}

// One start of Quiz in Folder: the milliseconds from the last click to the face, or -1.
double RunOnce(
    Display* Screen, const Input& Test, const std::string& Quiz, const std::string& Folder)
{
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(Folder.c_str()) != 0)
            _exit(126);
        setenv("XDG_STATE_HOME", (Folder + "/state").c_str(), 1);
        char* const argv[] = { const_cast<char*>(Quiz.c_str()), nullptr };
        execv(Quiz.c_str(), argv);
        _exit(127);
    }
    double result = -1;
    const bool asks = access((Folder + "/test.settings").c_str(), F_OK) == 0;
    const int delivered = EntriesIn(Folder + "/results");
    do {
        if (asks) {
            if (!WaitForPixel(Screen, NameLeft + 30, NameTop + 30, Teal)) {
                std::fprintf(stderr, "%s: no name window\n", Folder.c_str());
                break;
            }
            for (const KeySym key : { XK_b, XK_e, XK_n, XK_c, XK_h })
                Tap(Screen, Test, key);
            Tap(Screen, Test, XK_Return);
        }
        if (!StripsShown(Screen)) {
            std::fprintf(stderr, "%s: no first question\n", Folder.c_str());
            break;
        }
        bool failed = false;
        for (int question = 1; question <= 8 && !failed; ++question) {
            Click(Screen, Test, QuizLeft + 300, QuizTop + 197);
            failed = !WaitForPixel(Screen, QuizLeft + 620, QuizTop + 183, Yellow);
            if (failed)
                break;
            const long long clicked = MonotonicNs();
            Click(Screen, Test, QuizLeft + 564, QuizTop + 416);
            if (question < 8) {
                failed = !StripsShown(Screen);
            } else if (WaitForPixel(Screen, QuizLeft + 332, QuizTop + 272, Yellow)) {
                result = static_cast<double>(MonotonicNs() - clicked) / 1e6;
            } else {
                failed = true;
            }
        }
        if (failed)
            std::fprintf(stderr, "%s: the pass did not go through\n", Folder.c_str());
    } while (false);
    // The attempt in the folder before the program is stopped, so that no start leaves one behind.
    const long long until = MonotonicNs() + WaitLimitNs;
    while (
        asks && result >= 0 && EntriesIn(Folder + "/results") == delivered && MonotonicNs() < until)
        usleep(1000);
    // Off the window, so that no hint or hover is left for the next start.
    Test.Motion(Screen, -1, 5, 5, 0);
    XFlush(Screen);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return result;
}
}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: face_after_click QUIZ ROUNDS FOLDER...\n");
        return 0;
    }
    Display* screen = XOpenDisplay(nullptr);
    void* library = dlopen("libXtst.so.6", RTLD_NOW);
    if (screen == nullptr || library == nullptr) {
        std::fprintf(stderr, "face_after_click: needs a display and libXtst.so.6\n");
        return 0;
    }
    Input test;
    test.Button = reinterpret_cast<FakeButton>(dlsym(library, "XTestFakeButtonEvent"));
    test.Key = reinterpret_cast<FakeKey>(dlsym(library, "XTestFakeKeyEvent"));
    test.Motion = reinterpret_cast<FakeMotion>(dlsym(library, "XTestFakeMotionEvent"));
    if (!test.Button || !test.Key || !test.Motion) {
        std::fprintf(stderr, "face_after_click: libXtst.so.6 lacks its calls\n");
        return 0;
    }
    const std::string quiz = argv[1];
    const int rounds = std::atoi(argv[2]);
    std::vector<std::string> folders(argv + 3, argv + argc);
    for (size_t i = 0; i < folders.size(); ++i)
        std::printf("%s%s", i ? " " : "", folders[i].substr(folders[i].rfind('/') + 1).c_str());
    std::printf("\n");
    // Two rounds first that count for nothing: the caches warm.
    for (int round = -2; round < rounds; ++round) {
        std::vector<double> row;
        for (const std::string& folder : folders)
            row.push_back(RunOnce(screen, test, quiz, folder));
        bool complete = true;
        for (const double ms : row)
            complete = complete && ms >= 0;
        if (round < 0 || !complete)
            continue;
        for (size_t i = 0; i < row.size(); ++i)
            std::printf("%s%.2f", i ? " " : "", row[i]);
        std::printf("\n");
        std::fflush(stdout);
    }
    XCloseDisplay(screen);
    return 0;
}
