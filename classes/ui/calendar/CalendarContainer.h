#pragma once
// The background of the calendar's grid: the gaps between cells show the
// theme's border colour as grid lines.
#include <QSizeF>
#include <QWidget>

class CalendarContainer : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarContainer(QWidget *parent = nullptr);

    double borderWidth = 0;
    QSizeF cellSize;

protected:
    void paintEvent(QPaintEvent *event) override;
};
