#pragma once
// The area of a screen frame below its title bar, which holds the screen's
// view. Mouse presses, releases, drags and wheel turns that reach its own
// background stop here, so they never reach the frame or the tab behind
// it. GUI thread.
#include <QWidget>

class ChildMovableViewDelegate;

class ContentView : public QWidget
{
    Q_OBJECT
public:
    explicit ContentView(QWidget *parent = nullptr);

    ChildMovableViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChildMovableViewDelegate *delegate) { m_delegate = delegate; }

protected:
    bool event(QEvent *event) override;

private:
    ChildMovableViewDelegate *m_delegate = nullptr;
};
