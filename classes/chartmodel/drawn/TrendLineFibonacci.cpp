// The level lines of the three Fibonacci tools: horizontal levels with their
// level and price texts for the retracement and the expansion, rays from one
// anchor through the level heights at the other anchor's time for the fan.
#include <cmath>
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/drawn/ChartViewInterface.h"
#include "chartmodel/drawn/TrendLine.h"
#include "platform/Format.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// Levels are percentages of the move between the anchors. A default list can be shorter than its
// table: the retracement's lacks 23.6 and 78.6, so those two show only with showFiboLevelDefault
// off and their own flags on.
struct LevelTable
{
    QList<double> levels;        // in drawing order
    QList<double> defaultLevels; // shown while showFiboLevelDefault is on
};

// Any other type gets the empty table, so a loop over its levels runs zero times.
const LevelTable &levelTable(qint32 type)
{
    static const LevelTable retracement{{0.0, 23.6, 38.2, 50.0, 61.8, 78.6, 100.0, 161.8, 261.8, 423.6},
                                        {0.0, 38.2, 50.0, 61.8, 100.0, 161.8, 261.8, 423.6}};
    static const LevelTable fan{{23.6, 38.2, 50.0, 61.8, 78.6, 100.0}, {38.2, 50.0, 61.8}};
    static const LevelTable expansion{{61.8, 100.0, 161.8}, {61.8, 100.0, 161.8}};
    static const LevelTable none;
    switch (type) {
    case TrendLine::TypeFiboRetracement:
        return retracement;
    case TrendLine::TypeFiboFan:
        return fan;
    case TrendLine::TypeFiboExpansion:
        return expansion;
    default:
        return none;
    }
}

QColor colorOf(const OptionalColor &color)
{
    return color && color->isValid() ? *color : QColor(0, 0, 0);
}

} // namespace

// In default mode the type's default list decides and the flags are ignored; otherwise the macro
// expands to one comparison per entry, returning that level's flag. The comparisons are exact, so
// a level needs the same value in the tables and in CVN_TRENDLINE_LEVELS; without an entry there
// it counts as hidden.
bool TrendLine::levelShown(double level) const
{
    const LevelTable &table = levelTable(type);
    if (showFiboLevelDefault)
        return table.defaultLevels.contains(level);
#define CVN_LEVEL_FLAG(field, value, def) \
    if (level == value)                   \
        return field;
    CVN_TRENDLINE_LEVELS(CVN_LEVEL_FLAG)
#undef CVN_LEVEL_FLAG
    return false;
}

// Walking the type's own table keeps the drawing order and keeps out levels of the other tools,
// whose flags levelShown would also answer for.
QList<double> TrendLine::shownFiboLevels() const
{
    QList<double> shown;
    for (double level : levelTable(type).levels)
        if (levelShown(level))
            shown.append(level);
    return shown;
}

// Builds a temporary object whose two points keep the anchor dates but share the level's price,
// which makes a horizontal line. The price is a share of the move from pStart to pEnd, counted
// from pStart or, for the expansion, from pExpan. With pStart 100 and pEnd 110, level 38.2 gives
// 103.82; an expansion from pExpan 105 puts level 161.8 at 121.18. A falling move makes the
// difference negative, so the levels run downwards.
TrendLine TrendLine::levelObject(double level, bool withLineAppearance) const
{
    TrendLine object;
    object.mColor = mColor;
    const double base = type == TypeFiboExpansion ? pExpan.price : pStart.price;
    const double price = base + level / 100.0 * (pEnd.price - pStart.price);
    object.pStart = MyPointStruct{pStart.date, price, 0, 0, 0, 0};
    object.pEnd = MyPointStruct{pEnd.date, price, 0, 0, 0, 0};
    if (withLineAppearance) {
        object.fLineWidth = fLineWidth;
        object.lineStyle = lineStyle;
        object.pStartInPixel = pStartInPixel;
        object.pEndInPixel = pEndInPixel;
        object.fiboLevelDisplay = fiboLevelDisplay;
        object.fiboLevelDisplayPosition = fiboLevelDisplayPosition;
    }
    // drawRetracementLine chooses the "FE" price prefix by this type.
    if (type == TypeFiboExpansion)
        object.type = TypeFiboExpansion;
    return object;
}

void TrendLine::drawRetracement(const ChartViewInterface &view, ChartContext &context, qint32 lineType) const
{
    if (!isValid() || type != TypeFiboRetracement)
        return;
    const QRectF bounds = view.getBoundsChart();
    const double endX = bounds.x() + bounds.width();
    for (double level : shownFiboLevels()) {
        const TrendLine object = levelObject(level, true);
        // Levels 0 and 100 lie on the anchor prices themselves and take the caller's line type;
        // those between and beyond are set apart by code 2.
        const qint32 code = level == 0.0 || level == 100.0 ? lineType : 2;
        object.drawRetracementLine(view, context, code, endX, platform::format(QStringLiteral("%.1f %%"), level));
    }
}

void TrendLine::drawExpansion(const ChartViewInterface &view, ChartContext &context, qint32 lineType) const
{
    if (!isValid() || type != TypeFiboExpansion)
        return;
    const QRectF bounds = view.getBoundsChart();
    const double endX = bounds.x() + bounds.width();
    for (double level : shownFiboLevels()) {
        const TrendLine object = levelObject(level, true);
        object.drawRetracementLine(view, context, lineType, endX, platform::format(QStringLiteral("%.1f"), level));
    }
}

// Runs on an object from levelObject: pStart.price is the level's price here, while the pixel
// points are still those of the tool's anchors.
void TrendLine::drawRetracementLine(const ChartViewInterface &view, ChartContext &context, qint32 lineType, double endX,
                                    const QString &label) const
{
    const QRectF bounds = view.getBoundsChart();
    const double minX = bounds.x(), maxX = bounds.x() + bounds.width();
    const double minY = bounds.y(), maxY = bounds.y() + bounds.height();
    const double y = view.getLocationFromMyPoint(pStart).y();
    // The line starts at the left anchor, whichever one was set first; if that lies at or past the
    // right edge, nothing is drawn.
    const double x0 = std::min(pStartInPixel.x(), pEndInPixel.x());
    const double xr = endX;
    if (xr <= x0)
        return;

    const QFont font = UiSettings::appFontWithSize(11);
    const int digits = view.getDecimalDigit();
    const QString priceText = type == TypeFiboExpansion
        ? platform::format(QStringLiteral("FE %.*f"), digits, pStart.price)
        : platform::format(QStringLiteral("%.*f"), digits, pStart.price);
    const QSizeF levelSize = ChartUtils::stringToSize(label, font);
    const double w1 = levelSize.width(), h1 = levelSize.height();
    const double w2 = ChartUtils::stringToSize(priceText, font).width();
    const QColor color = colorOf(mColor);

    // The texts need their height below y inside the pane, the line only y itself: with maxY 300
    // and h1 14, a level at y 290 gets its line but no texts.
    if (y >= minY && y + h1 <= maxY) {
        if (fiboLevelDisplay != 0) {
            view.drawStringAtPointWithContext(context, label, xr - w1, y, font, color);
        } else if (fiboLevelDisplayPosition == 0) {
            view.drawStringAtPointWithContext(context, label, xr - w1, y, font, color);
            // The price ends 10 before the level text: with xr 500, w1 40 and w2 60 the level
            // starts at 460 and the price at 390.
            view.drawStringAtPointWithContext(context, priceText, xr - w1 - w2 - 10, y, font, color);
        } else if (fiboLevelDisplayPosition == 1) {
            view.drawStringAtPointWithContext(context, priceText, xr - w2, y, font, color);
            view.drawStringAtPointWithContext(context, label, xr - w1 - w2 - 10, y, font, color);
        } else {
            view.drawStringAtPointWithContext(context, label, xr - w1, y, font, color);
            if (minX < x0 && x0 + w2 < maxX)
                view.drawStringAtPointWithContext(context, priceText, x0, y, font, color);
        }
    }

    ChartUtils::setLineStyleForContext(context, lineType);
    if (y >= minY && y <= maxY) {
        context.setLineWidth(fLineWidth);
        context.setStrokeColor(color);
        context.strokeLine(QPointF(std::max(x0, minX), y), QPointF(xr, y));
    }
    // The context is used for further drawing, so a dash pattern set above must not carry over.
    if (lineType != 0)
        context.clearLineDash();
}

// The left anchor becomes the origin, so the fan opens to the right whichever way the tool was
// drawn.
void TrendLine::fanGeometry(QPointF *origin, QPointF *far) const
{
    const bool startFirst = pStartInPixel.x() < pEndInPixel.x();
    *origin = startFirst ? pStartInPixel : pEndInPixel;
    *far = startFirst ? pEndInPixel : pStartInPixel;
}

void TrendLine::drawFan(const ChartViewInterface &view, ChartContext &context, qint32 lineType) const
{
    if (!isValid() || type != TypeFiboFan)
        return;
    const QRectF bounds = view.getBoundsChart();
    QPointF O, F;
    fanGeometry(&O, &F);
    // With both anchors at one pane x the level heights at the far anchor
    // are undefined: no level is drawn.
    if (O.x() > bounds.x() + bounds.width() || O.x() == F.x())
        return;
    const QFont font = UiSettings::appFontWithSize(10);
    for (double level : shownFiboLevels()) {
        const TrendLine object = levelObject(level, false);
        const QPointF Ls = view.getLocationFromMyPoint(object.pStart);
        const QPointF Le = view.getLocationFromMyPoint(object.pEnd);
        // Both level points have one price, so J is the point at the level's height on the
        // vertical through F.
        const QPointF J =
            getLineIntersection(QPointF(F.x(), bounds.y()), QPointF(F.x(), bounds.y() + bounds.height()), Ls, Le);
        // If the view puts both anchor dates at one x, the level's slope is 0/0 and J is not a
        // number.
        if (!std::isfinite(J.x()) || !std::isfinite(J.y()))
            continue;
        drawLinePass2Point(view, context, O, J, lineType);
        // A non-zero fiboLevelDisplay removes the level text here, but the price text in
        // drawRetracementLine.
        if (fiboLevelDisplay == 0) {
            const QString text = platform::format(QStringLiteral("%.*f"), 1, level);
            const double w = ChartUtils::stringToSize(text, font).width();
            view.drawStringAtPointWithContext(context, text, J.x() - w / 2, J.y() + 5, font, colorOf(mColor));
        }
    }
}

QPointF TrendLine::getLineIntersection(const QPointF &a1, const QPointF &a2, const QPointF &b1, const QPointF &b2)
{
    const double m1 = (a2.y() - a1.y()) / (a2.x() - a1.x());
    const double m2 = (b2.y() - b1.y()) / (b2.x() - b1.x());
    const double c1 = a1.y() - m1 * a1.x();
    const double c2 = b1.y() - m2 * b1.x();
    if (m1 == m2)
        return QPointF(0, 0);
    // drawFan passes a vertical first line, for which m1 and c1 are not finite. This case has to
    // be answered before they are used, from the second line alone.
    if (a2.x() - a1.x() <= 0)
        return QPointF(a1.x(), m2 * a1.x() + c2);
    if (b2.x() - b1.x() <= 0)
        return QPointF(b1.x(), m1 * b1.x() + c1);
    // Solves m1 * x + c1 = m2 * x + c2. For y = x and y = -x + 4 this is (0 - 4) / (-1 - 1) = 2,
    // so the point is (2, 2).
    const double x = (c1 - c2) / (m2 - m1);
    return QPointF(x, m1 * x + c1);
}
