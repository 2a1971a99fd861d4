/*
 * Joins the overlay rows and the technical rows into one array indexed by kind, and answers
 * lookups on it by kind, by overlay bit or by technical type. The array is built on the first
 * lookup and then shared, so row references and pointers stay valid while the program runs. The
 * chartrows half holds helpers for the rows' operations: text and number formatting, CSV columns,
 * range changes and shape building. Shapes point at the series they are given instead of copying
 * them.
 */
#include "chartmodel/series/ChartIndicators.h"

#include <QVariant>
#include <algorithm>
#include <charconv>
#include <system_error>
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/series/ChartIndicatorRows_p.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"

// ---- The table ----------------------------------------------------------------

namespace {

const std::array<ChartIndicatorRow, kChartIndicatorKindCount> &table()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const std::array<ChartIndicatorRow, kChartIndicatorKindCount> rows = [] {
        std::array<ChartIndicatorRow, kChartIndicatorKindCount> all{};
        // begin() and end() come from separate calls, so overlayRows() has to hand out the same
        // storage each time. The copy checks no bounds: overlays fill indexes 0 to 9 and technical
        // rows start at 10.
        std::copy(chartrows::overlayRows().begin(), chartrows::overlayRows().end(), all.begin());
        std::copy(chartrows::technicalRows().begin(), chartrows::technicalRows().end(),
                  all.begin() + kChartOverlayKindCount);
        return all;
    }();
    return rows;
}

} // namespace

std::span<const ChartIndicatorRow> chartIndicatorTable()
{
    return table();
}

const ChartIndicatorRow &chartIndicator(ChartIndicatorKind kind)
{
    // Position stands for kind here, with no search or range check, so the rows must keep enum
    // order and the kind must be a real enumerator.
    return table()[size_t(kind)];
}

const ChartIndicatorRow *chartOverlayOfBit(int bit)
{
    // The code must match exactly, so a mask with several bits set finds nothing. Testing
    // isOverlay() keeps a technical type with the same number from matching.
    for (const ChartIndicatorRow &row : table())
        if (row.isOverlay() && row.code == bit)
            return &row;
    return nullptr;
}

const ChartIndicatorRow *chartTechnicalOfType(int techType)
{
    for (const ChartIndicatorRow &row : table())
        if (!row.isOverlay() && row.code == techType)
            return &row;
    return nullptr;
}

qint32 ChartIndicatorRow::pageCode(int slot) const
{
    if (isOverlay())
        return pageCodes[0];
    // Slots count from 1 and the array from 0: slot 8 reads pageCodes[7], while slots 0 and 9 give
    // 0.
    return slot >= 1 && slot <= kChartTechnicalSlotCount ? pageCodes[size_t(slot - 1)] : 0;
}

int ChartIndicatorRow::outlineRow(int slot) const
{
    // The outline: its title, the overlays' heading and the overlays, then
    // per slot a heading, "none" and the technical kinds.
    constexpr int firstOverlay = 2;
    constexpr int firstSlot = firstOverlay + kChartOverlayKindCount;
    constexpr int slotRows = 2 + kChartTechnicalKindCount;
    if (isOverlay())
        return firstOverlay + int(kind);
    // A slot below 1 counts as slot 1; there is no upper limit. With 10 overlays and 12 technical
    // kinds, firstSlot is 12 and slotRows 14, so RSI (kind 11) in slot 3 is at 12 + 2 + 1 + 28 =
    // 43.
    return firstSlot + 2 + (int(kind) - kChartOverlayKindCount) + slotRows * (std::max(slot, 1) - 1);
}

// ---- What the rows share --------------------------------------------------------

namespace chartrows {

double at(const ChartValues &values, qsizetype i)
{
    // An index before or past the series reads as no value, so callers can look back from the
    // first bar without their own check.
    return i >= 0 && size_t(i) < values.size() ? values[size_t(i)] : kChartNoValue;
}

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

QString num(qint64 v)
{
    return QString::number(v);
}

QString dec2(double v)
{
    // What "%1.2f" writes, exactly (the value rounded as printf rounds it,
    // in the C locale), without the general formatter's parse of the format
    // and switch of locale: the legend writes several of these a redraw.
    char text[400];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
    if (written.ec != std::errc())
        return platform::format(QStringLiteral("%1.2f"), v);
    // to_chars writes no terminating zero, so the length has to be passed.
    return QString::fromLatin1(text, written.ptr - text);
}

QString overlayTitle(const char *key)
{
    return platform::format(QStringLiteral("%@ : "), text(key));
}

Block::Block(const char *key)
    : m_name(text(key))
{
}

void Block::add(const QString &title, const ChartValues &values, qsizetype count, bool rounded, int digits)
{
    // A series shorter than count is padded with kChartNoValue, which keeps columns added with the
    // same count aligned row by row.
    QVariantList column;
    column.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        double v = size_t(i) < values.size() ? values[size_t(i)] : kChartNoValue;
        // Gaps skip the rounding and stay recognisable as missing values.
        if (rounded && hasChartValue(v))
            v = ChartUtils::round(v, digits);
        column.append(v);
    }
    // Titles and columns are paired by position, so both lists must grow together.
    m_titles.append(title);
    m_points.append(column);
}

void Block::finishInto(QList<CSVData> &out) const
{
    // A block that got no columns adds nothing to the export, not even its name.
    if (m_titles.isEmpty())
        return;
    CSVData data;
    data.setName(m_name);
    data.setArrInfo(m_titles);
    data.setArrPoints(m_points);
    out.append(data);
}

QString titled(const char *key, int period)
{
    // A key whose text is RSI with period 14 gives "RSI[14]".
    return platform::format(QStringLiteral("%@[%d]"), text(key), period);
}

QString titled2(const char *key, double value)
{
    return platform::format(QStringLiteral("%@[%.2f]"), text(key), value);
}

void extend(MinMax &range, const ChartValues &values, int start, int count)
{
    // An empty series leaves the range as it was.
    if (values.empty())
        return;
    ChartCalc::calcMinMaxFromMinMax(&values, range, start, count);
}

void widen(MinMax &range)
{
    // The margin is taken before either end moves, so both sides grow equally: 20 to 80 gives 6
    // and becomes 14 to 86. A range with equal ends stays unchanged.
    const double d = (range.max - range.min) / 10;
    range.max = range.max + d;
    range.min = range.min - d;
}

ChartIndicatorShape line(const ChartValues &values, const OptionalColor &color, int type)
{
    ChartIndicatorShape shape;
    // Only the address is kept, so the series must outlive the shape; a temporary must not be
    // passed.
    shape.first = &values;
    shape.color = colorOf(color);
    shape.type = type;
    return shape;
}

ChartIndicatorShape brokenLine(const ChartValues &values, const OptionalColor &color, int type)
{
    ChartIndicatorShape shape = line(values, color, type);
    shape.kind = ChartIndicatorShape::BrokenLine;
    return shape;
}

ChartIndicatorShape band(const ChartValues &upper, const ChartValues &lower, const OptionalColor &color, bool fill,
                         int type)
{
    // The upper edge goes through line() as first; the lower edge is also held by address. The
    // fill is the line's own colour at 0.3 alpha, and showFill switches it without affecting the
    // edges' colour.
    ChartIndicatorShape shape = line(upper, color, type);
    shape.kind = ChartIndicatorShape::Band;
    shape.second = &lower;
    shape.fill = withAlpha(color, 0.3);
    shape.showFill = fill;
    return shape;
}

ChartIndicatorShape area(const ChartValues &first, const ChartValues &second, const QColor &color1,
                         const QColor &color2, const QColor &fill1, const QColor &fill2, int type1, int type2,
                         bool showFill, bool show1, bool show2)
{
    ChartIndicatorShape shape;
    // Unlike a band, each edge has its own colour, line type and visibility, and there are two
    // fill colours.
    shape.kind = ChartIndicatorShape::Area;
    shape.first = &first;
    shape.second = &second;
    shape.color = color1;
    shape.color2 = color2;
    shape.fill = fill1;
    shape.fill2 = fill2;
    shape.type = type1;
    shape.type2 = type2;
    shape.showFill = showFill;
    shape.show1 = show1;
    shape.show2 = show2;
    return shape;
}

std::array<GmmaLine, 6> gmmaShortLines(const ChartSettingsGMMA &g)
{
    return {{{g.showShort1, g.short1Period, g.short1Color, g.short1LineType},
             {g.showShort2, g.short2Period, g.short2Color, g.short2LineType},
             {g.showShort3, g.short3Period, g.short3Color, g.short3LineType},
             {g.showShort4, g.short4Period, g.short4Color, g.short4LineType},
             {g.showShort5, g.short5Period, g.short5Color, g.short5LineType},
             {g.showShort6, g.short6Period, g.short6Color, g.short6LineType}}};
}

std::array<GmmaLine, 6> gmmaLongLines(const ChartSettingsGMMA &g)
{
    return {{{g.showLong1, g.long1Period, g.long1Color, g.long1LineType},
             {g.showLong2, g.long2Period, g.long2Color, g.long2LineType},
             {g.showLong3, g.long3Period, g.long3Color, g.long3LineType},
             {g.showLong4, g.long4Period, g.long4Color, g.long4LineType},
             {g.showLong5, g.long5Period, g.long5Color, g.long5LineType},
             {g.showLong6, g.long6Period, g.long6Color, g.long6LineType}}};
}

} // namespace chartrows
