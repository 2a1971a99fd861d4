#pragma once
// The per-pair table of the currency-pair page, the pip page and the
// single-window order settings dialog: a table view that, after handling a
// mouse press as usual (its selection has changed for the click), reports
// the press to its target's action. Without a target, or once the target
// has gone, a press has only the table's own effect.
#include <QPointer>
#include <QTableView>
#include <functional>

class OrderSettingTableView : public QTableView
{
    Q_OBJECT
public:
    using MouseDownAction = std::function<void(QMouseEvent *event)>;

    explicit OrderSettingTableView(QWidget *parent = nullptr);

    QObject *target() const { return m_target; }
    void setTarget(QObject *target) { m_target = target; }
    const MouseDownAction &mouseDownAction() const { return m_mouseDownAction; }
    void setMouseDownAction(MouseDownAction action) { m_mouseDownAction = std::move(action); }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointer<QObject> m_target;
    MouseDownAction m_mouseDownAction;
};
