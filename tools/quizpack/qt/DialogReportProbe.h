#pragma once

#include <QObject>

// For the tests, which cannot see a window on the offscreen platform: with QUIZ_REPORT_DIALOG
// set, a message box the tool shows is written to standard error once it is on screen, read from
// the box itself ("dialog-title: ...", "dialog-icon: ...", "dialog-text:" and its text), and then
// closed with its OK button, as a person reading it would. With the variable unset nothing is
// installed.
class DialogReportProbe : public QObject {
public:
    // Call once the QApplication exists.
    static void InstallIfRequested();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    DialogReportProbe();
};
