#pragma once
// A text field used as a label that performs its target's action when it is
// clicked: the labels of the settlement rate sub-view's linked inputs (rate,
// profit, rate difference), so that clicking a label chooses its input. The
// target is not owned; a target that has gone performs nothing. GUI thread.
#include <QLabel>
#include <QPointer>
#include <functional>

class NSCustomTextField : public QLabel
{
    Q_OBJECT
public:
    explicit NSCustomTextField(QWidget *parent = nullptr);

    QObject *target() const { return m_target; }
    void setTarget(QObject *target) { m_target = target; }
    void setAction(std::function<void()> action) { m_action = std::move(action); }
    void setTarget(QObject *target, std::function<void()> action);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointer<QObject> m_target;
    std::function<void()> m_action;
};
