#pragma once
// The margin status screen's root view: draws nothing and asks its delegate
// to lay the screen out for the current size each time it is drawn.
#include <QWidget>

class MarginStatusViewCtrlDelegate
{
public:
    virtual ~MarginStatusViewCtrlDelegate() = default;
    virtual void mainViewResize() = 0;
};

class MainViewMarginStatusView : public QWidget
{
    Q_OBJECT
public:
    explicit MainViewMarginStatusView(QWidget *parent = nullptr);

    MarginStatusViewCtrlDelegate *delegate() const { return m_delegate; }
    void setDelegate(MarginStatusViewCtrlDelegate *delegate) { m_delegate = delegate; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    MarginStatusViewCtrlDelegate *m_delegate = nullptr;
};
