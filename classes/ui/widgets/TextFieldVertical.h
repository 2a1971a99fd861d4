#pragma once
// A label whose text sits on one line, centred vertically: when the field is
// taller than a line of its font, the text is drawn in a line-high rectangle
// in the middle. Placed by window layouts.
#include <QLabel>

class TextFieldVertical : public QLabel
{
    Q_OBJECT
public:
    explicit TextFieldVertical(QWidget *parent = nullptr);
    explicit TextFieldVertical(const QString &text, QWidget *parent = nullptr);

    // The text's rectangle.
    QRectF titleRect() const;
    // Accepted and ignored: the text is always centred.
    void setVerticalCentering(bool) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};
