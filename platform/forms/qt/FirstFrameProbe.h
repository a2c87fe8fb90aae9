#pragma once

#include <QObject>

// For the start-up benchmark only. With QUIZ_REPORT_FIRST_FRAME set, writes
// "first-frame-ns <CLOCK_MONOTONIC nanoseconds>" to stderr once the first window shown that is
// no dialog has painted and flushed its first frame after being exposed; with
// QUIZ_QUIT_AFTER_FIRST_FRAME set as well, then ends the event loop. With the variable unset
// nothing is installed.
class FirstFrameProbe : public QObject {
public:
    // Call once the QApplication exists.
    static void InstallIfRequested();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    FirstFrameProbe();
    void Report();

    bool m_FrameSeen = false;
};
