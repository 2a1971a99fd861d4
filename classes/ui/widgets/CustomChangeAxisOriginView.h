#pragma once
// A plain container whose origin is the top-left corner, y growing downwards
// (the chart's container).
#include <QWidget>

class CustomChangeAxisOriginView : public QWidget
{
    Q_OBJECT
public:
    explicit CustomChangeAxisOriginView(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }
    bool isFlipped() const { return true; }
};
