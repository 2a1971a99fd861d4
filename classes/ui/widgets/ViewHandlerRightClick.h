#pragma once
// A view that tells its delegate about right clicks, so that the window can
// pop up its gear menu.
#include <QWidget>

class QMouseEvent;
class ViewHandlerRightClick;

class ViewHandlerRightClickDelegate
{
public:
    virtual ~ViewHandlerRightClickDelegate() = default;
    virtual void rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event)
    {
        Q_UNUSED(view)
        Q_UNUSED(event)
    }
};

class ViewHandlerRightClick : public QWidget
{
    Q_OBJECT
public:
    explicit ViewHandlerRightClick(QWidget *parent = nullptr);

    ViewHandlerRightClickDelegate *delegate() const { return m_delegate; }
    void setDelegate(ViewHandlerRightClickDelegate *delegate) { m_delegate = delegate; }

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    ViewHandlerRightClickDelegate *m_delegate = nullptr;
};
