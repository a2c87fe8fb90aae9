// From a keystroke in an answer of the editor to its window repainted, with the student's window
// following it and with that switched off, in one run: each keystroke's milliseconds on a line of
// its own, "live MS" or "off MS". bench/editor-keystrokes.sh runs it under an Xvfb of its own and
// works out the medians, the 99th percentiles and their ratios.
#include "EditorForm.h"
#include "ProgramEntry.h"
#include "QtFormPeer.h"
#include "TApplication.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// Milliseconds for each of Count keystrokes into answer 2 of question 3, each one timed from the
// key press to the window repainted; every tenth a Backspace so that the text stays short.
std::vector<double> TimeKeystrokes(EditorForm& Editor, int Count)
{
    auto& field = dynamic_cast<QLineEdit&>(*Editor.Answers[1]->WindowPeer());
    field.setFocus();
    std::vector<double> times;
    for (int i = 0; i < Count; ++i) {
        const bool erase = i % 10 == 9;
        const auto start = Clock::now();
        QTest::keyClick(&field, erase ? Qt::Key_Backspace : Qt::Key_A);
        QCoreApplication::processEvents();
        QtWindowOf(Editor).repaint();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return times;
}

int Run(const char* QuizPath, int Count)
{
    TApplication application;
    EditorForm* editor = nullptr;
    application.CreateForm(editor, EditorServices {});
    editor->Commands().OpenFile(QuizPath);
    editor->ShowQuestion(3);
    application.ShowMainForm();
    if (!QTest::qWaitForWindowExposed(&QtWindowOf(*editor))) {
        std::fputs("the editor's window never showed\n", stderr);
        return 1;
    }
    // Warmed up first: fonts, glyph caches, the style.
    TimeKeystrokes(*editor, 20);
    const std::vector<double> live = TimeKeystrokes(*editor, Count);
    editor->SetLivePreview(false);
    const std::vector<double> off = TimeKeystrokes(*editor, Count);
    for (const double time : live)
        std::printf("live %.4f\n", time);
    for (const double time : off)
        std::printf("off %.4f\n", time);
    return 0;
}
}

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: editor_keystrokes QUIZ [COUNT]\n", stderr);
        return 2;
    }
    const int count = argc > 2 ? std::max(10, std::atoi(argv[2])) : 300;
    return StartToolkitWithControls(argc, argv, [&] { return Run(argv[1], count); });
}
