#pragma once
// The legend at the top of a pane: the indicator titles with the values of
// one bar (the bar under the cross line while it is on, the newest bar
// otherwise), and on the price pane the bar's date, open, high, low and
// close; each indicator's line is its row's of the indicator table. The
// legend draws on one drawing context per pass and keeps what it drew: the
// items the screen shows (for a live refresh to repaint only those that
// change) and where the legend band lies (the mouse folds it there); where
// each underlined title stands it writes into the pane's data. GUI thread;
// it reads and writes the pane's data under the chart's lock.
//
//   ChartLegend legend(paneData, paneTexts);
//   legend.draw(context, {crosslineOn, dragging}, paneHeight);  // in paintEvent
//   region += legend.changesNow(scratch, cursor, paneHeight);   // before a live repaint
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QRegion>
#include <memory>
#include <optional>
#include "chartmodel/drawn/ChartTypeInfoRect.h"
#include "chart/pane/ChartPaneTexts.h"

class ChartContext;
class ChartViewData;
struct ChartLegendLine;

class ChartLegend
{
public:
    // The bar the legend shows: the cross line's while it is on (the bar of
    // the press while the mouse drags), else the newest.
    struct Cursor
    {
        bool crossline = false;
        bool dragging = false;
    };

    ChartLegend(std::shared_ptr<ChartViewData> data, const ChartPaneTexts &texts);

    // One drawing pass: draws the legend, keeps what it drew and, as
    // changed(), the part of the pane (widget coordinates, y down) whose
    // items differ from the pass before. `seriesKey` is the key of the
    // series picture the pass drew (every input of it but the shown
    // values; empty when there is none).
    void draw(ChartContext &context, Cursor cursor, double paneHeight, const QByteArray &seriesKey = {});
    QRegion changed() const { return m_changed; }
    void forgetChanged() { m_changed = QRegion(); }
    // The part of the pane whose items a pass would change now; nothing is
    // drawn, and the pane's data is left as it was. The legend laid out is
    // kept for the next pass: a pass that draws within the region answered
    // (with the region asked for, a live repaint) while nothing the legend
    // reads changed draws those items instead of laying it out again.
    // Nor is it laid out now when it shows bars whose values the recalcs
    // since its last layout left as they were, and nothing else it reads
    // changed: the series picture's key (`seriesKey`, the last pass's) the
    // same, and the same again in the pass that draws it.
    QRegion changesNow(ChartContext &context, Cursor cursor, double paneHeight, const QByteArray &seriesKey = {});
    // The region a live repaint asked for after changesNow().
    void noteRegionAsked(const QRegion &region);
    // The legend band (pane coordinates; empty when there is none).
    QRectF infoAreaRect() const { return m_infoAreaRect; }

private:
    // One text or rule of the legend as a pass drew it (pane coordinates;
    // a rule has no text).
    struct Item
    {
        // A text in its rectangle, a text from its rectangle's corner, a rule.
        enum class Kind : quint8 { InRect, AtPoint, Rule };
        QString text;
        QRectF rect;
        QFont font;
        QColor color;
        bool underline = false;
        Kind kind = Kind::InRect;
        bool operator==(const Item &other) const;
    };
    using Items = QList<Item>;
    // What a layout reads besides the values of the bars and series (the
    // recalcs that change those are counted), and what it writes into the
    // pane's data.
    struct Inputs
    {
        quint64 recalcs = 0;
        const void *bars = nullptr;
        qsizetype barCount = 0;
        bool crossline = false, dragging = false;
        double curUnitMoving = 0, lastUnitMouseDown = 0, lastValidUnitMoving = 0;
        double width = 0, height = 0, primaryLine = 0, techLine = 0, xChart = 0;
        const void *detail = nullptr;
        bool operator==(const Inputs &) const = default;
    };
    struct Layout
    {
        Inputs inputs;
        Items items;
        QRegion region;
        double lastUnitMouseDown = 0, lastValidUnitMoving = 0;
        QList<ChartTypeInfoRect> typeRects;
        QRectF infoArea;
        // The series picture's key the pass must draw with (the items are
        // the last layout's); empty: any.
        QByteArray seriesKey;
    };
    // What the last layout was made from: its inputs but the count of
    // recalcs and the bars' list, the generation of the series (while the
    // bars are the last recalc's) and the series picture's key.
    struct Stamp
    {
        Inputs inputs;
        quint64 generation = 0;
        QByteArray seriesKey;
    };
    Inputs inputsNow(Cursor cursor) const;
    void stampLayout(const Inputs &inputs, const QByteArray &seriesKey);
    // Whether the last layout's items stand for the legend now: see
    // changesNow().
    bool lastLayoutHolds(const Inputs &inputs, Cursor cursor, const QByteArray &seriesKey) const;
    // Draws the items of a layout as the pass that laid them out would.
    void drawItems(ChartContext &context, const Items &items);

    void drawLegendWithContext(ChartContext &context, Cursor cursor);
    void drawPriceChartInfo(ChartContext &context, int index, Cursor cursor);
    // The date and the open, high, low and close of the bar (both sides'
    // on a chart of bid and ask).
    void drawBarLine(ChartContext &context, Cursor cursor);
    // The lines of the shown overlays and of the Heikin-Ashi bars, from line
    // 1: how many.
    int drawOverlayLines(ChartContext &context, qsizetype index);
    // A legend line of the price pane (the pair's decimals) and the one of
    // a technical pane (the line's own decimals), at line idx from the top.
    void drawInfosWithContext(ChartContext &context, int idx, const ChartLegendLine &line, int stdChartType);
    void draw4digitInfosWithContext(ChartContext &context, int idx, const ChartLegendLine &line, int stdChartType);
    // The line's values after its title, each 2 points after the one before.
    void drawEntries(ChartContext &context, QRectF rect, double y, const ChartLegendLine &line, const QFont &font,
                     int digits, bool rounded);
    void text(ChartContext &context, const QString &string, const QRectF &rect, const QFont &font, const QColor &color,
              bool underline);
    void textAt(ChartContext &context, const QString &string, double x, double y, const QFont &font,
                const QColor &color);
    // The black rule under the bar line and under the legend.
    void rule(ChartContext &context, double y, double width);
    void drawRule(ChartContext &context, double y, double width);
    // The rows where two legends differ (widget coordinates).
    static QRegion difference(const Items &before, const Items &now, double paneHeight);

    std::shared_ptr<ChartViewData> d;
    const ChartPaneTexts &m_texts;
    Items m_items;
    QRegion m_changed;
    QRectF m_infoAreaRect;
    // While a legend is laid out: where its items go; with m_layoutOnly
    // nothing is drawn.
    Items *m_recording = nullptr;
    bool m_layoutOnly = false;
    // The legend changesNow() laid out, for the next pass alone.
    std::optional<Layout> m_laidOut;
    std::optional<Stamp> m_stamp;
};
