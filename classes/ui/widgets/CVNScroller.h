#pragma once
// Vertical scroll bars of the lists. CVNScroller leaves out its knob while
// hideKnob() is set; CustomScroller never draws one. Both draw the track
// (slot) and arrows as the style does.
//
// installCVNScroller() gives a scroll area a CVNScroller that stays on
// screen and hides its knob whenever the whole content is visible.
#include <QScrollBar>

class QAbstractScrollArea;

class CVNScroller : public QScrollBar
{
    Q_OBJECT
public:
    explicit CVNScroller(Qt::Orientation orientation = Qt::Vertical, QWidget *parent = nullptr);

    // The scroller style the lists use: the legacy, always-shown one.
    static int preferredScrollerStyle() { return 0; }

    bool hideKnob() const { return m_hideKnob; }
    void setHideKnob(bool hide);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_hideKnob = false;
};

class CustomScroller : public QScrollBar
{
    Q_OBJECT
public:
    explicit CustomScroller(Qt::Orientation orientation = Qt::Vertical, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;
};

// Draws a scroll bar as the style does, with or without its knob.
void drawScrollBar(QScrollBar *bar, bool withKnob);

// Replaces the area's vertical scroll bar by a CVNScroller (owned by the
// area), keeps it shown, and from then on sets its hideKnob whenever the
// scroll range changes: hidden when everything is visible, shown otherwise.
// Answers the new scroller.
CVNScroller *installCVNScroller(QAbstractScrollArea *area);

// The knob rule on its own: hidden exactly when nothing can be scrolled.
void updateKnobVisibility(QAbstractScrollArea *area);
