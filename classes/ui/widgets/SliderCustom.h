#pragma once
// A slider on a white background (the chart container's).
#include <QSlider>

class SliderCustom : public QSlider
{
    Q_OBJECT
public:
    explicit SliderCustom(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;
};
