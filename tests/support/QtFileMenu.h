#pragma once

// Choosing from a window's File menu (its menu bar's first) with the pointer, as a person does.
#include "TForm.h"
#include "TMainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

inline void ChooseFromFileMenu(TForm& Window, const QString& Caption)
{
    auto& bar = dynamic_cast<QMenuBar&>(Window.Menu()->Peer());
    QAction* file = bar.actions().front();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(file).center());
    QMenu* menu = file->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    for (QAction* item : menu->actions())
        if (item->text() == Caption) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            return;
        }
    FAIL() << "the File menu has no " << Caption.toStdString();
}
