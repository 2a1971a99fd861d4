#pragma once
// An image that opens its menu as a context menu on a left (or any) press.
// The press itself goes no further.
#include <QLabel>
#include <QPointer>

#include <QMenu>

class LeftMouseContextMenuImageView : public QLabel
{
    Q_OBJECT
public:
    explicit LeftMouseContextMenuImageView(QWidget *parent = nullptr);

    // Not owned; the menu may be shared with other controls.
    QMenu *menu() const { return m_menu; }
    void setMenu(QMenu *menu) { m_menu = menu; }

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    QPointer<QMenu> m_menu;
};
