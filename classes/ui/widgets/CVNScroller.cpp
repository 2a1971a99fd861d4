/*
 * Paints scroll bars through the style with the knob optionally left out, and ties that choice to
 * a scroll area's range. installCVNScroller() connects range changes to updateKnobVisibility(),
 * which sets the flag that CVNScroller reads when it paints. CustomScroller passes a constant
 * instead.
 */
#include "ui/widgets/CVNScroller.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOptionSlider>

void drawScrollBar(QScrollBar *bar, bool withKnob)
{
    // The option is filled by hand because QScrollBar::initStyleOption() is protected and out of
    // reach of a free function.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    if (!withKnob)
        option.subControls &= ~QStyle::SC_ScrollBarSlider;
    QPainter painter(bar);
    bar->style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
}

CVNScroller::CVNScroller(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
}

void CVNScroller::setHideKnob(bool hide)
{
    if (m_hideKnob == hide)
        return;
    m_hideKnob = hide;
    update();
}

void CVNScroller::paintEvent(QPaintEvent *)
{
    drawScrollBar(this, !m_hideKnob);
}

CustomScroller::CustomScroller(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
}

void CustomScroller::paintEvent(QPaintEvent *)
{
    drawScrollBar(this, false);
}

void updateKnobVisibility(QAbstractScrollArea *area)
{
    if (!area)
        return;
    auto *scroller = qobject_cast<CVNScroller *>(area->verticalScrollBar());
    if (!scroller)
        return;
    // A range of 0 to 0 hides the knob; 0 to 1 already shows it.
    scroller->setHideKnob(scroller->maximum() <= scroller->minimum());
}

CVNScroller *installCVNScroller(QAbstractScrollArea *area)
{
    if (!area)
        return nullptr;
    auto *scroller = new CVNScroller(Qt::Vertical, area);
    // The area takes ownership of the new bar and deletes the former one, so pointers to the old
    // bar must not be used after this.
    area->setVerticalScrollBar(scroller);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With the area as context object the connection ends when the area is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(scroller, &QScrollBar::rangeChanged, area, [area] { updateKnobVisibility(area); });
    // rangeChanged reports later changes only; the present range is applied here.
    updateKnobVisibility(area);
    return scroller;
}
