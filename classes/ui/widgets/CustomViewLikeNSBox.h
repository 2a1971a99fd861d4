#pragma once
// A frame drawn like a group box: a one-point border whose top line runs
// through the middle of the title, with a gap behind the title. Without a
// title the border is closed.
#include <QColor>
#include <QPainterPath>
#include <QWidget>

class CustomViewLikeNSBox : public QWidget
{
    Q_OBJECT
public:
    explicit CustomViewLikeNSBox(QWidget *parent = nullptr);

    QString titleBox;                      // empty: no title
    QColor titleBoxColor = Qt::white;      // the title's colour
    QColor borderBoxColor = Qt::black;     // the border's colour

    // Where the parts of a titled frame go in bounds for a title of the size
    // (m: half the title's height).
    struct Geometry
    {
        QRectF frame;     // the border rectangle; its top line is frame.top()
        QRectF titleRect; // where the title is drawn
        QPainterPath path; // the open border, leaving the gap behind the title
        double gapStart = 0.0;
        double gapEnd = 0.0;
    };
    static Geometry titledFrameGeometry(const QRectF &bounds, const QSizeF &titleSize, bool roundHalfHeight);

    // The font the title is measured and drawn in.
    static QFont titleFont(double pointSize);

protected:
    void paintEvent(QPaintEvent *e) override;
};
