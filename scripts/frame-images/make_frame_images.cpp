// Draws the pictures of the screen frames into resources/frame/ as PNG files:
// the title-bar buttons in their three forms (active, pressed "_click",
// inactive "_deactive") for both themes ("_blue", "_white"), the title-bar
// backgrounds and the resize cursors of the corners. The pictures are the
// project's own; run this again after changing one:
//
//   g++ -std=c++20 -fPIC scripts/frame-images/make_frame_images.cpp -o /tmp/make_frame_images \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/make_frame_images resources/frame
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Set once in main() before anything is drawn; save() puts it in front of each file name.
QString g_dir;
// Edge length of the square buttons. The glyphs below use fixed coordinates around the centre (9,
// 9), so changing this number resizes the plate but not the drawings on it.
constexpr int kButton = 18;

// A picture that cannot be written is named on stderr and the run carries on with the next one.
void save(const QImage &image, const QString &name)
{
    const QString path = g_dir + "/" + name + ".png";
    if (!image.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // The fill clears the undefined pixels of a new image; button corners outside the rounded
    // plate stay see-through because of it.
    image.fill(Qt::transparent);
    return image;
}

// The colours of one form of a button in one theme.
struct Look
{
    QColor background; // transparent: no plate
    QColor border;
    QColor glyph;
};

struct Theme
{
    // Ends the names of the files drawn in this theme, after any state part, as in
    // "close_click_blue".
    QString suffix;
    Look active, pressed, inactive;
    Look onActive, onPressed; // the keep-in-front button while it is on
    Look closePressed;
    QColor titleTop, titleBottom, titleLine;
    QColor titleTopInactive, titleBottomInactive, titleLineInactive;
};

// The values are matched to the fields of Theme by position. Two swapped entries of the same type
// still compile and just give wrong pictures, so keep the order: active, pressed, inactive, the
// two "on" looks, the pressed close button, then the title colours.
const Theme kThemes[] = {
    {QStringLiteral("_blue"),
     {QColor("#24416B"), QColor("#3A5F94"), QColor("#D8E4F4")},
     {QColor("#3C6DB0"), QColor("#5A8CD0"), QColor("#FFFFFF")},
     {QColor(0, 0, 0, 0), QColor("#2A3B55"), QColor("#6B7A90")},
     {QColor("#B07A1E"), QColor("#D09A3E"), QColor("#FFFFFF")},
     {QColor("#D0962E"), QColor("#E8B458"), QColor("#FFFFFF")},
     {QColor("#B03A48"), QColor("#D05A68"), QColor("#FFFFFF")},
     QColor("#2E558F"), QColor("#1A3560"), QColor("#0F1B2D"),
     QColor("#1E2C43"), QColor("#162234"), QColor("#0F1B2D")},
    {QStringLiteral("_white"),
     {QColor("#FFFFFF"), QColor("#9FB4CF"), QColor("#24384F")},
     {QColor("#B5CDEB"), QColor("#7E9CC4"), QColor("#0E1A2C")},
     {QColor("#EEF1F5"), QColor("#C8D0DB"), QColor("#A0A8B4")},
     {QColor("#F2C45A"), QColor("#C99A2E"), QColor("#3A2A00")},
     {QColor("#E0AE3A"), QColor("#B08418"), QColor("#2A1E00")},
     {QColor("#E8A0A8"), QColor("#C06070"), QColor("#3A0A10")},
     QColor("#DCE8F7"), QColor("#B9D0EE"), QColor("#9FB4CF"),
     QColor("#F0F2F6"), QColor("#E1E6ED"), QColor("#C8D0DB")},
};

using Glyph = std::function<void(QPainter &, const QColor &, const QColor &)>;

// Round caps lengthen a line by half the pen width at both ends: a line from x 5 to 13 with width
// 2.0 covers 4 to 14. The glyph coordinates leave room for that.
QPen glyphPen(const QColor &c, double width = 1.6)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Draws the plate first and lets the glyph paint over it with the same painter. A glyph sets its
// own pen and brush, since it inherits those of the plate.
void drawButton(const QString &name, const Look &look, const Glyph &glyph)
{
    QImage image = canvas(kButton, kButton);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look.border, 1));
    p.setBrush(look.background);
    // The half-pixel offset puts the one pixel wide border exactly on whole pixels, 0 to 18, so
    // its straight parts stay sharp under antialiasing.
    p.drawRoundedRect(QRectF(0.5, 0.5, kButton - 1, kButton - 1), 3, 3);
    // The plate colour goes along so that a glyph can hide its own lines behind a filled shape.
    // Without a plate it is transparent and such a shape hides nothing.
    glyph(p, look.glyph, look.background.alpha() ? look.background : QColor(Qt::transparent));
    p.end();
    save(image, name);
}

void arrowHead(QPainter &p, QPointF tip, QPointF from, const QColor &c)
{
    // The angle of the line towards the tip. The two rear corners lie 3.6 back from the tip,
    // turned 0.6 radians to either side. For a tip at (10, 0) seen from (0, 0) they are about
    // (7.0, 2.0) and (7.0, -2.0); "from" gives just the direction.
    const double a = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    const double len = 3.6;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - QPointF(len * std::cos(a - 0.6), len * std::sin(a - 0.6)));
    head.lineTo(tip - QPointF(len * std::cos(a + 0.6), len * std::sin(a + 0.6)));
    head.closeSubpath();
    p.setPen(glyphPen(c, 1.0));
    p.setBrush(c);
    p.drawPath(head);
}

const Glyph kMinimize = [](QPainter &p, const QColor &c, const QColor &) {
    p.setPen(glyphPen(c, 2.0));
    p.drawLine(QPointF(5, 12.5), QPointF(13, 12.5));
};
const Glyph kMaximize = [](QPainter &p, const QColor &c, const QColor &) {
    p.setPen(glyphPen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, 9, 9));
    // A thicker line over the top edge makes the square read as a window with a title bar.
    p.setPen(glyphPen(c, 2.0));
    p.drawLine(QPointF(4.5, 5), QPointF(13.5, 5));
};
const Glyph kNormal = [](QPainter &p, const QColor &c, const QColor &plate) {
    p.setPen(glyphPen(c, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7, 4, 7, 7));
    // The front window is filled with the plate colour to cover the corner of the one behind it,
    // so the back window has to be drawn first.
    p.setBrush(plate);
    p.drawRect(QRectF(4, 7, 7, 7));
    p.drawLine(QPointF(4, 7.5), QPointF(11, 7.5));
};
const Glyph kClose = [](QPainter &p, const QColor &c, const QColor &) {
    p.setPen(glyphPen(c, 1.8));
    p.drawLine(QPointF(5.5, 5.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 5.5), QPointF(5.5, 12.5));
};
const Glyph kGear = [](QPainter &p, const QColor &c, const QColor &) {
    p.setPen(glyphPen(c, 1.8));
    // The teeth start at radius 4.2, inside the outer edge of the ring: radius 3.6 plus half of
    // the 1.6 pen is 4.4. That overlap joins them to the ring.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(9 + 4.2 * std::cos(a), 9 + 4.2 * std::sin(a)),
                   QPointF(9 + 6.2 * std::cos(a), 9 + 6.2 * std::sin(a)));
    }
    p.setPen(glyphPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 9), 3.6, 3.6);
    p.setBrush(c);
    p.drawEllipse(QPointF(9, 9), 1.0, 1.0);
};
const Glyph kPaint = [](QPainter &p, const QColor &c, const QColor &) {
    QPainterPath palette;
    palette.addEllipse(QRectF(3.5, 4, 11.5, 10));
    QPainterPath notch;
    notch.addEllipse(QRectF(10, 9.5, 4, 4));
    p.setPen(glyphPen(c, 1.3));
    p.setBrush(Qt::NoBrush);
    // The notch is cut out of the path itself, so the outline follows the bite at the lower right.
    // That needs no plate colour and works on a button without a plate too.
    p.drawPath(palette.subtracted(notch));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (const QPointF &dot : {QPointF(6.5, 8), QPointF(9, 6.3), QPointF(11.8, 7.2), QPointF(6.8, 11.2)})
        p.drawEllipse(dot, 1.1, 1.1);
};
const Glyph kMenu = [](QPainter &p, const QColor &c, const QColor &) {
    p.setPen(glyphPen(c, 1.6));
    for (double y : {5.5, 9.0, 12.5})
        p.drawLine(QPointF(5, y), QPointF(13, y));
};
// A window with an arrow out of it (detach) or into it (attach).
Glyph boxAndArrow(bool outwards)
{
    // The flag is captured by value because the returned function is called long after this one
    // has ended.
    return [outwards](QPainter &p, const QColor &c, const QColor &) {
        p.setPen(glyphPen(c, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3.5, 7.5, 7, 7));
        // The inner end lies within the box, the outer end up and to the right of it. The
        // direction decides which of the two gets the head.
        const QPointF inner(8.5, 9.5), outer(14.5, 3.5);
        p.setPen(glyphPen(c, 1.5));
        if (outwards) {
            // The shaft stops 1.5 short of the tip on both axes, here at (13, 5). Run to the tip,
            // its round end would stick out past the point of the head.
            p.drawLine(inner, outer - QPointF(1.5, -1.5));
            arrowHead(p, outer, inner, c);
        } else {
            p.drawLine(outer, inner + QPointF(1.5, -1.5));
            arrowHead(p, inner, outer, c);
        }
    };
}
// A pin (keep in front).
Glyph pin(bool filled)
{
    // The filled head marks the "on" state; the outline alone is the "off" state.
    return [filled](QPainter &p, const QColor &c, const QColor &) {
        p.setPen(glyphPen(c, 1.4));
        p.setBrush(filled ? QBrush(c) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(9, 6.5), 3.0, 3.0);
        p.setPen(glyphPen(c, 1.6));
        p.drawLine(QPointF(9, 9.5), QPointF(9, 14.5));
        p.drawLine(QPointF(6, 10), QPointF(12, 10));
    };
}

void buttons()
{
    struct Item
    {
        QString name;
        Glyph glyph;
    };
    // The name is the start of the file name. Ten buttons in three forms, plus the two "topwin_on"
    // pictures, give 32 files for a theme.
    const Item items[] = {
        {QStringLiteral("minimize"), kMinimize},     {QStringLiteral("maximize"), kMaximize},
        {QStringLiteral("normal"), kNormal},         {QStringLiteral("close"), kClose},
        {QStringLiteral("gear"), kGear},             {QStringLiteral("paint"), kPaint},
        {QStringLiteral("menu"), kMenu},             {QStringLiteral("detach"), boxAndArrow(true)},
        {QStringLiteral("attach"), boxAndArrow(false)}, {QStringLiteral("topwin"), pin(false)},
    };
    for (const Theme &theme : kThemes) {
        for (const Item &item : items) {
            drawButton(item.name + theme.suffix, theme.active, item.glyph);
            drawButton(item.name + "_click" + theme.suffix,
                       item.name == "close" ? theme.closePressed : theme.pressed, item.glyph);
            drawButton(item.name + "_deactive" + theme.suffix, theme.inactive, item.glyph);
        }
        // The pin that is switched on is drawn in two forms, active and pressed; there is no
        // "_deactive" picture of it.
        drawButton("topwin_on" + theme.suffix, theme.onActive, pin(true));
        drawButton("topwin_on_click" + theme.suffix, theme.onPressed, pin(true));
    }
}

void titleBackgrounds()
{
    for (const Theme &theme : kThemes) {
        for (bool active : {true, false}) {
            // A strip of 8 pixels is enough because a row has one colour throughout, so the
            // picture can be repeated or stretched sideways.
            QImage image = canvas(8, 30);
            QPainter p(&image);
            QLinearGradient g(0, 0, 0, 30);
            g.setColorAt(0, active ? theme.titleTop : theme.titleTopInactive);
            g.setColorAt(1, active ? theme.titleBottom : theme.titleBottomInactive);
            p.fillRect(QRect(0, 0, 8, 30), g);
            // Painted after the gradient: it replaces the last row, y 29, with the separating
            // line.
            p.fillRect(QRect(0, 29, 8, 1), active ? theme.titleLine : theme.titleLineInactive);
            p.end();
            save(image, (active ? QStringLiteral("title_bg") : QStringLiteral("title_bg_deactive")) + theme.suffix);
        }
    }
}

// A resize cursor: a white arrow with a black outline along the diagonal
// from `from` to `to`, heads at the ends asked for.
void cursor(const QString &name, QPointF from, QPointF to, bool headAtFrom, bool headAtTo)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Two passes over the same shape: first wide in black, then narrower in white. What the second
    // leaves uncovered is the outline, (4.0 - 1.8) / 2 = 1.1 pixels on either side of the line.
    for (int pass = 0; pass < 2; ++pass) {
        const QColor c = pass == 0 ? QColor(Qt::black) : QColor(Qt::white);
        const double w = pass == 0 ? 4.0 : 1.8;
        QPen pen(c, w);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(from, to);
        p.setBrush(c);
        auto head = [&](QPointF tip, QPointF back) {
            const double a = std::atan2(tip.y() - back.y(), tip.x() - back.x());
            // Both passes use the same tip. The black head is longer and has the wider pen, so it
            // shows around the white one. The corners are found as in arrowHead().
            const double len = pass == 0 ? 7.0 : 5.2;
            QPainterPath path;
            path.moveTo(tip);
            path.lineTo(tip - QPointF(len * std::cos(a - 0.7), len * std::sin(a - 0.7)));
            path.lineTo(tip - QPointF(len * std::cos(a + 0.7), len * std::sin(a + 0.7)));
            path.closeSubpath();
            p.setPen(QPen(c, pass == 0 ? 1.5 : 0.5));
            p.drawPath(path);
            p.setPen(pen);
        };
        if (headAtFrom)
            head(from, to);
        if (headAtTo)
            head(to, from);
    }
    p.end();
    save(image, name);
}

void cursors()
{
    // The corner points keep 2 pixels from the edge of the 16 pixel canvas, which leaves room for
    // the black outline at the tips.
    const QPointF ul(2, 2), lr(14, 14), ur(14, 2), ll(2, 14), centre(8, 8);
    cursor(QStringLiteral("NWSEResizeCursor"), ul, lr, true, true);
    cursor(QStringLiteral("NESWResizeCursor"), ll, ur, true, true);
    // A cursor with one head starts beyond the centre on the far side, here at (4, 12), so that
    // its shaft is long enough to show the direction.
    cursor(QStringLiteral("NEResizeCursor"), centre + QPointF(-4, 4), ur, false, true);
    cursor(QStringLiteral("NWResizeCursor"), centre + QPointF(4, 4), ul, false, true);
    cursor(QStringLiteral("SEResizeCursor"), centre + QPointF(-4, -4), lr, false, true);
    cursor(QStringLiteral("SWResizeCursor"), centre + QPointF(4, -4), ll, false, true);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/frame");
    // The folder has to exist before the first save, since writing an image does not create it.
    QDir().mkpath(g_dir);
    buttons();
    titleBackgrounds();
    cursors();
    return 0;
}
