#include "DialogReportProbe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>

namespace {
const char* IconName(QMessageBox::Icon Icon)
{
    switch (Icon) {
    case QMessageBox::Information:
        return "information";
    case QMessageBox::Warning:
        return "warning";
    case QMessageBox::Critical:
        return "critical";
    case QMessageBox::Question:
        return "question";
    case QMessageBox::NoIcon:
        break;
    }
    return "none";
}

void ReportAndClose(QMessageBox* Box)
{
    const QByteArray report = "dialog-title: " + Box->windowTitle().toUtf8() + "\ndialog-icon: "
        + IconName(Box->icon()) + "\ndialog-text:\n" + Box->text().toUtf8() + "\n";
    std::fwrite(report.data(), 1, static_cast<size_t>(report.size()), stderr);
    std::fflush(stderr);
    if (QAbstractButton* ok = Box->button(QMessageBox::Ok))
        ok->click();
}
}

void DialogReportProbe::InstallIfRequested()
{
    // Users never set it, so the tool runs without any filter at all.
    if (!qEnvironmentVariableIsSet("QUIZ_REPORT_DIALOG"))
        return;
    QCoreApplication::instance()->installEventFilter(new DialogReportProbe);
}

DialogReportProbe::DialogReportProbe()
    : QObject(QCoreApplication::instance())
{
}

bool DialogReportProbe::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* box = qobject_cast<QMessageBox*>(Watched);
    if (box == nullptr || Event->type() != QEvent::Show)
        return false;
    // Once the box is up and its own event loop runs.
    QPointer<QMessageBox> shown(box);
    QMetaObject::invokeMethod(
        this,
        [shown] {
            if (shown)
                ReportAndClose(shown);
        },
        Qt::QueuedConnection);
    return false;
}
