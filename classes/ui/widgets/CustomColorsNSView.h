#pragma once
// A view with an optional fill, an optional stroked frame and four separately
// enabled edge lines, each in its own colour. Nothing is enabled at creation,
// so a new view draws nothing. The screens choose the colours.
#include <QColor>
#include <QWidget>

class CustomColorsNSView : public QWidget
{
    Q_OBJECT
public:
    explicit CustomColorsNSView(QWidget *parent = nullptr);

    QColor fillColor, rectStrokeColor, leftStrokeColor, rightStrokeColor, bottomStrokeColor, topStrokeColor;
    bool enabledFillColor = false;
    bool enabledRectStrokeColor = false;
    bool enabledLeftStrokeColor = false;
    bool enabledRightStrokeColor = false;
    bool enabledBottomStrokeColor = false;
    bool enabledTopStrokeColor = false;
    // Width of the frame, and of the edge lines while no frame is drawn.
    double defaultStrokeWidth = 1.0;

protected:
    void paintEvent(QPaintEvent *e) override;
};
