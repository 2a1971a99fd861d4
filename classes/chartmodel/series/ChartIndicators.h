#pragma once
// The one table of the indicators a chart shows: one row per kind, the
// overlays of the price pane in the order of their stdType bits, then the
// indicators of a technical pane. A row gives the kind's code (its
// stdType bit or techType), its title, the settings pages it is edited on
// and its records (the chart settings' and the pane's), its kernel (the
// series it computes into a pane's data), its share of the pane's vertical
// range, its legend line, its CSV columns, the shapes it draws and a
// technical pane's value axis. The pane's recalculation, drawing, legend
// and hit tests, the chart's CSV export and the indicator settings window
// (its outline's titles, codes and rows) all read this table. What else a
// new indicator needs: docs/START-HERE.md, "Add an indicator".
//
// A row's operations on a pane's data run under the chart's lock (the
// caller holds it), on whichever thread the caller is.
//
//   for (const ChartIndicatorRow &row : chartIndicatorTable())
//       if (row.isOverlay() && (pane.stdType & row.code))
//           row.extendRange(pane, range, start, count);
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <span>
#include "chartmodel/calc/ChartCalc.h"
#include "platform/KeyedArchive.h"
#include "platform/Types.h"

class CSVData;
class ChartSettings;
class ChartViewData;
struct ChartLiveLines;

// The kinds, in table order (the outline's order in the settings window:
// the overlay check boxes, then a slot's radio rows after "none"). The
// counts follow from the first technical kind and the last kind; the rows'
// files check at compile time that each kind has its row, in this order.
enum class ChartIndicatorKind : int {
    // The overlays of the price pane, in the order of their stdType bits.
    SMA,
    EMA,
    Ichimoku,
    Bollinger,
    Parabolic,
    Envelope,
    GMMA,
    Span,
    SuperBollinger,
    HLBand,
    // The indicators of a technical pane, from kChartFirstTechnicalKind to
    // kChartLastKind.
    Stochastics,
    RSI,
    RateDeviation,
    Psychological,
    DMI,
    RCI,
    ROC,
    MACD,
    Williams,
    UltimateOscillator,
    RVI,
    HeikinAshi,
};

inline constexpr ChartIndicatorKind kChartFirstTechnicalKind = ChartIndicatorKind::Stochastics;
inline constexpr ChartIndicatorKind kChartLastKind = ChartIndicatorKind::HeikinAshi;
inline constexpr int kChartOverlayKindCount = int(kChartFirstTechnicalKind);
inline constexpr int kChartIndicatorKindCount = int(kChartLastKind) + 1;
inline constexpr int kChartTechnicalKindCount = kChartIndicatorKindCount - kChartOverlayKindCount;
inline constexpr int kChartTechnicalSlotCount = 8;

// One value of a legend line: name, parameter (none: no brackets), value
// (NaN: "----") and colour.
struct ChartLegendEntry
{
    QString name;
    OptionalText parameter;
    double value = 0;
    QColor color;
};

// The legend line of an indicator for one bar: its title and its values,
// written with `digits` decimals (a technical pane; an overlay writes the
// pair's decimals).
struct ChartLegendLine
{
    QString title;
    QList<ChartLegendEntry> entries;
    int digits = 4;
};

// One drawing operation of an indicator, as the pane's drawing operations
// take it (and its hit tests: a line, a band with its fill, an area).
struct ChartIndicatorShape
{
    enum Kind {
        Line,       // first, color, type
        BrokenLine, // first, color, type; a gap breaks it
        Band,       // first (upper), second (lower), color, fill, showFill, type
        Area,       // first, second, color and color2, fill and fill2, type and type2, showFill, show1, show2
        Histogram,  // first; up: color (border) and fill, down: color2 and fill2
        Candles,    // bars; up: color (border), fill, showFill; down: color2, fill2, show2; noChange
    };
    Kind kind = Line;
    const ChartValues *first = nullptr;
    const ChartValues *second = nullptr;
    const ChartSlots *bars = nullptr;
    QColor color, color2, fill, fill2, noChange;
    int type = 0, type2 = 0;
    bool showFill = false, show1 = true, show2 = true;
};
using ChartIndicatorShapes = QList<ChartIndicatorShape>;

// The value axis of a technical pane: the fixed lines it draws (line value,
// label value; none: the lines follow the range), the decimals of their
// labels, and how the cross line writes the value under the pointer.
struct ChartValueAxis
{
    enum Cross {
        Decimals,    // crossDigits decimals
        Whole,       // rounded up to a whole number
        HundredLess, // 100 less the value rounded up
    };
    QList<std::pair<double, double>> levels;
    int digits = 4;
    Cross cross = Decimals;
    int crossDigits = 4;
};

struct ChartIndicatorRow
{
    ChartIndicatorKind kind;
    // The stdType bit of an overlay, the techType of a technical indicator.
    int code;
    // Its name in the settings window (outline row and page box).
    const char *titleKey;
    // The settings window's page of slots 1 to 8 (an overlay: the first).
    std::array<qint32, kChartTechnicalSlotCount> pageCodes;
    // An overlay's place in the price pane's drawing order: below 0 under
    // the bars, above after them (a technical indicator: 0).
    int drawingRank;

    // ---- Records ----
    // The chart settings' record of the slot (an overlay ignores the slot;
    // null when it holds none), replaced (a record of another class is
    // ignored), a new one with its plain defaults, and a record's numbers
    // brought into the ranges its layout declares.
    platform::ObjectPtr (*record)(const ChartSettings &settings, int slot);
    void (*setRecord)(ChartSettings &settings, int slot, const platform::ObjectPtr &record);
    platform::ObjectPtr (*defaultRecord)();
    void (*bringIntoRange)(platform::ArchivedObject &record);
    // The record a pane holds, field by field, into a key of what its
    // series are computed from.
    void (*putPaneRecord)(QByteArray &key, const ChartViewData &pane);
    // The record a pane holds, and that record replaced (none clears it, a
    // record of another class is ignored).
    platform::ObjectPtr (*paneRecord)(const ChartViewData &pane);
    void (*setPaneRecord)(ChartViewData &pane, const platform::ObjectPtr &record);

    // ---- Series (the pane's data, under the chart's lock) ----
    // Its kernel: the series of the pane's bars into the pane's data, going
    // on from the newest bar where `live` (ChartLiveLines).
    void (*compute)(ChartViewData &pane, ChartLiveLines &lines, bool live);
    // Its share of the vertical range over the window (start, count): a
    // technical indicator sets the whole range (fixed or widened), an
    // overlay extends the price pane's.
    void (*extendRange)(const ChartViewData &pane, MinMax &range, int start, int count);
    // Its legend line for the bar at the index.
    ChartLegendLine (*legend)(const ChartViewData &pane, qsizetype index);
    // Its CSV block, computed afresh over the export's slots (none when it
    // shows no line).
    void (*csv)(const ChartViewData &pane, const ChartSlots &series, QList<CSVData> &blocks);
    // What it draws, in drawing order.
    void (*shapes)(const ChartViewData &pane, ChartIndicatorShapes &shapes);
    // A technical indicator's value axis (an overlay: null, the price
    // pane's axis is the pair's).
    ChartValueAxis (*valueAxis)(const ChartViewData &pane);

    bool isOverlay() const { return int(kind) < kChartOverlayKindCount; }
    // The settings page of the slot (an overlay: any slot); 0 outside 1 to 8.
    qint32 pageCode(int slot) const;
    // The row of the settings window's outline that opens its page for the
    // slot: 2 + the overlay's index; for a technical kind its index past the
    // first slot's heading and "none" (14 + the technical index today), and
    // 2 + kChartTechnicalKindCount more per slot after the first.
    int outlineRow(int slot) const;
};

// Every row, in kind order.
std::span<const ChartIndicatorRow> chartIndicatorTable();
const ChartIndicatorRow &chartIndicator(ChartIndicatorKind kind);
// The overlay of a stdType bit, the technical indicator of a techType; null
// for any other code.
const ChartIndicatorRow *chartOverlayOfBit(int bit);
const ChartIndicatorRow *chartTechnicalOfType(int techType);
