#pragma once
// The root view of a screen frame (MovableViewCtr): it holds the title bar,
// the edges, the corners and the content area, fills itself with the theme's
// background and marks the active frame of its tab (selected). With an
// opaque background it paints all of itself (WA_OpaquePaintEvent): a change
// in a widget beneath the frame then draws only what shows of that widget,
// never the frame over it and the tab's background again.
//
// It follows its superview's size by its autoresizing mask, as the frames
// of the desktop platform the design assumes do: 36 keeps it at the top-left
// corner of its tab, 12 at the bottom-left one, WidthSizable|HeightSizable
// (the mask it is made with) makes it grow and shrink with the tab or the
// detached window, 0 leaves it alone. GUI thread.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <memory>

class ChildMovableViewDelegate;

class MainView : public QWidget
{
    Q_OBJECT
public:
    // The autoresizing mask bits.
    enum : quint64 {
        NotSizable = 0,
        MinXMargin = 1,
        WidthSizable = 2,
        MaxXMargin = 4,
        MinYMargin = 8,
        HeightSizable = 16,
        MaxYMargin = 32,
    };
    // The mask a frame's view is made with.
    static constexpr quint64 kDefaultAutoresizingMask = WidthSizable | HeightSizable;

    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    // The frame is the active frame of its tab.
    bool selected() const { return m_selected; }
    // The selected flag kept while the tab is hidden.
    bool preState() const { return m_preState; }
    void setPreState(bool preState) { m_preState = preState; }
    ChildMovableViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChildMovableViewDelegate *delegate) { m_delegate = delegate; }

    // Sets the selected flag and passes it to the delegate.
    void makeViewToSelected(bool selected);
    // A plain view with the same colour and flags.
    std::unique_ptr<MainView> copy() const;

    quint64 autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(quint64 mask) { m_autoresizingMask = mask; }
    // Where a view of the frame and mask goes when its superview's size
    // changes from oldSize to newSize: each axis shares the change among its
    // flexible parts (left margin, size, right margin) in proportion to them.
    static QRect autoresizedRect(const QRect &frame, quint64 mask, const QSize &oldSize, const QSize &newSize);

signals:
    // The view's rectangle in its superview changed (moved or resized).
    void frameChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchSuperview();

    QColor m_backgroundColor;
    bool m_selected = false;
    bool m_preState = false;
    ChildMovableViewDelegate *m_delegate = nullptr;
    quint64 m_autoresizingMask = kDefaultAutoresizingMask;
    QPointer<QWidget> m_watchedSuperview;
};
