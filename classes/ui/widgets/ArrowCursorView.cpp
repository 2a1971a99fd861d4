#include "ui/widgets/ArrowCursorView.h"

ArrowCursorView::ArrowCursorView(QWidget *parent)
    : ViewHandlerRightClick(parent)
{
    // Explicit: a widget without a cursor of its own inherits its parent's.
    setCursor(Qt::ArrowCursor);
}
