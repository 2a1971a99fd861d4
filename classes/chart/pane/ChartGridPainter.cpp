// The fills, frames and grid of a pane: the pane's fill and frames, the
// horizontal value lines with their labels on the price axis (a technical
// pane's fixed levels), the vertical date lines with their labels in the
// date strip (price pane) and the optional fine line through every bar
// slot. They depend on the pane's size, plot rectangle, vertical range, bar
// window and dates, colours and settings, never on the bars' prices or the
// series, so a pass whose bars or series alone changed (a pushed rate, a
// recomputation) copies the picture of the last pass instead of drawing
// them again. The picture is kept with every input it was drawn from,
// compared byte for byte before it is used.
#include "chart/pane/ChartGridPainter.h"

#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include "appearance/UiSettingsHooks.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chartmodel/series/ChartIndicators.h"
#include "chartmodel/series/ChartViewData.h"

using chartcolors::colorOf;
using chartlayerkey::layerFormatFor;
using chartlayerkey::put;
using chartlayerkey::putRecord;

namespace {

double round5(double v)
{
    return std::round(v * 1e5) / 1e5;
}

const QColor kPrintMajorGrey(160, 160, 160);
const QColor kPrintMinorGrey(210, 210, 210);

// The step between major lines of a technical pane for the target value of
// 26 points: the smallest of 1, 2, 5, 10 times the target's decade that is
// at least the target.
double technicalStep(double target)
{
    int n = 0;
    if (target > 1) {
        double t = target;
        while (t >= 5) {
            t /= 10;
            ++n;
        }
    } else if (target < 1) {
        double t = target;
        int k = 0;
        while (t < 1 && k < 400) {
            t *= 10;
            ++k;
        }
        n = -k;
    }
    const double decade = std::pow(10.0, n);
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * decade >= target)
            return m * decade;
    return 10 * decade;
}

// The distance of the value lines: on the price pane the smallest 1, 2 or
// 5 times a power of ten of the pair's unit 26 points apart (or the pips the
// price-axis record fixes), on a technical pane its own steps.
double valueLineStep(const ChartViewData &v)
{
    const double D = (v.view().max - v.view().min) / v.view().hChart;
    if (v.chartView != ChartViewData::PricePane)
        return technicalStep(26 * D);
    const double unit = std::pow(10.0, -v.view().decimalDigit);
    double step = unit;
    for (double decade = unit; decade < 1e12; decade *= 10) {
        bool found = false;
        for (double m : {1.0, 2.0, 5.0}) {
            if (m * decade / D >= 26) {
                step = m * decade;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    // A fixed line distance in pips (never zero, which would draw for ever).
    if (v.view().priceAxisScaleSettings && !v.view().priceAxisScaleSettings->autoWidthLine
        && v.view().priceAxisScaleSettings->pipVal > 0)
        step = v.view().priceAxisScaleSettings->pipVal * 10 * unit;
    return step;
}

// The value lines of a kind stroked as one path, the minor ones first (the
// printed page's greys when printing).
void strokeValueLines(ChartContext &context, const QPainterPath &minorLines, const QPainterPath &majorLines,
                      const ChartSettingsGeneral *general, bool printGreys)
{
    const QColor major = printGreys ? kPrintMajorGrey : colorOf(general ? general->horScaleColor : std::nullopt);
    const QColor minor = printGreys ? kPrintMinorGrey : colorOf(general ? general->horMiniScaleColor : std::nullopt);
    const int majorType = general ? general->horScaleLineType : 0;
    const int minorType = general ? general->horMiniScaleLineType : 0;
    for (const auto &[path, color, type] :
         {std::tuple{&minorLines, minor, minorType}, std::tuple{&majorLines, major, majorType}}) {
        if (path->isEmpty())
            continue;
        ChartContextStateSaver saver(context);
        context.setShouldAntialias(false);
        context.setStrokeColor(color);
        ChartUtils::setLineStyleForContext(context, type);
        context.strokePath(*path);
    }
}

// What changed from one bar to the next, on the service's wall clock.
struct DateChange
{
    bool year = false, month = false, week = false, day = false, hour = false, noon = false;
};

DateChange dateChange(const ChartWallClock &a, const ChartWallClock &b)
{
    const qint64 days = a.date().daysTo(b.date());
    DateChange c;
    c.year = a.year != b.year;
    c.month = !c.year && a.month != b.month;
    const bool sameYearMonth = !c.year && !c.month;
    const bool sameWeek = sameYearMonth && qint64(b.weekday - a.weekday) == days;
    c.week = sameYearMonth && !sameWeek;
    c.day = sameWeek && a.day != b.day;
    c.hour = sameWeek && a.day == b.day && a.hour != b.hour;
    c.noon = sameYearMonth && a.day == b.day && a.hour <= 11 && b.hour >= 12;
    return c;
}

// A date line's colour, line type and label format (none: no label), and
// the length of the cycle it marks (an hour or noon 0 up to a year 4).
struct DateLineStyle
{
    QColor color;
    int type = 0;
    QString format;
    bool set = false;
    int cycle = 0;
};

// The date lines of the general record: which change a line marks, and how,
// for each interval group (minutes, hours, days, weeks, months).
class DateLineStyles
{
public:
    explicit DateLineStyles(const ChartSettingsGeneral &general)
        : g(general),
          mainStyle{colorOf(general.verScaleColor), general.verScaleLineType, {}, true},
          subStyle{colorOf(general.verSubScaleColor), general.verSubScaleLineType, {}, true},
          cycle{{{colorOf(general.verCycleColor1), general.verCycleLineType1, {}, true},
                 {colorOf(general.verCycleColor2), general.verCycleLineType2, {}, true},
                 {colorOf(general.verCycleColor3), general.verCycleLineType3, {}, true},
                 {colorOf(general.verCycleColor4), general.verCycleLineType4, {}, true}}}
    {
    }

    DateLineStyle choose(int group, const DateChange &c) const
    {
        DateLineStyle chosen;
        // A later line of the same bar wins: the longer cycles last.
        const auto longCycles = [&] {
            if (c.week && g.showVerCycle2)
                chosen = with(cycle[1], "MM/dd", 2);
            if (c.month && g.showVerCycle3)
                chosen = with(cycle[2], "yyyy/MM", 3);
            if (c.year && g.showVerCycle4)
                chosen = with(cycle[3], "yyyy/MM", 4);
        };
        switch (group) {
        case 0:
            if (c.hour && g.showVerScale)
                chosen = with(mainStyle, "HH:00", 0);
            if (c.day && g.showVerCycle1)
                chosen = with(cycle[0], "MM/dd", 1);
            longCycles();
            break;
        case 1:
            if (c.day && g.showVerScale)
                chosen = with(mainStyle, "MM/dd", 1);
            else if (c.noon && g.showVerSubScale)
                chosen = subStyle;
            longCycles();
            break;
        case 2:
            if (c.week && g.showVerSubScale)
                chosen = with(subStyle, "MM/dd", 2);
            if (c.month && g.showVerScale)
                chosen = with(mainStyle, "yyyy/MM", 3);
            if (c.year && g.showVerCycle4)
                chosen = with(cycle[3], "yyyy/MM", 4);
            break;
        case 3:
            if (c.month && g.showVerSubScale)
                chosen = with(subStyle, "yyyy/MM", 3);
            if (c.year && g.showVerScale)
                chosen = with(mainStyle, "yyyy/MM", 4);
            break;
        case 4:
            if (c.year && g.showVerScale)
                chosen = with(mainStyle, "yyyy/MM", 4);
            break;
        default:
            break;
        }
        return chosen;
    }

private:
    static DateLineStyle with(DateLineStyle s, const char *format, int cycle)
    {
        s.format = QString::fromLatin1(format);
        s.cycle = cycle;
        return s;
    }

    const ChartSettingsGeneral &g;
    DateLineStyle mainStyle, subStyle;
    std::array<DateLineStyle, 4> cycle;
};

// The hour a time falls into: Tokyo's offset is whole hours, so two times
// of one hour count alike and share every calendar field a line marks (a
// bar of the previous bar's hour changes nothing).
qint64 hourOf(ChartTime time)
{
    const qint64 second = qint64(std::floor(time));
    return second >= 0 ? second / 3600 : -((-second + 3599) / 3600);
}

// Calls f(k, bar, change) for each bar shown, from the leftmost slot
// (k = 0) rightwards, whose hour differs from the bar before it (the
// leftmost's the first before): its slot, the bar and what changed. Called
// with the bars' lock held.
template <class F>
void forEachDateChange(const ChartViewData &v, qsizetype leftmost, F &&f)
{
    std::optional<ChartWallClock> previousClock;
    qint64 previousHour = 0;
    if (const ChartSlot &first = v.bars().candleArr()[leftmost]) {
        previousClock = chartWallClock(first->date);
        previousHour = hourOf(first->date);
    }
    for (int k = 0; k < v.bars().unitCount(); ++k) {
        const qsizetype e = leftmost - k;
        if (e < 0 || e >= v.bars().candleArr().size() || !v.bars().candleArr()[e])
            continue;
        const CandleData &bar = *v.bars().candleArr()[e];
        const qint64 hour = hourOf(bar.date);
        if (previousClock && hour == previousHour)
            continue;
        const ChartWallClock b = chartWallClock(bar.date);
        const std::optional<ChartWallClock> a = std::exchange(previousClock, b);
        previousHour = hour;
        if (a)
            f(k, bar, dateChange(*a, b));
    }
}

// The date lines of a pane with more than one slot to a device column: one
// line a column at most (of the longest cycle that falls into it, the later
// of two alike), drawn without antialiasing through the column's middle,
// the lines of one colour and type drawn together after the walk.
// Thousands of blended lines over each other would only fill the plot with
// their colour, at a hundred times the cost. Thin solid lines in
// neighbouring columns are the rectangle of those columns (the same pixels,
// filled row by row once rather than column by column).
class DenseDateLines
{
public:
    // The plot's top and height.
    DenseDateLines(double top, double height)
        : m_top(top),
          m_height(height)
    {
    }
    // A line chosen at x, from left to right.
    void add(double x, const DateLineStyle &chosen)
    {
        const double middle = std::floor(x) + 0.5;
        if (m_columnLine && middle != m_column)
            endColumn();
        if (!m_columnLine || chosen.cycle >= m_columnLine->cycle)
            m_columnLine = chosen;
        m_column = middle;
    }
    void draw(ChartContext &context)
    {
        endColumn();
        for (const Lines &lines : std::as_const(m_lines)) {
            ChartContextStateSaver saver(context);
            context.setShouldAntialias(false);
            if (lines.thinSolid) {
                context.setFillColor(lines.color);
                context.fillRects(lines.runs);
                continue;
            }
            context.setStrokeColor(lines.color);
            ChartUtils::setLineStyleForContext(context, lines.type);
            context.strokePath(lines.path);
        }
    }

private:
    struct Lines
    {
        QColor color;
        int type;
        bool thinSolid;
        QPainterPath path;
        QList<QRectF> runs;
    };

    void endColumn()
    {
        if (!m_columnLine)
            return;
        auto it = std::find_if(m_lines.begin(), m_lines.end(), [&](const Lines &lines) {
            return lines.color == m_columnLine->color && lines.type == m_columnLine->type;
        });
        if (it == m_lines.end()) {
            double width = 0;
            QList<double> dash;
            const bool known = ChartUtils::lineStyleOf(m_columnLine->type, &width, &dash);
            it = m_lines.insert(
                m_lines.end(),
                Lines{m_columnLine->color, m_columnLine->type, known && width == 1 && dash.isEmpty(), {}, {}});
        }
        const double left = m_column - 0.5;
        if (!it->thinSolid) {
            it->path.moveTo(m_column, m_top + m_height);
            it->path.lineTo(m_column, m_top + 1);
        } else if (!it->runs.isEmpty() && it->runs.last().right() == left) {
            it->runs.last().setRight(left + 1);
        } else {
            it->runs.append(QRectF(left, m_top + 1, 1, m_height - 1));
        }
        m_columnLine.reset();
    }

    const double m_top, m_height;
    std::optional<DateLineStyle> m_columnLine;
    double m_column = 0;
    QList<Lines> m_lines;
};

} // namespace

ChartGridPainter::ChartGridPainter(std::shared_ptr<ChartViewData> data, const ChartPaneTexts &texts)
    : d(std::move(data)),
      m_texts(texts)
{
}

void ChartGridPainter::drawGridWithContext(ChartContext &context, Look look) const
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (v.view().hChart <= 0)
        return;
    if (v.view().generalSettings && v.view().generalSettings->showVerMiniScale)
        drawVerMiniScaleWithContext(context, look);
    drawHorizontalLineWithContext(context, look);
    drawDateLineWithContext(context);
}

void ChartGridPainter::drawFrameWithContext(ChartContext &context, const FrameFills &f) const
{
    const double W = f.width, H = f.height, P = f.legendHeight;
    ChartContextStateSaver saver(context);
    context.setFillColor(f.paneColor);
    context.fillRect(QRectF(0, 0, W, H));
    context.setShouldAntialias(false);
    context.setLineWidth(1);
    context.clearLineDash();
    context.setStrokeColor(QColor(0, 0, 0));
    context.strokeRect(QRectF(0.5, 0.5, W - 1, H - 1));
    context.setFillColor(f.axisColor);
    context.fillRect(QRectF(1, 1, W - 2, H - 2));
    if (f.pricePane) {
        context.setFillColor(f.valuesColor);
        context.fillRect(QRectF(1, H - P, W - 2, P - 1));
    }
    if (!f.band.isEmpty()) {
        context.setFillColor(f.bandColor);
        context.fillRect(f.band);
    }
    if (f.plot.height() > 0) {
        context.setFillColor(f.plotColor);
        context.fillRect(f.plot);
        context.setStrokeColor(QColor(0, 0, 0));
        context.strokeRect(QRectF(f.plot.x() + 0.5, f.plot.y() + 0.5, f.plot.width() - 1, f.plot.height() - 1));
    }
}

void ChartGridPainter::drawHorizontalLineWithContext(ChartContext &context, Look look) const
{
    ChartViewData &v = *d;
    if (v.view().hChart <= 0 || !(v.view().max - v.view().min > 0))
        return;
    const auto general = v.view().generalSettings;
    const auto detail = v.view().detailSettings;
    const bool showMajor = general && general->showHorScale;
    const bool showMinor = general && general->showHorMiniScale;

    const double step = valueLineStep(v);
    if (!(step > 0) || std::isinf(step))
        return;
    const double minorStep = step / 10;
    const double G = std::ceil(v.view().min / minorStep) * minorStep;

    // A technical pane's fixed lines and label decimals are its indicator's.
    int digits = v.view().decimalDigit;
    QList<std::pair<double, double>> levels; // line value, label value
    if (v.chartView != ChartViewData::PricePane) {
        if (const ChartIndicatorRow *row = chartTechnicalOfType(v.view().techType)) {
            const ChartValueAxis axis = row->valueAxis(v);
            levels = axis.levels;
            digits = axis.digits;
        }
    }

    const auto yOf = [&](double value) {
        return v.view().yChart + (value - v.view().min) / (v.view().max - v.view().min) * v.view().hChart;
    };
    const auto nearEdge = [&](double value) {
        const double y = std::clamp(yOf(value), v.view().yChart, v.view().yChart + v.view().hChart);
        return y - v.view().yChart < 1 || v.view().yChart + v.view().hChart - y < 1;
    };
    // The lines of a kind are stroked as one path at the end, on pixel rows
    // and without antialiasing: the grid is what most of the plot's pixels
    // are, and crisp horizontal lines cost a fraction of blended ones.
    QPainterPath minorLines, majorLines;
    const auto line = [&](double value, QPainterPath &into) {
        const double y = std::floor(yOf(value)) + 0.5;
        into.moveTo(v.view().xChart + 1, y);
        into.lineTo(v.view().xChart + v.view().wChart - 1, y);
    };
    const auto strokeLines = [&] { strokeValueLines(context, minorLines, majorLines, general.get(), look.printGreys); };
    const QFont font = UiSettings::appFontWithSize(detail ? detail->priceAxisTextSize : 11);
    const QColor textColor = colorOf(detail ? detail->priceAxisTextColor : std::nullopt);
    const auto label = [&](double lineValue, double labelValue) {
        QString text = QString::number(labelValue, 'f', digits);
        if (text.toDouble() == 0)
            text = QString::number(0.0, 'f', digits);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const double w = std::ceil(size.width()), h = std::ceil(size.height());
        m_texts.drawStringInRectWithContext(
            context, text,
            QRectF(v.view().xChart + v.view().wChart + (v.view().marginRight - w) / 2, yOf(lineValue) - h / 2, w, h),
            font, textColor);
    };

    if (!levels.isEmpty()) {
        if (showMinor)
            for (int k = 0; G + k * minorStep < v.view().max && k < 100000; ++k)
                line(G + k * minorStep, minorLines);
        for (const auto &[value, text] : levels) {
            if (nearEdge(value) || value < v.view().min || value > v.view().max)
                continue;
            if (showMajor)
                line(value, majorLines);
            label(value, text);
        }
        strokeLines();
        return;
    }

    double L = std::ceil(v.view().min / step) * step;
    if (round5(G) >= round5(L))
        L += step;
    for (int k = 0; k < 100000; ++k) {
        const double J = G + k * minorStep;
        if (!(J < v.view().max))
            break;
        if (nearEdge(J)) {
            if (round5(J) >= round5(L))
                L += step;
            continue;
        }
        if (round5(J) != round5(L)) {
            if (showMinor)
                line(J, minorLines);
            continue;
        }
        L += step;
        if (showMajor)
            line(J, majorLines);
        label(J, J);
    }
    strokeLines();
}

void ChartGridPainter::drawDateLineWithContext(ChartContext &context) const
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (v.view().hChart <= 0)
        return;
    const int group = ChartUtils::getIntervalIndex(v.view().ashi);
    if (group < 0)
        return;
    const qsizetype leftmost = qsizetype(v.bars().unitStart()) + v.bars().unitCount() - 1;
    if (leftmost < 0 || leftmost >= v.bars().candleArr().size())
        return;
    const auto general = v.view().generalSettings;
    if (!general)
        return;
    const auto detail = v.view().detailSettings;
    const QFont font = UiSettings::appFontWithSize(detail ? detail->timeAxisTextSize : 11);
    const QColor textColor = colorOf(detail ? detail->timeAxisTextColor : std::nullopt);
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);

    const DateLineStyles styles(*general);
    // More than one slot to a device column: the lines go through
    // DenseDateLines, and the labels, which stay where they are, are drawn
    // after them.
    const bool dense = v.view().unitWidth < 1;
    DenseDateLines denseLines(v.view().yChart, v.view().hChart);
    struct Label
    {
        QString text;
        QRectF rect;
    };
    QList<Label> denseLabels;
    QRectF lastLabel;
    bool anyLabel = false;
    forEachDateChange(v, leftmost, [&](int k, const CandleData &bar, const DateChange &change) {
        const DateLineStyle chosen = styles.choose(group, change);
        if (!chosen.set)
            return;
        const double x = v.view().xChart + k * v.view().unitWidth;
        if (x - v.view().xChart < 1 || v.view().xChart + v.view().wChart - x < 1)
            return;
        if (dense)
            denseLines.add(x, chosen);
        else
            ChartUtils::drawLine(context, QPointF(x, v.view().yChart + v.view().hChart),
                                 QPointF(x, v.view().yChart + 1), chosen.color, chosen.type);
        if (v.chartView != ChartViewData::PricePane || chosen.format.isEmpty())
            return;
        // The labels go from left to right on one row, all of one height,
        // each one drawn only clear of the last one drawn: one that starts
        // within it is left out before it is even written.
        if (anyLabel && x < lastLabel.right())
            return;
        const QString text = enUS.toString(chartDateTime(bar.date), chosen.format);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const QRectF rect(x, v.view().yChart + v.view().hChart, std::ceil(size.width()), std::ceil(size.height()));
        if (dense)
            denseLabels.append({text, rect});
        else
            m_texts.drawStringInRectWithContext(context, text, rect, font, textColor);
        lastLabel = rect;
        anyLabel = true;
    });
    if (!dense)
        return;
    denseLines.draw(context);
    for (const Label &label : std::as_const(denseLabels))
        m_texts.drawStringInRectWithContext(context, label.text, label.rect, font, textColor);
}

void ChartGridPainter::drawVerMiniScaleWithContext(ChartContext &context, Look look) const
{
    ChartViewData &v = *d;
    if (v.view().hChart <= 0 || !v.view().generalSettings)
        return;
    ChartContextStateSaver saver(context);
    const bool printGreys = look.printGreys;
    const QColor color = printGreys ? kPrintMinorGrey : colorOf(v.view().generalSettings->verMiniScaleColor);
    context.setStrokeColor(color);
    ChartUtils::setLineStyleForContext(context, v.view().generalSettings->verMiniScaleLineType);
    context.setShouldAntialias(true);
    // Slots narrower than two points: one line per device column at most
    // (the lines would cover each other), drawn without antialiasing; solid
    // lines in every column are the plot filled with their colour.
    const bool dense = v.view().unitWidth < 2;
    if (dense) {
        context.setShouldAntialias(false);
        double width = 0;
        QList<double> dash;
        ChartUtils::lineStyleOf(v.view().generalSettings->verMiniScaleLineType, &width, &dash);
        if (v.view().unitWidth <= 1 && dash.isEmpty()) {
            context.setFillColor(color);
            context.fillRect(
                QRectF(v.view().xChart + 1, v.view().yChart + 1, v.view().wChart - 2, v.view().hChart - 2));
            return;
        }
    }
    QPainterPath path;
    double lastColumn = -1;
    for (int k = 0; k < v.bars().unitCount(); ++k) {
        double x = v.view().xChart + (k + 0.5) * v.view().unitWidth;
        if (x - v.view().xChart < 1 || v.view().xChart + v.view().wChart - x < 1)
            continue;
        if (dense) {
            x = std::floor(x) + 0.5;
            if (x == lastColumn)
                continue;
            lastColumn = x;
        }
        path.moveTo(x, v.view().yChart + 1);
        path.lineTo(x, v.view().yChart + v.view().hChart - 1);
    }
    context.strokePath(path);
}

QByteArray ChartGridPainter::frameAndGridKey(const FrameFills &f, Look look) const
{
    const ChartViewData &v = *d;
    QByteArray key;
    key.reserve(1024);
    // The fills and frames.
    put(key, f.width);
    put(key, f.height);
    put(key, f.legendHeight);
    put(key, f.band);
    put(key, f.plot);
    put(key, f.pricePane);
    for (const QColor &c : {f.paneColor, f.axisColor, f.valuesColor, f.bandColor, f.plotColor})
        put(key, c);
    put(key, look.antialiasing);
    // The grid: plot, range, window, kind and interval.
    for (double value : {v.view().xChart, v.view().yChart, v.view().wChart, v.view().hChart, v.view().unitWidth,
                         v.view().min, v.view().max, v.view().marginRight})
        put(key, value);
    for (int value : {v.chartView, v.view().techType, v.view().decimalDigit, v.view().ashi, v.bars().unitStart(),
                      v.bars().unitCount()})
        put(key, value);
    put(key, v.bars().candleArr().size());
    const auto axis = v.view().priceAxisScaleSettings;
    put(key, axis != nullptr);
    if (axis) {
        put(key, axis->autoWidthLine);
        put(key, axis->pipVal);
    }
    putRecord(key, v.view().generalSettings.get());
    putRecord(key, v.view().detailSettings.get());
    // The fonts of the labels (the application's font may change).
    const auto detail = v.view().detailSettings;
    put(key, UiSettings::appFontWithSize(detail ? detail->priceAxisTextSize : 11));
    put(key, UiSettings::appFontWithSize(detail ? detail->timeAxisTextSize : 11));
    // The dates of the bar window (the date lines and their labels).
    v.putSlotDates(key, v.bars().unitStart(), qsizetype(v.bars().unitStart()) + v.bars().unitCount() - 1);
    return key;
}

void ChartGridPainter::drawFrameAndGridLayer(ChartContext &context, const FrameFills &fills, Look look)
{
    QPainter &painter = context.painter();
    const std::optional<QImage::Format> format = layerFormatFor(painter);
    const int w = int(fills.width), h = int(fills.height);
    // Only a picture that covers every pixel with opaque colour stands for
    // drawing on the device, whatever the device held before; texts are
    // drawn when they are being recorded.
    if (!format || !m_gridLayerAllowed || look.recordsTexts || fills.paneColor.alpha() != 255 || w <= 0 || h <= 0
        || w != fills.width || h != fills.height) {
        m_gridLayer = QImage();
        m_gridLayerKey.clear();
        drawFrameWithContext(context, fills);
        drawGridWithContext(context, look);
        return;
    }
    const QPaintDevice *device = painter.device();
    QByteArray key = frameAndGridKey(fills, look);
    put(key, int(*format));
    put(key, device->logicalDpiX());
    put(key, device->logicalDpiY());
    if (m_gridLayer.isNull() || key != m_gridLayerKey) {
        m_gridLayerKey.clear();
        m_gridLayer = QImage(w, h, *format);
        // Texts take the device's resolution.
        m_gridLayer.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        m_gridLayer.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
        if (m_gridLayer.logicalDpiX() != device->logicalDpiX() || m_gridLayer.logicalDpiY() != device->logicalDpiY()) {
            m_gridLayer = QImage();
            drawFrameWithContext(context, fills);
            drawGridWithContext(context, look);
            return;
        }
        QPainter layerPainter(&m_gridLayer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setFont(painter.font());
        layerPainter.setLayoutDirection(painter.layoutDirection());
        ChartContext layerContext(layerPainter, context.paneHeight());
        layerContext.setAntialiasingAllowed(context.antialiasingAllowed());
        drawFrameWithContext(layerContext, fills);
        drawGridWithContext(layerContext, look);
        layerPainter.end();
        m_gridLayerKey = key;
        ++m_gridLayerDraws;
    }
    chartlayerkey::copyLayer(painter, m_gridLayer);
}
