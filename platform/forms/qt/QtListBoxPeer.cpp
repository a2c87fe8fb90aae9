#include "QtListBoxPeer.h"

#include "TListBox.h"

#include <QMouseEvent>

QtListBoxPeer::QtListBoxPeer(TListBox& List)
    : QtNativePeer(List)
    , m_List(List)
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (m_Updating)
            return;
        m_ChosenInPress = true;
        m_List.ItemChosen(Row);
    });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* Item) {
        if (m_ChosenInPress)
            return;
        m_List.ItemChosen(row(Item));
    });
}

void QtListBoxPeer::mousePressEvent(QMouseEvent* Event)
{
    m_ChosenInPress = false;
    QListWidget::mousePressEvent(Event);
}

void QtListBoxPeer::ItemsChanged()
{
    m_Updating = true;
    clear();
    for (const std::string& item : m_List.Items())
        addItem(FromUtf8(item));
    setCurrentRow(m_List.ItemIndex());
    m_Updating = false;
}

void QtListBoxPeer::ItemIndexChanged()
{
    m_Updating = true;
    setCurrentRow(m_List.ItemIndex());
    m_Updating = false;
}
