#pragma once
// A button whose content is drawn in a rectangle 74 points wide from the
// left of the standard one (the trail buttons of the order windows).
#include <QPushButton>

class TrailButtonCell : public QPushButton
{
    Q_OBJECT
public:
    explicit TrailButtonCell(const QString &text = QString(), QWidget *parent = nullptr);

    static QRect drawingRectForBounds(const QRect &standard);

protected:
    void paintEvent(QPaintEvent *e) override;
};
