#pragma once
// The title bar of a screen frame. A press tells the frame (onMouseDown), a
// drag after the press moves it (letMoving), the release ends the move
// (finishMoving) and, for the second click of a double click, maximises or
// restores it (doubleClick). The title label and the icon let the presses
// through; the buttons take their own. GUI thread.
#include <QWidget>

class ChildMovableViewDelegate;

class TabarView : public QWidget
{
    Q_OBJECT
public:
    explicit TabarView(QWidget *parent = nullptr);

    ChildMovableViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChildMovableViewDelegate *delegate) { m_delegate = delegate; }
    // A press began in the title bar and has not been released.
    bool isMouseDown() const { return m_isMouseDown; }

    // The title bar's background picture, stretched over its width.
    void setBackgroundImage(const QPixmap &image);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ChildMovableViewDelegate *m_delegate = nullptr;
    bool m_isMouseDown = false;
    bool m_secondClick = false;
    QPixmap m_background;
};
