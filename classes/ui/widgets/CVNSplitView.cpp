/*
 * Stacks widgets vertically and emits subviewsResized after a divider moves or the view itself is
 * resized. adjustSubviews() scales the present heights to the space left beside the dividers.
 */
#include "ui/widgets/CVNSplitView.h"

#include <QResizeEvent>

CVNSplitView::CVNSplitView(QWidget *parent)
    : QSplitter(Qt::Vertical, parent)
{
    setHandleWidth(kDividerThickness);
    setChildrenCollapsible(true);
    setOpaqueResize(true);
    connect(this, &QSplitter::splitterMoved, this, [this](int, int) { emit subviewsResized(this); });
}

void CVNSplitView::setPosition(int position, int index)
{
    // QSplitter counts a hidden handle 0 before the first widget, so divider 0 is handle 1.
    moveSplitter(position, index + 1);
}

void CVNSplitView::adjustSubviews()
{
    QList<int> heights = sizes();
    int total = 0;
    for (int h : heights)
        total += h;
    const int available = height() - handleWidth() * std::max<int>(0, int(heights.size()) - 1);
    if (heights.isEmpty())
        return;
    if (total <= 0) {
        for (int &h : heights)
            h = available / int(heights.size());
    } else {
        int used = 0;
        for (qsizetype i = 0; i < heights.size(); ++i) {
            // The last view takes the remainder, so rounding down loses no pixel: heights 100 and
            // 200 with 400 available become 133 and 267.
            heights[i] = i + 1 == heights.size() ? available - used : int(double(heights[i]) * available / total);
            used += heights[i];
        }
    }
    setSizes(heights);
}

void CVNSplitView::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    emit subviewsResized(this);
}
