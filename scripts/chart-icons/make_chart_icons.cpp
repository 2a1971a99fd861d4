// Draws the chart marker icons into resources/chart/ as PNG files. The icons
// are the project's own; run this again after changing a shape:
//
//   g++ -std=c++20 -fPIC scripts/chart-icons/make_chart_icons.cpp -o /tmp/make_chart_icons \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/make_chart_icons resources/chart
//
// Tinted layers (position icons, layer "a" of order and trigger icons) are
// drawn opaque in one colour: the chart replaces their colour by the user's
// marker colour wherever they are opaque. Layer "b" is drawn on top as it is.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {

// The output folder, shared by the whole run. main() sets it before the first icon is drawn; with
// it still empty, save() would build a path such as "/name.png".
QString g_dir;

// Writes one finished icon as a PNG. A failed write is reported on stderr and the run goes on, so
// one unwritable file does not stop the others.
void save(const QImage &image, const QString &name)
{
    const QString path = g_dir + "/" + name + ".png";
    if (!image.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QImage canvas(int w, int h)
{
    // A new QImage has undefined pixels, so the fill is needed: without it the places no shape
    // covers would hold noise instead of being see-through.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A label with a pointer on the left, for positions and orders: the pointer
// touches the price line at the left middle.
QPainterPath tagPath(double w, double h, double inset)
{
    // The inset pulls the whole outline inwards, so one path serves both as a full-size body and
    // as a smaller one. With w 40, h 18 and inset 1.5 the tip is at (1.5, 9), the top edge starts
    // at (7.5, 1.5) and the right edge lies at 38.5.
    const double r = 3;
    const double px = 6; // pointer depth
    QPainterPath path;
    // Runs clockwise from the tip. The right corners are curves whose control point is the square
    // corner, and closing the path draws the slanted lower edge back to the tip.
    path.moveTo(inset, h / 2);
    path.lineTo(px + inset, inset);
    path.lineTo(w - r - inset, inset);
    path.quadTo(w - inset, inset, w - inset, r + inset);
    path.lineTo(w - inset, h - r - inset);
    path.quadTo(w - inset, h - inset, w - r - inset, h - inset);
    path.lineTo(px + inset, h - inset);
    path.closeSubpath();
    return path;
}

// A small arrow: up for the ask side (buy), down for the bid side (sell).
QPainterPath sideArrow(double cx, double cy, double size, bool up)
{
    QPainterPath path;
    // y grows downwards, so the sign turns the triangle over. With cy 9 and size 3 an upward arrow
    // has its base at 10.5 and its apex at 7.5; the base is twice the size wide.
    const double s = up ? -1 : 1;
    path.moveTo(cx - size, cy - s * size / 2);
    path.lineTo(cx + size, cy - s * size / 2);
    path.lineTo(cx, cy + s * size / 2);
    path.closeSubpath();
    return path;
}

// Writes four one-layer icons, a plain and a selected one for either side. The side changes just
// the file name; selection makes the body fill the canvas instead of leaving a 1.5 pixel margin.
void positionIcons()
{
    for (const bool bid : {true, false}) {
        for (const bool select : {false, true}) {
            QImage image = canvas(40, 18);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            p.drawPath(tagPath(40, 18, select ? 0 : 1.5));
            // Painting is closed before the image is read for saving.
            p.end();
            save(image, QStringLiteral("chart-icon_position-%1%2").arg(bid ? "bid" : "ask", select ? "_select" : ""));
        }
    }
}

// Layer a: the tinted body; layer b: outline and side arrow drawn over it.
void twoLayerIcons(const QString &stem, int w, int h, bool trigger)
{
    // Each call writes eight files: two sides, plain and selected, two layers. The layers of one
    // icon share their canvas size, so they line up when drawn over each other.
    for (const bool bid : {true, false}) {
        for (const bool select : {false, true}) {
            const QString suffix = select ? QStringLiteral("_select") : QString();
            const QString side = bid ? QStringLiteral("bid") : QStringLiteral("ask");
            QImage a = canvas(w, h);
            {
                // The inner block ends the painter's life before save() reads the image; layer b
                // does the same.
                QPainter p(&a);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255));
                p.drawPath(tagPath(w, h, select ? 0 : 1.5));
            }
            save(a, QStringLiteral("chart-icon_%1-%2_a%3").arg(stem, side, suffix));

            QImage b = canvas(w, h);
            {
                QPainter p(&b);
                p.setRenderHint(QPainter::Antialiasing);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(select ? QColor(255, 255, 255) : QColor(40, 40, 40, 200), select ? 1.5 : 1.0));
                // The inset matches half the pen width, so the stroke ends where the body of layer
                // a ends. Selected: 0.75 minus half of 1.5 reaches 0. Plain: 2 minus half of 1.0
                // reaches the body's 1.5.
                p.drawPath(tagPath(w, h, select ? 0.75 : 2));
                p.setPen(Qt::NoPen);
                p.setBrush(bid ? QColor(30, 80, 200) : QColor(210, 40, 40));
                // A bid icon gets the downward arrow, hence the negation. At width 40 the arrow
                // spans x 31 to 37, just inside the outline's right edge.
                p.drawPath(sideArrow(w - 6, h / 2.0, 3, !bid));
                if (trigger) {
                    // A small flash: the order waits for its activation price.
                    QPainterPath flash;
                    // A zigzag from y 3 to h - 3 that starts right of the 6 pixel pointer. Its x
                    // values are fixed and end at 13, so the side arrow, placed from the right
                    // edge, needs a canvas wide enough to keep clear of it.
                    flash.moveTo(9, 3);
                    flash.lineTo(7, h / 2.0 + 1);
                    flash.lineTo(10, h / 2.0 + 1);
                    flash.lineTo(8, h - 3);
                    flash.lineTo(13, h / 2.0 - 1);
                    flash.lineTo(10, h / 2.0 - 1);
                    flash.lineTo(12, 3);
                    flash.closeSubpath();
                    p.setBrush(QColor(250, 200, 0));
                    p.drawPath(flash);
                }
            }
            save(b, QStringLiteral("chart-icon_%1-%2_b%3").arg(stem, side, suffix));
        }
    }
}

void bellIcons()
{
    for (const bool ask : {true, false}) {
        QImage image = canvas(16, 16);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor body = ask ? QColor(240, 90, 90) : QColor(80, 140, 240);
        QPainterPath bell;
        // The bell is mirrored about x 8: the rim points 2 and 14 match, as do the shoulders 4 and
        // 12. Closing the path draws the flat rim at y 12.
        bell.moveTo(2, 12);
        bell.quadTo(4, 11, 4, 7);
        bell.cubicTo(4, 2.5, 12, 2.5, 12, 7);
        bell.quadTo(12, 11, 14, 12);
        bell.closeSubpath();
        p.setPen(QPen(QColor(60, 40, 0), 1));
        p.setBrush(body);
        p.drawPath(bell);
        p.setBrush(QColor(255, 215, 0));
        // Drawn after the body so that the clapper lies over the rim; the small knob on top
        // follows with the same pen and brush.
        p.drawEllipse(QRectF(6.5, 11.5, 3, 3));
        p.drawEllipse(QRectF(7, 1, 2, 2));
        p.end();
        save(image, ask ? QStringLiteral("chart-icon_bell-ask") : QStringLiteral("chart-icon_bell-bit"));
    }
}

// A round face with two eyes; the caller draws the mouth.
void face(QPainter &p, QImage &image, const QColor &outline, const QColor &fill, const QColor &eyes)
{
    // The caller passes a painter that is not yet active. It is left active on return, with the
    // outline pen set and no brush, so the mouth can be drawn at once as a bare line; the caller
    // must then call end().
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline, 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 15, 15));
    p.setBrush(eyes);
    p.drawEllipse(QRectF(5.5, 6, 2, 2.5));
    p.drawEllipse(QRectF(10.5, 6, 2, 2.5));
    p.setBrush(Qt::NoBrush);
}

void commentIcons()
{
    {
        // The painter is declared before the image, so the image is destroyed first. The end()
        // below is therefore needed: Qt does not allow a paint device to go away while it is being
        // painted on.
        QPainter p;
        QImage image = canvas(18, 18);
        face(p, image, QColor(120, 80, 0), QColor(255, 214, 60), QColor(60, 40, 0));
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
        // From 200 over 140 degrees is the lower part of the ellipse, a smile; the crying face
        // starts at 20 and gets the upper part.
        p.drawArc(QRectF(5, 7, 8, 6), 200 * 16, 140 * 16);
        p.end();
        save(image, QStringLiteral("chart-icon_smile"));
    }
    {
        QPainter p;
        QImage image = canvas(18, 18);
        face(p, image, QColor(0, 60, 120), QColor(150, 200, 255), QColor(0, 40, 80));
        p.drawArc(QRectF(5, 11, 8, 5), 20 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 120, 255));
        // The tear sits below the left eye, so it is drawn after face() has placed the eyes.
        p.drawEllipse(QRectF(4.5, 9, 2, 3));
        p.end();
        save(image, QStringLiteral("chart-icon_cry"));
    }
    {
        QImage image = canvas(18, 18);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath heart;
        // Starts at the lower tip, goes up the left side to the notch at (9, 5) and down the right
        // side back to the tip, so the path needs no closing line.
        heart.moveTo(9, 16);
        heart.cubicTo(1, 10, 0, 5, 4.5, 3);
        heart.cubicTo(7, 2, 8.5, 3.5, 9, 5);
        heart.cubicTo(9.5, 3.5, 11, 2, 13.5, 3);
        heart.cubicTo(18, 5, 17, 10, 9, 16);
        p.setPen(QPen(QColor(140, 0, 40), 1));
        p.setBrush(QColor(240, 60, 100));
        p.drawPath(heart);
        p.end();
        save(image, QStringLiteral("chart-icon_heart"));
    }
    {
        QImage image = canvas(18, 18);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath star;
        // Ten points, 36 degrees apart, alternate between the outer radius 8 and the inner 3.4.
        // The start at -90 degrees is the top, since y grows downwards: point 0 is (9, 1.5). The
        // centre sits at 9.5 because the lower tips reach only to about y 16.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? 8 : 3.4;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(9 + r * std::cos(a), 9.5 + r * std::sin(a));
            if (i == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(150, 100, 0), 1));
        p.setBrush(QColor(255, 200, 30));
        p.drawPath(star);
        p.end();
        save(image, QStringLiteral("chart-icon_star"));
    }
    {
        QImage image = canvas(18, 18);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 140, 0), 1.5));
        // Eight rays, 45 degrees apart, run from radius 5.5 to 8. The disc drawn afterwards has
        // radius 4, which leaves a gap between it and the rays.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(9 + 5.5 * std::cos(a), 9 + 5.5 * std::sin(a)),
                       QPointF(9 + 8 * std::cos(a), 9 + 8 * std::sin(a)));
        }
        p.setPen(QPen(QColor(200, 100, 0), 1));
        p.setBrush(QColor(255, 190, 40));
        p.drawEllipse(QRectF(5, 5, 8, 8));
        p.end();
        save(image, QStringLiteral("chart-icon_sun"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The default is relative to the working directory, so without an argument the program has to
    // be started from the project's top folder.
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/chart");
    // Saving an image does not create folders, so the path is made first, missing parents
    // included.
    QDir().mkpath(g_dir);
    positionIcons();
    twoLayerIcons(QStringLiteral("shinki"), 40, 18, false);
    twoLayerIcons(QStringLiteral("triggershinki"), 40, 18, true);
    twoLayerIcons(QStringLiteral("kessai"), 40, 18, false);
    twoLayerIcons(QStringLiteral("triggerkessai"), 40, 18, true);
    // The narrow form: at width 22 the side arrow spans x 13 to 19 and the flash ends at 13, so
    // the two just meet. A smaller width would make them overlap.
    twoLayerIcons(QStringLiteral("trigger"), 22, 18, true);
    bellIcons();
    commentIcons();
    return 0;
}
