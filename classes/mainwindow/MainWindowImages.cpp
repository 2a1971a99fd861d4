/*
 * Supplies the main window's pictures by name, taking a bundled image when there is one and
 * otherwise painting a substitute in code. The name alone decides everything: its theme mark picks
 * a colour set, and what remains after the theme prefix picks the shape, size and pressed or
 * rollover look. Painted pictures are kept in a table for the life of the process, so each name is
 * painted at most once. A name that no rule recognises yields a null pixmap, which callers can
 * detect with isNull().
 */
#include "mainwindow/MainWindowImages.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include "ui/theme/ThemeUtils.h"

namespace {

// The colours the painting helpers share: top and bottom are the ends of the background gradient,
// line is for separators, accent for icons and the logo.
struct Theme
{
    bool blue = true;
    QColor top, bottom, line, text, accent;
};

Theme themeOf(const QString &name)
{
    Theme t;
    // The light set needs "white_" at the front or "_white" at the end; a name with neither mark
    // gets the dark blue set.
    t.blue = !name.startsWith(QLatin1String("white_")) && !name.endsWith(QLatin1String("_white"));
    if (t.blue) {
        t.top = QColor(0x24, 0x3a, 0x5c);
        t.bottom = QColor(0x10, 0x1c, 0x30);
        t.line = QColor(0x3a, 0x50, 0x70);
        t.text = QColor(0xe8, 0xee, 0xf6);
        t.accent = QColor(0x5a, 0x9c, 0xe6);
    } else {
        t.top = QColor(0xfb, 0xfc, 0xfd);
        t.bottom = QColor(0xdc, 0xe1, 0xe8);
        t.line = QColor(0xb4, 0xbc, 0xc8);
        t.text = QColor(0x22, 0x2c, 0x3a);
        t.accent = QColor(0x2a, 0x6c, 0xc0);
    }
    return t;
}

QPixmap blank(int w, int h)
{
    QPixmap p(w, h);
    // A new QPixmap has undefined content, so it must be filled before anything is painted over
    // it; the transparent fill also gives it an alpha channel.
    p.fill(Qt::transparent);
    return p;
}

QPixmap gradient(int w, int h, QColor top, QColor bottom)
{
    QPixmap p = blank(w, h);
    QPainter painter(&p);
    // The gradient runs down the full height, so its colours do not vary across the width and the
    // picture can be stretched sideways without a visible change.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    painter.fillRect(p.rect(), g);
    return p;
}

// One toolbar icon, 32 x 32; look 1 normal, 2 rollover (lighter), 3 pressed (darker).
QPixmap toolbarIcon(const QString &kind, const Theme &t, int look)
{
    QPixmap p = blank(32, 32);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    // Sell and buy replace the accent with a fixed red and blue, so these two look the same in
    // both themes. The look is applied afterwards and therefore shifts whichever colour was
    // chosen.
    QColor c = t.accent;
    if (kind == QLatin1String("sell"))
        c = QColor(0xd6, 0x3c, 0x3c);
    else if (kind == QLatin1String("buy"))
        c = QColor(0x2f, 0x7d, 0xe1);
    if (look == 2)
        c = c.lighter(130);
    else if (look == 3)
        c = c.darker(130);
    painter.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (kind == QLatin1String("sell") || kind == QLatin1String("buy")) {
        // The arrows are solid shapes without an outline, unlike the stroked icons below.
        painter.setBrush(c);
        painter.setPen(Qt::NoPen);
        QPainterPath arrow;
        if (kind == QLatin1String("buy")) {
            arrow.moveTo(16, 4);
            arrow.lineTo(28, 18);
            arrow.lineTo(20, 18);
            arrow.lineTo(20, 28);
            arrow.lineTo(12, 28);
            arrow.lineTo(12, 18);
            arrow.lineTo(4, 18);
        } else {
            // The buy arrow mirrored top to bottom: each y becomes 32 - y, so the tip moves from 4
            // to 28.
            arrow.moveTo(16, 28);
            arrow.lineTo(28, 14);
            arrow.lineTo(20, 14);
            arrow.lineTo(20, 4);
            arrow.lineTo(12, 4);
            arrow.lineTo(12, 14);
            arrow.lineTo(4, 14);
        }
        arrow.closeSubpath();
        painter.drawPath(arrow);
    } else if (kind == QLatin1String("packageOrder")) {
        // Each sheet is shifted 3 right and 5 down; the last spans 11 to 29 across and 15 to 25
        // down, inside the 32-pixel square.
        for (int i = 0; i < 3; ++i)
            painter.drawRoundedRect(QRectF(5 + i * 3, 5 + i * 5, 18, 10), 2, 2);
    } else if (kind == QLatin1String("ratepanel")) {
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 2; ++col)
                painter.drawRoundedRect(QRectF(4 + col * 13, 5 + r * 12, 11, 10), 2, 2);
    } else if (kind == QLatin1String("ratelist") || kind == QLatin1String("orderlist")) {
        painter.drawRect(QRectF(4, 5, 24, 22));
        // Three lines split the 22-high frame into four rows of 5.5, at y 10.5, 16 and 21.5.
        for (int i = 1; i < 4; ++i)
            painter.drawLine(QPointF(4, 5 + i * 5.5), QPointF(28, 5 + i * 5.5));
        if (kind == QLatin1String("orderlist"))
            painter.drawLine(QPointF(11, 5), QPointF(11, 27));
    } else if (kind == QLatin1String("chart")) {
        painter.drawLine(QPointF(4, 28), QPointF(28, 28));
        painter.drawLine(QPointF(4, 4), QPointF(4, 28));
        painter.drawPolyline(QPolygonF({QPointF(6, 22), QPointF(12, 15), QPointF(18, 19), QPointF(26, 8)}));
    } else if (kind == QLatin1String("position")) {
        painter.drawEllipse(QRectF(5, 5, 22, 22));
        painter.drawLine(QPointF(16, 9), QPointF(16, 23));
        painter.drawLine(QPointF(9, 16), QPointF(23, 16));
    } else if (kind == QLatin1String("margin")) {
        // The three bars share a base line at y 28 (18 + 10, 11 + 17, 6 + 22), so a change to a
        // top needs a matching change of height.
        painter.drawRect(QRectF(5, 18, 5, 10));
        painter.drawRect(QRectF(13.5, 11, 5, 17));
        painter.drawRect(QRectF(22, 6, 5, 22));
    } else if (kind == QLatin1String("currency")) {
        painter.drawEllipse(QRectF(4, 4, 24, 24));
        painter.drawText(QRectF(4, 4, 24, 24), Qt::AlignCenter, QStringLiteral("Σ"));
    } else if (kind == QLatin1String("quick")) {
        QPainterPath bolt;
        bolt.moveTo(19, 3);
        bolt.lineTo(8, 18);
        bolt.lineTo(15, 18);
        bolt.lineTo(12, 29);
        bolt.lineTo(24, 13);
        bolt.lineTo(17, 13);
        bolt.closeSubpath();
        painter.setBrush(c);
        painter.drawPath(bolt);
    } else {
        // An unknown kind gives a null pixmap rather than an empty 32 x 32 one, so the caller can
        // tell that nothing was drawn.
        return QPixmap();
    }
    return p;
}

QPixmap logo(const Theme &t, int w, int h, double alpha)
{
    QPixmap p = blank(w, h);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(alpha);
    const QString name = QStringLiteral("Corvane FX");
    QFont font = painter.font();
    font.setBold(true);
    // Multiplying before dividing matters in integer arithmetic, as 6 / 10 alone would be 0. A
    // height of 40 starts at 24 pixels, and the loop then shrinks the font until the text leaves 6
    // pixels of width free or the size reaches 8.
    font.setPixelSize(h * 6 / 10);
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(name) > w - 6)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(t.accent);
    painter.drawText(p.rect(), Qt::AlignCenter, name);
    return p;
}

QPixmap roundButton(const QColor &fill, const QColor &text, const QString &label, int w, int h)
{
    QPixmap p = blank(w, h);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(fill.darker(130));
    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it wholly inside
    // the picture.
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
    painter.setPen(text);
    QFont font = painter.font();
    font.setPixelSize(h / 2);
    painter.setFont(font);
    painter.drawText(p.rect(), Qt::AlignCenter, label);
    return p;
}

QPixmap draw(const QString &name)
{
    // The theme is read from the full name, before the loop below strips the prefix that carries
    // it. A "_white" ending is not stripped, so such a name can match only the tests that allow a
    // trailing part.
    const Theme t = themeOf(name);
    QString base = name;
    for (const char *prefix : {"blue_", "white_"})
        if (base.startsWith(QLatin1String(prefix)))
            base = base.mid(int(qstrlen(prefix)));
    if (base.startsWith(QLatin1String("toolbar_"))) {
        // 8 is the length of "toolbar_". The background names are tested first because they begin
        // with hover or click, whereas icon names carry their state at the end.
        QString rest = base.mid(8);
        // Backgrounds of the buttons and their edges.
        if (rest.startsWith(QLatin1String("hover")) || rest.startsWith(QLatin1String("click"))) {
            const bool click = rest.startsWith(QLatin1String("click"));
            // A larger factor gives a darker colour, so the pressed background is brighter than
            // the hover one.
            const QColor fill = click ? t.accent.darker(160) : t.accent.darker(220);
            if (rest.endsWith(QLatin1String("_left")) || rest.endsWith(QLatin1String("_right")))
                return gradient(3, 60, fill.lighter(140), fill);
            QPixmap p = gradient(64, 60, fill.lighter(120), fill);
            p.fill(QColor(fill.red(), fill.green(), fill.blue(), click ? 150 : 90));
            return p;
        }
        // For example "blue_toolbar_sell_rollover" arrives here as "sell_rollover" and leaves as
        // "sell" with look 2. The chop counts must equal the suffix lengths, 9 and 6.
        int look = 1;
        if (rest.endsWith(QLatin1String("_rollover"))) {
            look = 2;
            rest.chop(9);
        } else if (rest.endsWith(QLatin1String("_click"))) {
            look = 3;
            rest.chop(6);
        }
        return toolbarIcon(rest, t, look);
    }
    // The bare name has no underscore after it, so the prefix test above does not catch it; it
    // gives a fully transparent picture.
    if (base == QLatin1String("toolbar"))
        return blank(64, 60);
    if (base.startsWith(QLatin1String("bg_")) && base.endsWith(QLatin1String("_toolbar")))
        return gradient(16, 64, t.top, t.bottom);
    if (base == QLatin1String("vertical_line")) {
        QPixmap p = blank(1, 48);
        p.fill(t.line);
        return p;
    }
    // Black fading from alpha 90 to nothing over 4 pixels, the same in both themes.
    if (base.startsWith(QLatin1String("shadown")))
        return gradient(16, 4, QColor(0, 0, 0, 90), QColor(0, 0, 0, 0));
    if (base.startsWith(QLatin1String("tovra_logo")))
        return logo(t, 100, 40, 1.0);
    if (base == QLatin1String("background_logo"))
        return logo(t, 220, 60, 0.35);
    if (base.startsWith(QLatin1String("button_oshirase"))) {
        // The two marks are independent: a name with "_on" that ends in "_click" gets the orange
        // fill, darkened.
        const bool click = base.endsWith(QLatin1String("_click"));
        // "_on": lit while a new notice waits.
        const QColor fill = base.contains(QLatin1String("_on")) ? QColor(0xf0, 0xa0, 0x20) : t.accent;
        return roundButton(click ? fill.darker(130) : fill, Qt::white, QStringLiteral("!"), 26, 26);
    }
    if (base == QLatin1String("button_margincall"))
        return roundButton(QColor(0xd6, 0x3c, 0x3c), Qt::white, QStringLiteral("M"), 26, 26);
    if (base == QLatin1String("top_shinkikouza"))
        return roundButton(QColor(0xe0, 0x8a, 0x1e), Qt::white, QStringLiteral("+"), 22, 22);
    return QPixmap();
}

} // namespace

// Call it on the GUI thread: it handles QPixmap objects, and the table of painted pictures has no
// lock.
QPixmap mainWindowImage(const QString &name)
{
    // The bundle is asked on every call, before the table, so a bundled image takes precedence
    // over a painted one.
    const QPixmap fromBundle = bundleImageNamed(name);
    if (!fromBundle.isNull())
        return fromBundle;
    static QHash<QString, QPixmap> drawn;
    const auto it = drawn.constFind(name);
    if (it != drawn.cend())
        return *it;
    const QPixmap image = draw(name);
    // The key is the full name, so the two themes of a picture have separate entries. Null results
    // are stored too, which spares unknown names a second pass through the rules.
    drawn.insert(name, image);
    return image;
}
