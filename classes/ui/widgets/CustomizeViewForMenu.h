#pragma once
// A plain view whose context menu (right click or the menu key) is its menu
// with every item enabled.
#include <QPointer>
#include <QWidget>

#include <QMenu>

class CustomizeViewForMenu : public QWidget
{
    Q_OBJECT
public:
    explicit CustomizeViewForMenu(QWidget *parent = nullptr);

    QMenu *menu() const { return m_menu; } // not owned
    void setMenu(QMenu *menu) { m_menu = menu; }

    // The menu to show for a context request, every item enabled; none when
    // there is no menu.
    QMenu *menuForEvent();

protected:
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    QPointer<QMenu> m_menu;
};
