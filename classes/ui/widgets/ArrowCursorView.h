#pragma once
// A right-click view that shows the plain arrow pointer over itself whatever
// pointer its parent uses (a view laid over a text field or a divider).
// Children that set a pointer of their own keep it.
#include "ui/widgets/ViewHandlerRightClick.h"

class ArrowCursorView : public ViewHandlerRightClick
{
    Q_OBJECT
public:
    explicit ArrowCursorView(QWidget *parent = nullptr);
};
