#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Answers the modal windows that show from now on, in order, each by its step, as a person
// would: a step that takes the window answers it a moment later, from the event loop, so that
// what its answer opens next is answered too. A modal window no step takes fails the test and
// is closed.
class ModalAnswers {
public:
    using Step = std::function<bool(QWidget& Modal)>;

    explicit ModalAnswers(std::vector<Step> Steps)
        : m_Steps(std::move(Steps))
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Poll(); });
        m_Timer.start(10);
    }

    bool AllAnswered() const { return m_Next == m_Steps.size(); }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        if (m_Next < m_Steps.size() && m_Steps[m_Next](*modal)) {
            ++m_Next;
            return;
        }
        ADD_FAILURE() << "a " << modal->metaObject()->className() << " no step expected";
        QTimer::singleShot(0, modal, [modal] { modal->close(); });
    }

    std::vector<Step> m_Steps;
    size_t m_Next = 0;
    QTimer m_Timer;
};

// Presses Button of a message box, keeping its text in Text and its icon in Icon.
inline ModalAnswers::Step PressInBox(
    QMessageBox::StandardButton Button, QString* Text = nullptr, QMessageBox::Icon* Icon = nullptr)
{
    return [Button, Text, Icon](QWidget& Modal) {
        auto* box = qobject_cast<QMessageBox*>(&Modal);
        if (box == nullptr)
            return false;
        if (Text != nullptr)
            *Text = box->text();
        if (Icon != nullptr)
            *Icon = box->icon();
        QTimer::singleShot(
            0, box, [box, Button] { QTest::mouseClick(box->button(Button), Qt::LeftButton); });
        return true;
    };
}

// Types Path into a file dialog's name field and presses Enter, as a person who knows where the
// file or folder is.
inline ModalAnswers::Step TypeIntoFileDialog(QString Path)
{
    return [Path](QWidget& Modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&Modal);
        if (dialog == nullptr)
            return false;
        QTimer::singleShot(0, dialog, [dialog, Path] {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, Path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        return true;
    };
}
