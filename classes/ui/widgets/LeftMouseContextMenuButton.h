#pragma once
// The screens' gear and menu buttons: a left click runs the usual click (the
// clicked signal on a release inside) and then opens the button's menu as a
// context menu at the press; a right press sends clicked() at once.
//
// menu()/setMenu() deliberately hide QPushButton's own: that one would make
// the button a drop-down button that opens the menu below itself on the press.
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include <QMenu>

class LeftMouseContextMenuButton : public QPushButton
{
    Q_OBJECT
public:
    explicit LeftMouseContextMenuButton(QWidget *parent = nullptr);
    explicit LeftMouseContextMenuButton(const QString &text, QWidget *parent = nullptr);

    // Not owned.
    QMenu *menu() const { return m_menu; }
    void setMenu(QMenu *menu) { m_menu = menu; }

    // True when the point (in this button's coordinates) lies in the button,
    // edges included.
    bool isContainMouseWithEvent(const QPointF &localPoint) const;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QPointer<QMenu> m_menu;
    std::optional<QPointF> m_pressPoint;
    QPointF m_pressGlobalPoint;
};
