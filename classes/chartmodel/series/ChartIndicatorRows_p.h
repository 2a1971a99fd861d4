#pragma once
// What the rows of the indicator table share: the places of their live
// lines, the pieces of their legend lines, CSV blocks, ranges and shapes,
// and the row makers for their records. Internal to the table's files.
#include <QStringList>
#include <QVariant>
#include "chartmodel/series/CSVData.h"
#include "chartmodel/calc/ChartCalcKernels.h"
#include "chartmodel/calc/ChartLiveLines.h"
#include "chartmodel/series/ChartIndicators.h"
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chartmodel/series/ChartViewData.h"

namespace chartrows {

using chartcolors::colorOf;
using chartcolors::withAlpha;

// The places of a pane's live lines (ChartLiveLines): three for the
// three-line indicators, six for each GMMA group.
enum LivePlace : int {
    LiveSMA = 0,
    LiveEMA = LiveSMA + 3,
    LiveGMMAShort = LiveEMA + 3,
    LiveGMMALong = LiveGMMAShort + 6,
    LiveSpan = LiveGMMALong + 6,
    LiveSuperBollinger,
    LiveHL,
    LiveIchimoku,
    LiveBollinger,
    LiveParabolic,
    LiveEnvelope,
    LiveHeiken,
    LiveStochastic,
    LiveRSI,
    LiveRateDeviation = LiveRSI + 3,
    LivePsychological = LiveRateDeviation + 3,
    LiveDMI,
    LiveRCI,
    LiveROC = LiveRCI + 3,
    LiveMACD = LiveROC + 3,
    LiveRVI,
    LiveWilliams,
    LiveUltimate = LiveWilliams + 3,
};

// ---- Records --------------------------------------------------------------

// A kind's record in a pane, as the class of its row. One line at the head
// of the kind's section ties the kind to its record class:
//
//   using RVIRecord = PaneRecord<ChartIndicatorKind::RVI, ChartSettingsRVI>;
//
// the kind's functions read the record through it (RVIRecord::of(pane)),
// and its row (the row macros find it by the kind's name) stores and keys
// it through it.
template <ChartIndicatorKind Kind, class Record>
struct PaneRecord
{
    using Class = Record;
    static constexpr ChartIndicatorKind kind = Kind;

    // The pane's record of the kind; null when it holds none.
    static Record *of(const ChartViewData &pane)
    {
        return dynamic_cast<Record *>(pane.view().indicatorRecords[size_t(Kind)].get());
    }
    // The same as the table's rows hand it on, and replaced: none clears
    // it, a record of another class is ignored.
    static platform::ObjectPtr record(const ChartViewData &pane) { return pane.view().indicatorRecords[size_t(Kind)]; }
    static void set(ChartViewData &pane, const platform::ObjectPtr &record)
    {
        if (!record || dynamic_cast<const Record *>(record.get()))
            pane.setIndicatorRecord(Kind, record);
    }
    // Its fields, into a key of what the pane's series are computed from.
    static void putKey(QByteArray &key, const ChartViewData &pane) { chartlayerkey::putRecord(key, of(pane)); }
};

// ---- Legend lines ---------------------------------------------------------

double at(const ChartValues &values, qsizetype i);
QString text(const char *key);
QString num(qint64 v);
QString dec2(double v);
// The overlays' title: "<name> : ".
QString overlayTitle(const char *key);

// The three lines of a three-line record with the moving-average names.
template <class Record>
void threeEntries(QList<ChartLegendEntry> &out, const Record &s, const ChartValues &shortLine,
                  const ChartValues &mediumLine, const ChartValues &longLine, qsizetype i)
{
    if (s.showShort)
        out.append({text("CSCD_SMAShort"), num(s.shortPeriod), at(shortLine, i), colorOf(s.shortColor)});
    if (s.showMedium)
        out.append({text("CSCD_SMAMedium"), num(s.mediumPeriod), at(mediumLine, i), colorOf(s.mediumColor)});
    if (s.showLong)
        out.append({text("CSCD_SMALong"), num(s.longPeriod), at(longLine, i), colorOf(s.longColor)});
}

// ---- CSV blocks -----------------------------------------------------------

// One block under construction: its columns, each a title and one value
// per slot.
class Block
{
public:
    explicit Block(const char *key);
    void add(const QString &title, const ChartValues &values, qsizetype count, bool rounded, int digits);
    void finishInto(QList<CSVData> &out) const;

private:
    QString m_name;
    QStringList m_titles;
    QList<QVariantList> m_points;
};

// "<name>[<period>]" and "<name>[<factor, 2 decimals>]".
QString titled(const char *key, int period);
QString titled2(const char *key, double value);

// The three lines of a three-line record with the moving-average titles.
template <class Record, class Compute>
void threeLines(Block &block, const Record &s, qsizetype n, bool rounded, int digits, Compute compute)
{
    if (s.showShort)
        block.add(titled("CSCD_SMAShort", s.shortPeriod), compute(s.shortPeriod), n, rounded, digits);
    if (s.showMedium)
        block.add(titled("CSCD_SMAMedium", s.mediumPeriod), compute(s.mediumPeriod), n, rounded, digits);
    if (s.showLong)
        block.add(titled("CSCD_SMALong", s.longPeriod), compute(s.longPeriod), n, rounded, digits);
}

// ---- Ranges ---------------------------------------------------------------

// Extending the range by a series over the visible window.
void extend(MinMax &range, const ChartValues &values, int start, int count);
// A tenth more of the range at either end.
void widen(MinMax &range);

template <class Record>
void extendThree(MinMax &range, const Record &s, const ChartValues &shortLine, const ChartValues &mediumLine,
                 const ChartValues &longLine, int start, int count)
{
    if (s.showShort)
        extend(range, shortLine, start, count);
    if (s.showMedium)
        extend(range, mediumLine, start, count);
    if (s.showLong)
        extend(range, longLine, start, count);
}

// ---- Kernels --------------------------------------------------------------

// The lines of the three-line records, shown ones only, the compute
// function told the line to fill and which of the three it is (0 to 2).
template <class Record, class Compute>
void computeThreeLive(const Record &s, ChartValues &shortLine, ChartValues &mediumLine, ChartValues &longLine,
                      Compute compute)
{
    if (s.showShort)
        compute(shortLine, 0, s.shortPeriod);
    if (s.showMedium)
        compute(mediumLine, 1, s.mediumPeriod);
    if (s.showLong)
        compute(longLine, 2, s.longPeriod);
}

// ---- Shapes ---------------------------------------------------------------

ChartIndicatorShape line(const ChartValues &values, const OptionalColor &color, int type);
ChartIndicatorShape brokenLine(const ChartValues &values, const OptionalColor &color, int type);
// Two lines of one colour, the space between filled at alpha 0.3.
ChartIndicatorShape band(const ChartValues &upper, const ChartValues &lower, const OptionalColor &color, bool fill,
                         int type);
ChartIndicatorShape area(const ChartValues &first, const ChartValues &second, const QColor &color1,
                         const QColor &color2, const QColor &fill1, const QColor &fill2, int type1, int type2,
                         bool showFill, bool show1, bool show2);

template <class Record>
void threeShapes(ChartIndicatorShapes &out, const Record &r, const ChartValues &a, const ChartValues &b,
                 const ChartValues &c)
{
    if (r.showShort)
        out.append(line(a, r.shortColor, r.shortLineType));
    if (r.showMedium)
        out.append(line(b, r.mediumColor, r.mediumLineType));
    if (r.showLong)
        out.append(line(c, r.longColor, r.longLineType));
}

// ---- Lines of their own ---------------------------------------------------

// One line of an indicator whose record gives it a show switch, a period, a
// colour and a line type, and whose result record a series of its own: its
// legend entry, its CSV column and its shape all come from this one
// description.
template <class Record, class Result>
struct OwnLine
{
    const char *name; // the legend's and the column's name
    bool isTextKey;   // the legend's name a text key (the column's always is)
    bool Record::*show;
    qint32 Record::*period;
    ChartValues Result::*values;
    OptionalColor Record::*color;
    qint32 Record::*type;
};

template <class Record, class Result, class Lines>
void ownLegendEntries(QList<ChartLegendEntry> &out, const Record &s, const Result &r, const Lines &lines, qsizetype i)
{
    for (const auto &l : lines)
        if (s.*l.show)
            out.append({l.isTextKey ? text(l.name) : QString::fromLatin1(l.name), num(s.*l.period), at(r.*l.values, i),
                        colorOf(s.*l.color)});
}

template <class Record, class Result, class Lines>
void ownColumns(Block &block, const Record &s, const Result &r, const Lines &lines, qsizetype n, int digits)
{
    for (const auto &l : lines)
        if (s.*l.show)
            block.add(titled(l.name, s.*l.period), r.*l.values, n, false, digits);
}

template <class Record, class Result, class Lines>
void ownShapes(ChartIndicatorShapes &out, const Record &s, const Result &r, const Lines &lines)
{
    for (const auto &l : lines)
        if (s.*l.show)
            out.append(line(r.*l.values, s.*l.color, s.*l.type));
}

// ---- The GMMA's twelve lines ----------------------------------------------

struct GmmaLine
{
    bool shown;
    int period;
    OptionalColor color;
    int type;
};
std::array<GmmaLine, 6> gmmaShortLines(const ChartSettingsGMMA &g);
std::array<GmmaLine, 6> gmmaLongLines(const ChartSettingsGMMA &g);

// ---- Records --------------------------------------------------------------

template <class C>
void bringIntoRangeOf(platform::ArchivedObject &record)
{
    if (auto *r = dynamic_cast<C *>(&record))
        C::layout().bringIntoRange(*r);
}

template <class C>
platform::ObjectPtr defaultOf()
{
    return C::init();
}

// Whether the rows of a half of the table hold the kinds from `first` on,
// one each, in kind order (each half's file checks its rows with this).
template <size_t N>
constexpr bool rowsInKindOrder(const ChartIndicatorRow (&rows)[N], int first)
{
    for (size_t i = 0; i < N; ++i)
        if (int(rows[i].kind) != first + int(i))
            return false;
    return true;
}

// The rows of the two halves of the table, in kind order.
std::span<const ChartIndicatorRow> overlayRows();
std::span<const ChartIndicatorRow> technicalRows();

} // namespace chartrows
