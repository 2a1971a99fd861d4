/*
 * Paints small line icons for chart tools in code instead of loading image files. Two tables map a
 * tool's name to a lambda that draws it; toolIcon looks in the table of the screen's bar first,
 * then in that of the trend-line tools. It prepares a transparent 22 by 22 pixmap, an antialiased
 * pen and an empty brush, and the lambda it found draws with these. Coordinates in the lambdas are
 * therefore pixels of that square, and a new drawing only needs an entry in one of the tables.
 */
#include "chart/tools/ChartToolIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include "appearance/ColorDataBases.h"

namespace charttools {

namespace {

using Drawing = std::function<void(QPainter &, const QColor &)>;

// The horizontal double arrow is drawn in both cases and the vertical one is added on request, so
// free-move shows four heads and horizontal-move two. The strokes run from 3 to 19, which leaves
// room for the 1.6 wide pen inside 22 pixels.
void drawArrows(QPainter &p, bool vertical)
{
    p.drawLine(3, 11, 19, 11);
    p.drawLine(6, 8, 3, 11);
    p.drawLine(6, 14, 3, 11);
    p.drawLine(16, 8, 19, 11);
    p.drawLine(16, 14, 19, 11);
    if (!vertical)
        return;
    p.drawLine(11, 3, 11, 19);
    p.drawLine(8, 6, 11, 3);
    p.drawLine(14, 6, 11, 3);
    p.drawLine(8, 16, 11, 19);
    p.drawLine(14, 16, 11, 19);
}

// The screen's bar.
const QHash<QString, Drawing> &screenDrawings()
{
    // Built at the first call and not changed afterwards, so the iterators toolIcon holds into it
    // stay valid.
    static const QHash<QString, Drawing> drawings = {
        {QStringLiteral("crossline"),
         [](QPainter &p, const QColor &) {
             p.drawLine(11, 3, 11, 19);
             p.drawLine(3, 11, 19, 11);
         }},
        {QStringLiteral("trendline"),
         [](QPainter &p, const QColor &) {
             p.drawLine(4, 18, 18, 4);
             p.drawEllipse(QPointF(4, 18), 2, 2);
             p.drawEllipse(QPointF(18, 4), 2, 2);
         }},
        {QStringLiteral("technical"),
         [](QPainter &p, const QColor &) {
             p.drawPolyline(QPolygonF({QPointF(3, 16), QPointF(8, 9), QPointF(12, 13), QPointF(19, 5)}));
             p.drawLine(3, 19, 19, 19);
         }},
        {QStringLiteral("design"),
         [](QPainter &p, const QColor &ink) {
             p.drawEllipse(QRectF(4, 4, 14, 14));
             // The brush is set only after the large circle, which therefore stays hollow while
             // the two dots are filled. The pen already carries the ink, so this is the one
             // drawing that needs the colour passed to it.
             p.setBrush(ink);
             p.drawEllipse(QPointF(9, 9), 1.5, 1.5);
             p.drawEllipse(QPointF(14, 10), 1.5, 1.5);
         }},
        {QStringLiteral("scale"),
         [](QPainter &p, const QColor &) {
             p.drawLine(11, 3, 11, 19);
             // Four ticks, at y 5, 9, 13 and 17, each centred on the axis at x 11.
             for (int y = 5; y <= 17; y += 4)
                 p.drawLine(7, y, 15, y);
         }},
        {QStringLiteral("datalist"),
         [](QPainter &p, const QColor &) {
             for (int y = 6; y <= 16; y += 5)
                 p.drawLine(4, y, 18, y);
         }},
        {QStringLiteral("setting"),
         [](QPainter &p, const QColor &) {
             p.drawRect(QRectF(4, 4, 14, 14));
             p.drawLine(8, 11, 10, 14);
             p.drawLine(10, 14, 15, 7);
         }},
        {QStringLiteral("print"),
         [](QPainter &p, const QColor &) {
             p.drawRect(QRectF(4, 9, 14, 7));
             p.drawRect(QRectF(7, 4, 8, 5));
             p.drawRect(QRectF(7, 14, 8, 5));
         }},
        {QStringLiteral("csv"),
         [](QPainter &p, const QColor &) {
             p.drawRect(QRectF(5, 3, 12, 16));
             for (int y = 8; y <= 14; y += 3)
                 p.drawLine(8, y, 14, y);
         }},
        {QStringLiteral("free-move"), [](QPainter &p, const QColor &) { drawArrows(p, true); }},
        {QStringLiteral("horizontal-move"), [](QPainter &p, const QColor &) { drawArrows(p, false); }},
    };
    return drawings;
}

// The trend-line tools.
const QHash<QString, Drawing> &lineToolDrawings()
{
    static const QHash<QString, Drawing> drawings = {
        {QStringLiteral("borderline"), [](QPainter &p, const QColor &) { p.drawLine(3, 11, 19, 11); }},
        {QStringLiteral("straightline"), [](QPainter &p, const QColor &) { p.drawLine(11, 3, 11, 19); }},
        {QStringLiteral("fibonacci-retrace"),
         [](QPainter &p, const QColor &) {
             for (int y : {4, 8, 12, 18})
                 p.drawLine(3, y, 19, y);
         }},
        {QStringLiteral("fibonacci-fans"),
         [](QPainter &p, const QColor &) {
             // The rays share the lower left corner (3, 19) and differ only in the height at which
             // they reach x 19.
             for (int y : {4, 10, 15})
                 p.drawLine(3, 19, 19, y);
         }},
        {QStringLiteral("fibonacci-expan"),
         [](QPainter &p, const QColor &) {
             p.drawPolyline(QPolygonF({QPointF(3, 18), QPointF(9, 8), QPointF(13, 14)}));
             for (int y : {4, 9})
                 p.drawLine(13, y, 19, y);
         }},
        {QStringLiteral("cursor"),
         [](QPainter &p, const QColor &) {
             p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(6, 17), QPointF(10, 13), QPointF(13, 19), QPointF(15, 18),
                                      QPointF(12, 12), QPointF(17, 12)}));
         }},
        {QStringLiteral("eraser"),
         [](QPainter &p, const QColor &) {
             p.drawPolygon(QPolygonF({QPointF(4, 14), QPointF(12, 5), QPointF(18, 10), QPointF(10, 19)}));
             p.drawLine(8, 10, 14, 15);
         }},
        {QStringLiteral("linecopy"),
         [](QPainter &p, const QColor &) {
             p.drawRect(QRectF(4, 7, 10, 11));
             // Only the visible part of the sheet behind is traced, from the front sheet's top
             // edge at (8, 7) round to its right edge at (14, 14). With no brush set, a full
             // second rectangle would show through the front one.
             p.drawPolyline(
                 QPolygonF({QPointF(8, 7), QPointF(8, 3), QPointF(18, 3), QPointF(18, 14), QPointF(14, 14)}));
         }},
        {QStringLiteral("linechange"),
         [](QPainter &p, const QColor &) {
             p.drawPolygon(QPolygonF({QPointF(4, 18), QPointF(5, 14), QPointF(15, 4), QPointF(18, 7), QPointF(8, 17)}));
             p.drawLine(13, 6, 16, 9);
         }},
        {QStringLiteral("lineclear"),
         [](QPainter &p, const QColor &) {
             p.drawLine(5, 5, 17, 17);
             p.drawLine(17, 5, 5, 17);
         }},
        {QStringLiteral("magnet"),
         [](QPainter &p, const QColor &) {
             QPainterPath u;
             u.moveTo(5, 4);
             u.lineTo(5, 12);
             // Qt counts angles counterclockwise from three o'clock, so the arc starts at the left
             // point (5, 12), where the line before it ended, passes the bottom at (11, 18) and
             // ends at (17, 12), from where the right leg goes up.
             u.arcTo(QRectF(5, 6, 12, 12), 180, 180);
             u.lineTo(17, 4);
             p.drawPath(u);
             p.drawLine(3, 7, 7, 7);
             p.drawLine(15, 7, 19, 7);
         }},
        {QStringLiteral("display-format"),
         [](QPainter &p, const QColor &) {
             p.drawRect(QRectF(3, 7, 11, 11));
             p.drawRect(QRectF(8, 3, 11, 11));
         }},
    };
    return drawings;
}

} // namespace

QIcon toolIcon(const QString &name, bool on)
{
    auto drawing = screenDrawings().constFind(name);
    if (drawing == screenDrawings().cend()) {
        // The second table is searched only when the first has no such name, so a name in both
        // would get the screen's drawing.
        drawing = lineToolDrawings().constFind(name);
        if (drawing == lineToolDrawings().cend())
            return QIcon();
    }
    QPixmap pixmap(22, 22);
    // A new pixmap's content is undefined, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight is a fixed blue that does not follow the theme; the dark grey serves only when
    // the theme gives no label colour.
    const QColor ink = on ? QColor(80, 160, 255) : ColorDataBases::colorString().value_or(QColor(60, 64, 72));
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    (*drawing)(p, ink);
    return QIcon(pixmap);
}

} // namespace charttools
