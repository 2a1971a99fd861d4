#pragma once
// The root view of the rate list: tells its delegate at each resize and
// repaint so the rate list lays out its table.
// GUI thread.
#include <QWidget>

class MainViewRateListDelegate
{
public:
    virtual ~MainViewRateListDelegate() = default;
    virtual void mainViewResize() {}
    virtual void onMouseDown() {}
};

class MainViewRateList : public QWidget
{
    Q_OBJECT
public:
    explicit MainViewRateList(QWidget *parent = nullptr) : QWidget(parent) {}
    MainViewRateListDelegate *delegate() const { return m_delegate; }
    void setDelegate(MainViewRateListDelegate *delegate) { m_delegate = delegate; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    MainViewRateListDelegate *m_delegate = nullptr;
};
