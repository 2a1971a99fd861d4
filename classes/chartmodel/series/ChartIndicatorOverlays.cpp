// The ten overlays of the price pane: one row each of the indicator table,
// in the order of their stdType bits.
#include "chartmodel/series/ChartIndicatorRows_p.h"

#include "chartmodel/settings/ChartSettings.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"

namespace chartrows {

namespace {

// ---- SMA (1) and EMA (2) --------------------------------------------------

using SMARecord = PaneRecord<ChartIndicatorKind::SMA, ChartSettingsSMA>;
using EMARecord = PaneRecord<ChartIndicatorKind::EMA, ChartSettingsEMA>;

// The helper runs the lambda for the record's three lines, and the lambda hands each one to
// lineInto with a kernel for its period p. Results go into linesOfRecalc(), whereas the range,
// legend and shape functions read lines(). With no SMA record nothing is written.
void computeSMA(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (SMARecord::of(v))
        computeThreeLive(*SMARecord::of(v), v.linesOfRecalc().smaShortData, v.linesOfRecalc().smaMediumData,
                         v.linesOfRecalc().smaLongData, [&](ChartValues &out, int i, int p) {
                             // Adding i to LiveSMA gives each line an id of its own, so the ids
                             // that follow LiveSMA must not be taken by another indicator. The
                             // kernel reads v.lines().barColumns, which therefore has to match the
                             // current bars before this function is called.
                             lines.lineInto(out, LiveSMA + i,
                                            PeriodLineKernel{p, v.bars().startPoint(), v.bars().countPoint()},
                                            v.lines().barColumns, live);
                         });
}

void computeEMA(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (EMARecord::of(v))
        computeThreeLive(*EMARecord::of(v), v.linesOfRecalc().emaShortData, v.linesOfRecalc().emaMediumData,
                         v.linesOfRecalc().emaLongData, [&](ChartValues &out, int i, int p) {
                             // The EMA kernel takes a period and no start or count as the SMA
                             // kernel does: each exponential average builds on the one before it,
                             // so a value can't be worked out from a fixed window of bars alone.
                             // The input here is candleArr(), not the bar columns.
                             lines.lineInto(out, LiveEMA + i, EMAKernel{p}, v.bars().candleArr(), live);
                         });
}

// range is an in-out argument: the three lines are added to what it already holds, so several
// indicators can work on the same MinMax in turn. s and c go on to the helper unchanged.
void rangeSMA(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (SMARecord::of(v))
        extendThree(range, *SMARecord::of(v), v.lines().smaShortData, v.lines().smaMediumData, v.lines().smaLongData, s,
                    c);
}

void rangeEMA(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (EMARecord::of(v))
        extendThree(range, *EMARecord::of(v), v.lines().emaShortData, v.lines().emaMediumData, v.lines().emaLongData, s,
                    c);
}

// i indexes the line values the same way as the pane's entries, so the numbers shown belong to the
// bar in slot i.
ChartLegendLine legendSMA(const ChartViewData &v, qsizetype i)
{
    // The title is set before the record is looked up. A pane without an SMA record thus yields a
    // titled line with no entries, and a caller that wants no line at all has to test for that
    // itself.
    ChartLegendLine out{overlayTitle("CSCD_SMA"), {}};
    if (SMARecord::of(v))
        threeEntries(out.entries, *SMARecord::of(v), v.lines().smaShortData, v.lines().smaMediumData,
                     v.lines().smaLongData, i);
    return out;
}

ChartLegendLine legendEMA(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{overlayTitle("CSCD_EMA"), {}};
    if (EMARecord::of(v))
        threeEntries(out.entries, *EMARecord::of(v), v.lines().emaShortData, v.lines().emaMediumData,
                     v.lines().emaLongData, i);
    return out;
}

// The columns are calculated afresh from series and not copied from v.lines(), because series may
// be longer than the pane's bars: the export puts future slots ahead of the newest bar. Value i of
// a column then belongs to row i of series. The pane supplies just the settings and the number of
// decimals.
void csvSMA(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!SMARecord::of(v))
        return;
    // The calculation takes int positions, so the series must have no more entries than an int can
    // hold.
    const int S = int(series.size());
    Block b("CSCD_SMA");
    // The lambda gets one line's period and works over the whole series, from 0 to S, where
    // computeSMA passes the pane's own start and count points.
    threeLines(b, *SMARecord::of(v), series.size(), false, v.view().decimalDigit,
               [&](int p) { return ChartCalc::calcPeriodLine(series, p, 0, S); });
    b.finishInto(out);
}

void csvEMA(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!EMARecord::of(v))
        return;
    const int S = int(series.size());
    Block b("CSCD_EMA");
    // The same frame as csvSMA with another calculation: calcEMA also covers all S entries, so the
    // rows for future slots are part of the run as well.
    threeLines(b, *EMARecord::of(v), series.size(), true, v.view().decimalDigit,
               [&](int p) { return ChartCalc::calcEMA(series, p, 0, S); });
    b.finishInto(out);
}

// Shapes are built from the lines already in v.lines(), so the compute function has to run first;
// nothing is calculated here.
void shapesSMA(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (SMARecord::of(v))
        threeShapes(out, *SMARecord::of(v), v.lines().smaShortData, v.lines().smaMediumData, v.lines().smaLongData);
}

void shapesEMA(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (EMARecord::of(v))
        threeShapes(out, *EMARecord::of(v), v.lines().emaShortData, v.lines().emaMediumData, v.lines().emaLongData);
}

// ---- Ichimoku (4) ---------------------------------------------------------

using IchimokuRecord = PaneRecord<ChartIndicatorKind::Ichimoku, ChartSettingsIchimoku>;

// One kernel call fills a single IchimokuData with the five lines, hidden ones included. A show
// flag can therefore be switched without new values being needed; the readers below test the
// flags.
void computeIchimoku(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    // The five periods are positional: standard, turning, first span, second span, delay.
    // csvIchimoku passes them to calcIchimoku in the same order, and the two calls must stay alike
    // or the file would differ from the chart.
    if (const auto *s = IchimokuRecord::of(v))
        lines.lineInto(v.linesOfRecalc().ichiData, LiveIchimoku,
                       ichimokuKernel(s->stdLine, s->turnLine, s->precedind1stLine, s->precedind2ndLine, s->delayLine),
                       v.bars().candleArr(), live);
}

void rangeIchimoku(const ChartViewData &v, MinMax &range, int s, int c)
{
    // Two things can be missing: the record, when the pane has no Ichimoku, and the data, when
    // nothing has been computed yet. Either leaves the range as it was.
    if (!IchimokuRecord::of(v) || !v.lines().ichiData)
        return;
    const ChartSettingsIchimoku &r = *IchimokuRecord::of(v);
    const IchimokuData &d = *v.lines().ichiData;
    if (r.showStdLine)
        extend(range, d.arrStandardLine, s, c);
    if (r.showTurnLine)
        extend(range, d.arrTurningLine, s, c);
    // The filled area lies between the two spans, so with the fill on both spans count even if
    // their own lines are hidden. With showFill set and showPre1Line and showPre2Line clear, both
    // are still added; with the fill off, each follows its own flag.
    if (r.showFill) {
        extend(range, d.arr1stPrecedingSpan, s, c);
        extend(range, d.arr2ndPrecedingSpan, s, c);
    } else {
        if (r.showPre1Line)
            extend(range, d.arr1stPrecedingSpan, s, c);
        if (r.showPre2Line)
            extend(range, d.arr2ndPrecedingSpan, s, c);
    }
    if (r.showDelayLine)
        extend(range, d.arrDelayLine, s, c);
}

ChartLegendLine legendIchimoku(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{overlayTitle("CSCD_Ichi"), {}};
    if (const auto *s = IchimokuRecord::of(v)) {
        // A named local, because r below is a reference that may be bound to it and is used until
        // the last entry is appended.
        const IchimokuData empty;
        // Without computed data the entries still appear, with their names, periods and colours;
        // at() is then handed an empty line.
        const IchimokuData &r = v.lines().ichiData ? *v.lines().ichiData : empty;
        if (s->showStdLine)
            out.entries.append({text("CSCD_IchiStd"), num(s->stdLine), at(r.arrStandardLine, i), colorOf(s->stdColor)});
        if (s->showTurnLine)
            out.entries.append(
                {text("CSCD_IchiTuring"), num(s->turnLine), at(r.arrTurningLine, i), colorOf(s->turnColor)});
        // The entry follows the line's own flag and not showFill, so a cloud drawn without its
        // edge lines adds nothing to the legend, although rangeIchimoku counts its spans.
        if (s->showPre1Line)
            out.entries.append({text("CSCD_IchiPreA"), num(s->precedind1stLine), at(r.arr1stPrecedingSpan, i),
                                colorOf(s->precedind1stLineColor)});
        if (s->showPre2Line)
            out.entries.append({text("CSCD_IchiPreB"), num(s->precedind2ndLine), at(r.arr2ndPrecedingSpan, i),
                                colorOf(s->precedind2stLineColor)});
        if (s->showDelayLine)
            out.entries.append(
                {text("CSCD_IchiDelay"), num(s->delayLine), at(r.arrDelayLine, i), colorOf(s->delayColor)});
    }
    return out;
}

void csvIchimoku(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!IchimokuRecord::of(v))
        return;
    const ChartSettingsIchimoku &s = *IchimokuRecord::of(v);
    const qsizetype n = series.size();
    const int d = v.view().decimalDigit;
    // Calculated over series with the pane's five periods. The spans reach ahead of the newest
    // bar, so this is where the rows for future slots get their values.
    const IchimokuData r =
        ChartCalc::calcIchimoku(series, s.stdLine, s.turnLine, s.precedind1stLine, s.precedind2ndLine, s.delayLine);
    Block b("CSCD_Ichi");
    if (s.showStdLine)
        b.add(titled("CSCD_IchiStd", s.stdLine), r.arrStandardLine, n, false, d);
    if (s.showTurnLine)
        b.add(titled("CSCD_IchiTuring", s.turnLine), r.arrTurningLine, n, false, d);
    // Like the legend, the file lists a span when its line is shown; the fill alone adds no
    // column.
    if (s.showPre1Line)
        b.add(titled("CSCD_IchiPreA", s.precedind1stLine), r.arr1stPrecedingSpan, n, false, d);
    if (s.showPre2Line)
        b.add(titled("CSCD_IchiPreB", s.precedind2ndLine), r.arr2ndPrecedingSpan, n, false, d);
    if (s.showDelayLine)
        b.add(titled("CSCD_IchiDelay", s.delayLine), r.arrDelayLine, n, false, d);
    b.finishInto(out);
}

void shapesIchimoku(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!IchimokuRecord::of(v) || !v.lines().ichiData)
        return;
    const ChartSettingsIchimoku &r = *IchimokuRecord::of(v);
    const IchimokuData &d = *v.lines().ichiData;
    if (r.showStdLine)
        out.append(line(d.arrStandardLine, r.stdColor, r.stdLineType));
    if (r.showTurnLine)
        out.append(line(d.arrTurningLine, r.turnColor, r.turnLineType));
    // The area is appended whatever the flags say: the fill and the two edge lines share this one
    // shape, and showFill, showPre1Line and showPre2Line travel with it. Skipping the call when
    // the lines are hidden would lose a fill that is shown by itself. Both fill colours are given
    // an alpha of 0.3.
    out.append(area(d.arr1stPrecedingSpan, d.arr2ndPrecedingSpan, colorOf(r.precedind1stLineColor),
                    colorOf(r.precedind2stLineColor), withAlpha(r.fillColor1, 0.3), withAlpha(r.fillColor2, 0.3),
                    r.precedind1stLineType, r.precedind2ndLineType, r.showFill, r.showPre1Line, r.showPre2Line));
    if (r.showDelayLine)
        out.append(line(d.arrDelayLine, r.delayColor, r.delayLineType));
}

// ---- Bollinger bands (8) --------------------------------------------------

using BollingerRecord = PaneRecord<ChartIndicatorKind::Bollinger, ChartSettingsBoll>;

// The Bollinger bands of the pane's bars. With the cover shown and fewer
// than stdPeriod empty entries ahead of the newest bar, the bands are
// computed on a copy lengthened at its newest end and brought back to the
// pane's indexing, so value i still belongs to entry i. `compute` gives the
// bands of a series.
ChartSlots withEmptyFront(const ChartSlots &bars, qsizetype k)
{
    // The newest bar sits at the low end of the index, so the empty entries go in first. With k =
    // 2, the old entry 0 becomes entry 2 and the result has two entries more than bars.
    ChartSlots longer;
    longer.reserve(bars.size() + k);
    for (qsizetype i = 0; i < k; ++i)
        longer.append(std::nullopt);
    longer.append(bars);
    return longer;
}

ChartBarColumns withEmptyFront(const ChartBarColumns &bars, qsizetype k)
{
    // The same lengthening for the column form of the bars. It shares its name with the slot
    // version so that the template below can call either one by the type of its series.
    return bars.withEmptyFront(k);
}

// How many empty entries the bands are computed behind (0: none).
qsizetype coverShift(qsizetype entries, int validDataCount, const ChartSettingsBoll &s)
{
    // The entries beyond validDataCount are the empty ones, and k is what they lack to make up
    // stdPeriod. With 100 entries, 90 of them valid, and a period of 20, there are 10 empty ones
    // and k = 90 + 20 - 100 = 10. With 120 entries k would be -10, which the next line turns into
    // 0.
    const qsizetype k = qsizetype(validDataCount) + s.stdPeriod - entries;
    // Without the cover fill the shift is 0 however few empty entries there are, and the bands are
    // computed on the bars as they stand.
    return s.showCoverFill && k > 0 ? k : 0;
}

// The bands of the lengthened copy at the pane's indexing: `entries` values
// a line, value i the copy's value i + k.
BollingerData bollingerBack(const BollingerData &wide, qsizetype k, qsizetype entries)
{
    // Applied to each of the seven lines alike, so they keep a common indexing.
    const auto back = [&](const ChartValues &values) {
        // Sized to the pane's entries and filled with kChartNoValue first, so a line that came
        // back empty or short still gives a full-length result with gaps instead of a shorter one.
        ChartValues out(size_t(entries), kChartNoValue);
        // Drops the first k values, which belong to the added entries. With k = 10 and 100
        // entries, value 0 comes from place 10 of the copy and value 99 from place 109, the last
        // of its 110. The size test keeps a shorter line from being read past its end.
        for (qsizetype i = 0; i < entries; ++i)
            if (size_t(i + k) < values.size())
                out[size_t(i)] = values[size_t(i + k)];
        return out;
    };
    // Each line of BollingerData is brought back by name. A line added to that type has to be
    // added here too, or it would be empty whenever the bands were computed on a lengthened copy.
    BollingerData result;
    result.stdPoints = back(wide.stdPoints);
    result.preA1Points = back(wide.preA1Points);
    result.preA2Points = back(wide.preA2Points);
    result.preB1Points = back(wide.preB1Points);
    result.preB2Points = back(wide.preB2Points);
    result.preC1Points = back(wide.preC1Points);
    result.preC2Points = back(wide.preC2Points);
    return result;
}

// Runs compute on bars, or on the lengthened copy when one is needed, and returns lines of
// bars.size() values in the padded case. compute must accept the same type as bars, since both
// branches call it.
template <class Series, class Compute>
BollingerData bollingerOf(const Series &bars, int validDataCount, const ChartSettingsBoll &s, Compute compute)
{
    // The shift is measured against the series passed in, which need not be as long as the pane's
    // bars.
    const qsizetype k = coverShift(bars.size(), validDataCount, s);
    if (k == 0)
        return compute(bars);
    // The same k has to be used for lengthening and for bringing back; a different one would move
    // the bands against the bars.
    return bollingerBack(compute(withEmptyFront(bars, k)), k, bars.size());
}

// Does for the pane what bollingerOf does for the export, but through lineInto, so that live
// updates can be used. The two paths must agree on the shift, which is why both take it from
// coverShift.
void computeBollinger(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (!BollingerRecord::of(v))
        return;
    const ChartSettingsBoll &s = *BollingerRecord::of(v);
    // stdPeriod counts bars. PreAPeriod, PreBPeriod and PreCPeriod, in spite of their names, are
    // the widths of the three band pairs: they fill the place where computeSuperBollinger passes
    // 1.0, 2.0 and 3.0.
    const BollingerKernel kernel{s.stdPeriod, {s.PreAPeriod, s.PreBPeriod, s.PreCPeriod}, s.showCoverFill};
    const qsizetype k = coverShift(v.lines().barColumns.size(), v.bars().validDataCount(), s);
    if (k == 0) {
        // No entries were added, so the kernel's result already has the pane's indexing and goes
        // straight into bollData.
        lines.lineInto(v.linesOfRecalc().bollData, LiveBollinger, kernel, v.lines().barColumns, live);
        return;
    }
    const qsizetype entries = v.lines().barColumns.size();
    // lineInto works on the longer columns, and the lambda turns its wide result into the pane's
    // indexing before it lands in bollData. The lambda holds k and entries by reference, so it
    // must not be kept beyond this call.
    lines.lineInto(
        v.linesOfRecalc().bollData, LiveBollinger, kernel, withEmptyFront(v.lines().barColumns, k), live, k,
        [&](std::optional<BollingerData> &copy, const BollingerData &wide) { copy = bollingerBack(wide, k, entries); });
}

void rangeBollinger(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (!BollingerRecord::of(v) || !v.lines().bollData)
        return;
    const ChartSettingsBoll &r = *BollingerRecord::of(v);
    const BollingerData &b = *v.lines().bollData;
    if (r.showStd)
        extend(range, b.stdPoints, s, c);
    // A pair counts as a whole, since one flag shows both its upper and its lower line. The fill
    // flag needs no test of its own: shapesBollinger appends the band, fill included, under this
    // same flag.
    if (r.showPreA) {
        extend(range, b.preA1Points, s, c);
        extend(range, b.preA2Points, s, c);
    }
    if (r.showPreB) {
        extend(range, b.preB1Points, s, c);
        extend(range, b.preB2Points, s, c);
    }
    if (r.showPreC) {
        extend(range, b.preC1Points, s, c);
        extend(range, b.preC2Points, s, c);
    }
}

ChartLegendLine legendBollinger(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{overlayTitle("CSCD_Boll"), {}};
    if (const auto *s = BollingerRecord::of(v)) {
        const BollingerData empty;
        // Falls back to empty lines when the bands are not computed yet, so the legend keeps its
        // entries.
        const BollingerData &r = v.lines().bollData ? *v.lines().bollData : empty;
        auto &e = out.entries;
        if (s->showStd)
            e.append({text("CSCD_BollStd"), num(s->stdPeriod), at(r.stdPoints, i), colorOf(s->stdColor)});
        if (s->showPreA) {
            // The first line of a pair is the upper one and the second the lower one. The number
            // shown is the band's width, formatted by dec2, while the middle line shows its bar
            // count through num.
            e.append({text("CSCD_BollPreAUp"), dec2(s->PreAPeriod), at(r.preA1Points, i), colorOf(s->PreAColor)});
            e.append({text("CSCD_BollPreADown"), dec2(s->PreAPeriod), at(r.preA2Points, i), colorOf(s->PreAColor)});
        }
        if (s->showPreB) {
            e.append({text("CSCD_BollPreBUp"), dec2(s->PreBPeriod), at(r.preB1Points, i), colorOf(s->PreBColor)});
            e.append({text("CSCD_BollPreBDown"), dec2(s->PreBPeriod), at(r.preB2Points, i), colorOf(s->PreBColor)});
        }
        if (s->showPreC) {
            e.append({text("CSCD_BollPreCUp"), dec2(s->PreCPeriod), at(r.preC1Points, i), colorOf(s->PreCColor)});
            e.append({text("CSCD_BollPreCDown"), dec2(s->PreCPeriod), at(r.preC2Points, i), colorOf(s->PreCColor)});
        }
    }
    return out;
}

void csvBollinger(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!BollingerRecord::of(v))
        return;
    const ChartSettingsBoll &s = *BollingerRecord::of(v);
    const qsizetype n = series.size();
    const int d = v.view().decimalDigit;
    // The shift follows the length of series. With 95 valid bars and a period of 20, a pane of 100
    // entries needs 15 more, but an export of 110 entries, its future slots included, needs 95 +
    // 20 - 110 = 5. The lambda may also receive series itself, when nothing has to be added.
    const BollingerData r = bollingerOf(series, v.bars().validDataCount(), s, [&](const ChartSlots &padded) {
        return ChartCalc::calcBollinger(padded, s.stdPeriod, s.PreAPeriod, s.PreBPeriod, s.PreCPeriod, s.showCoverFill);
    });
    Block b("CSCD_Boll");
    if (s.showStd)
        b.add(titled("CSCD_BollStd", s.stdPeriod), r.stdPoints, n, false, d);
    // Upper column before lower, and the middle line ahead of both: the same order as in the
    // legend, which lets a reader compare the two.
    if (s.showPreA) {
        b.add(titled2("CSCD_BollPreAUp", s.PreAPeriod), r.preA1Points, n, false, d);
        b.add(titled2("CSCD_BollPreADown", s.PreAPeriod), r.preA2Points, n, false, d);
    }
    if (s.showPreB) {
        b.add(titled2("CSCD_BollPreBUp", s.PreBPeriod), r.preB1Points, n, false, d);
        b.add(titled2("CSCD_BollPreBDown", s.PreBPeriod), r.preB2Points, n, false, d);
    }
    if (s.showPreC) {
        b.add(titled2("CSCD_BollPreCUp", s.PreCPeriod), r.preC1Points, n, false, d);
        b.add(titled2("CSCD_BollPreCDown", s.PreCPeriod), r.preC2Points, n, false, d);
    }
    b.finishInto(out);
}

void shapesBollinger(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!BollingerRecord::of(v) || !v.lines().bollData)
        return;
    const ChartSettingsBoll &r = *BollingerRecord::of(v);
    const BollingerData &b = *v.lines().bollData;
    // showPreAFill has an effect only together with showPreA, because the fill is part of the band
    // shape. This differs from the Ichimoku cloud, which can be shown without its lines.
    if (r.showPreA)
        out.append(band(b.preA1Points, b.preA2Points, r.PreAColor, r.showPreAFill, r.preALineType));
    if (r.showPreB)
        out.append(band(b.preB1Points, b.preB2Points, r.PreBColor, r.showPreBFill, r.PreBLineType));
    if (r.showPreC)
        out.append(band(b.preC1Points, b.preC2Points, r.PreCColor, r.showPreCFill, r.PreCLineType));
    if (r.showStd)
        out.append(line(b.stdPoints, r.stdColor, r.stdLineType));
}

// ---- Parabolic SAR (16) ---------------------------------------------------

using ParabolicRecord = PaneRecord<ChartIndicatorKind::Parabolic, ChartSettingsParabolic>;

void computeParabolic(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    // The kernel's three values are positional: start, maximum, acceleration. csvParabolic hands
    // them to calcPARABOLIC in the same order, so a change to one call belongs in the other as
    // well.
    if (const auto *s = ParabolicRecord::of(v))
        lines.lineInto(v.linesOfRecalc().parabolicData, LiveParabolic,
                       ParabolicKernel{s->initPeriod, s->maxPeriod, s->accelerationPeriod}, v.bars().candleArr(), live);
}

void rangeParabolic(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (!ParabolicRecord::of(v) || !v.lines().parabolicData)
        return;
    // Buy and sell points are separate lines with separate flags; hiding one keeps its points out
    // of the range while the other still counts.
    if (ParabolicRecord::of(v)->showSell)
        extend(range, v.lines().parabolicData->sellPoints, s, c);
    if (ParabolicRecord::of(v)->showBuy)
        extend(range, v.lines().parabolicData->buyPoints, s, c);
}

ChartLegendLine legendParabolic(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{overlayTitle("CSCD_Para"), {}};
    if (const auto *s = ParabolicRecord::of(v)) {
        const PARABOLICData empty;
        const PARABOLICData &r = v.lines().parabolicData ? *v.lines().parabolicData : empty;
        // No period is given for this overlay, hence std::nullopt in its place. The CSV titles are
        // likewise the plain text with no number in brackets.
        if (s->showBuy)
            out.entries.append({text("CSCD_ParaBuy"), std::nullopt, at(r.buyPoints, i), colorOf(s->buyColor)});
        if (s->showSell)
            out.entries.append({text("CSCD_ParaSell"), std::nullopt, at(r.sellPoints, i), colorOf(s->sellColor)});
    }
    return out;
}

void csvParabolic(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!ParabolicRecord::of(v))
        return;
    const ChartSettingsParabolic &s = *ParabolicRecord::of(v);
    // Runs over the whole series: each parabolic value depends on the trend followed up to that
    // bar, so the calculation can't begin at an arbitrary row.
    const PARABOLICData r = ChartCalc::calcPARABOLIC(series, s.initPeriod, s.maxPeriod, s.accelerationPeriod);
    Block b("CSCD_Para");
    if (s.showBuy)
        b.add(text("CSCD_ParaBuy"), r.buyPoints, series.size(), false, v.view().decimalDigit);
    if (s.showSell)
        b.add(text("CSCD_ParaSell"), r.sellPoints, series.size(), false, v.view().decimalDigit);
    b.finishInto(out);
}

void shapesParabolic(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!ParabolicRecord::of(v) || !v.lines().parabolicData)
        return;
    const ChartSettingsParabolic &r = *ParabolicRecord::of(v);
    // Uses brokenLine where the other overlays use line, since the buy points and the sell points
    // are each a series with gaps: the indicator changes sides when the trend turns.
    if (r.showBuy)
        out.append(brokenLine(v.lines().parabolicData->buyPoints, r.buyColor, r.buyLineType));
    if (r.showSell)
        out.append(brokenLine(v.lines().parabolicData->sellPoints, r.sellColor, r.sellLineType));
}

// ---- Envelope (32) --------------------------------------------------------

using EnvelopeRecord = PaneRecord<ChartIndicatorKind::Envelope, ChartSettingsEnvelop>;

void computeEnvelope(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    // The window comes first in this kernel, the pane's start and count points, then the periods.
    // stdPeriod is converted to double, in the same way as for the CSV calculation.
    if (const auto *s = EnvelopeRecord::of(v))
        lines.lineInto(v.linesOfRecalc().envelopData, LiveEnvelope,
                       EnvelopeKernel{v.bars().startPoint(), v.bars().countPoint(), double(s->stdPeriod), s->PreAPeriod,
                                      s->PreBPeriod},
                       v.bars().candleArr(), live);
}

// The order in which upper and lower lines are added doesn't matter for a minimum and maximum;
// what matters is that both lines of a shown pair are included.
void rangeEnvelope(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (!EnvelopeRecord::of(v) || !v.lines().envelopData)
        return;
    const ChartSettingsEnvelop &r = *EnvelopeRecord::of(v);
    const ENVELOPData &e = *v.lines().envelopData;
    if (r.showStd)
        extend(range, e.stdPoints, s, c);
    if (r.showPreA) {
        extend(range, e.preADownPoints, s, c);
        extend(range, e.preAUpPoints, s, c);
    }
    if (r.showPreB) {
        extend(range, e.preBDownPoints, s, c);
        extend(range, e.preBUpPoints, s, c);
    }
}

ChartLegendLine legendEnvelope(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{overlayTitle("CSCD_Envelop"), {}};
    if (const auto *s = EnvelopeRecord::of(v)) {
        const ENVELOPData empty;
        // The same fallback as for the other overlays: settings decide which entries exist, and
        // computed data merely fills in their values.
        const ENVELOPData &r = v.lines().envelopData ? *v.lines().envelopData : empty;
        auto &e = out.entries;
        if (s->showStd)
            e.append({text("CSCD_EnvStd"), num(s->stdPeriod), at(r.stdPoints, i), colorOf(s->stdColor)});
        if (s->showPreA) {
            e.append({text("CSCD_EnvPreAUp"), dec2(s->PreAPeriod), at(r.preAUpPoints, i), colorOf(s->PreAColor)});
            e.append({text("CSCD_EnvPreADown"), dec2(s->PreAPeriod), at(r.preADownPoints, i), colorOf(s->PreAColor)});
        }
        if (s->showPreB) {
            e.append({text("CSCD_EnvPreBUp"), dec2(s->PreBPeriod), at(r.preBUpPoints, i), colorOf(s->PreBColor)});
            e.append({text("CSCD_EnvPreBDown"), dec2(s->PreBPeriod), at(r.preBDownPoints, i), colorOf(s->PreBColor)});
        }
    }
    return out;
}

void csvEnvelope(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!EnvelopeRecord::of(v))
        return;
    const ChartSettingsEnvelop &s = *EnvelopeRecord::of(v);
    const qsizetype n = series.size();
    const int d = v.view().decimalDigit;
    // Start 0 and count n make the calculation cover all rows of series, future slots included,
    // instead of the window that computeEnvelope takes from the pane.
    const ENVELOPData r = ChartCalc::calcENVELOP(series, 0, int(n), double(s.stdPeriod), s.PreAPeriod, s.PreBPeriod);
    Block b("CSCD_Envelop");
    if (s.showStd)
        b.add(titled("CSCD_EnvStd", s.stdPeriod), r.stdPoints, n, false, d);
    if (s.showPreA) {
        b.add(titled2("CSCD_EnvPreAUp", s.PreAPeriod), r.preAUpPoints, n, false, d);
        b.add(titled2("CSCD_EnvPreADown", s.PreAPeriod), r.preADownPoints, n, false, d);
    }
    if (s.showPreB) {
        b.add(titled2("CSCD_EnvPreBUp", s.PreBPeriod), r.preBUpPoints, n, false, d);
        b.add(titled2("CSCD_EnvPreBDown", s.PreBPeriod), r.preBDownPoints, n, false, d);
    }
    b.finishInto(out);
}

void shapesEnvelope(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!EnvelopeRecord::of(v) || !v.lines().envelopData)
        return;
    const ChartSettingsEnvelop &r = *EnvelopeRecord::of(v);
    const ENVELOPData &e = *v.lines().envelopData;
    if (r.showStd)
        out.append(line(e.stdPoints, r.stdColor, r.stdLineType));
    // The upper line is passed first, as in the Bollinger bands. A pair and its fill form one
    // shape, so nothing of the pair is appended when its flag is off.
    if (r.showPreA)
        out.append(band(e.preAUpPoints, e.preADownPoints, r.PreAColor, r.showPreAFill, r.preALineType));
    if (r.showPreB)
        out.append(band(e.preBUpPoints, e.preBDownPoints, r.PreBColor, r.showPreBFill, r.PreBLineType));
}

// ---- GMMA (64) ------------------------------------------------------------

using GMMARecord = PaneRecord<ChartIndicatorKind::GMMA, ChartSettingsGMMA>;

void computeGMMA(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (!GMMARecord::of(v))
        return;
    // Each line of a group is an exponential average of its period.
    const auto shorts = gmmaShortLines(*GMMARecord::of(v)), longs = gmmaLongLines(*GMMARecord::of(v));
    // Both groups have six lines, so one loop serves them, and i is at once the place in the
    // settings, in the data array and in the live ids. Six ids in a row are needed from
    // LiveGMMAShort and six more from LiveGMMALong; the two runs must not overlap.
    for (int i = 0; i < 6; ++i) {
        // A hidden line is not computed at all, unlike in the overlays that fill one data object.
        // Its array element may thus be empty or out of date, and a line that is switched on needs
        // a recalculation before it is read.
        if (shorts[size_t(i)].shown)
            lines.lineInto(v.linesOfRecalc().gmmaShortData[i], LiveGMMAShort + i, EMAKernel{shorts[size_t(i)].period},
                           v.bars().candleArr(), live);
        if (longs[size_t(i)].shown)
            lines.lineInto(v.linesOfRecalc().gmmaLongData[i], LiveGMMALong + i, EMAKernel{longs[size_t(i)].period},
                           v.bars().candleArr(), live);
    }
}

void rangeGMMA(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (!GMMARecord::of(v))
        return;
    const auto shorts = gmmaShortLines(*GMMARecord::of(v)), longs = gmmaLongLines(*GMMARecord::of(v));
    // Testing shown here is more than a matter of display: hidden lines were passed over by
    // computeGMMA, and their old values must not stretch the range.
    for (int i = 0; i < 6; ++i) {
        if (shorts[size_t(i)].shown)
            extend(range, v.lines().gmmaShortData[i], s, c);
        if (longs[size_t(i)].shown)
            extend(range, v.lines().gmmaLongData[i], s, c);
    }
}

ChartLegendLine legendGMMA(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{overlayTitle("CSCD_GMMA"), {}};
    if (!GMMARecord::of(v))
        return out;
    const auto shorts = gmmaShortLines(*GMMARecord::of(v)), longs = gmmaLongLines(*GMMARecord::of(v));
    // n is the line within its group, i the slot whose value is shown. The name comes from a key
    // built with n + 1, so n = 0 gives CSCD_GMMAShort1. Hiding a line doesn't renumber the rest:
    // without the second, the entries read 1, 3, 4 and so on.
    for (int n = 0; n < 6; ++n)
        if (const GmmaLine &l = shorts[size_t(n)]; l.shown)
            out.entries.append({localizedString(QStringLiteral("CSCD_GMMAShort%1").arg(n + 1)), num(l.period),
                                at(v.lines().gmmaShortData[n], i), colorOf(l.color)});
    // A loop of its own, so that the long lines come after all the short ones and aren't mixed
    // with them as in computeGMMA.
    for (int n = 0; n < 6; ++n)
        if (const GmmaLine &l = longs[size_t(n)]; l.shown)
            out.entries.append({localizedString(QStringLiteral("CSCD_GMMALong%1").arg(n + 1)), num(l.period),
                                at(v.lines().gmmaLongData[n], i), colorOf(l.color)});
    return out;
}

void csvGMMA(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!GMMARecord::of(v))
        return;
    const qsizetype n = series.size();
    const int S = int(n);
    const auto shorts = gmmaShortLines(*GMMARecord::of(v)), longs = gmmaLongLines(*GMMARecord::of(v));
    // Puts the period in brackets behind the localized name: a period of 3 gives the name followed
    // by [3]. The key is a QString because it is put together at run time from the line's number.
    const auto title = [](const QString &key, int period) {
        return platform::format(QStringLiteral("%@[%d]"), localizedString(key), period);
    };
    Block b("CSCD_GMMA");
    // A hidden line is neither calculated nor written. Each shown one is a separate calcGMMA run
    // over the whole series, so the cost grows with the number of lines shown.
    for (int i = 0; i < 6; ++i)
        if (const GmmaLine &l = shorts[size_t(i)]; l.shown)
            b.add(title(QStringLiteral("CSCD_GMMAShort%1").arg(i + 1), l.period),
                  ChartCalc::calcGMMA(series, l.period, 0, S), n, true, v.view().decimalDigit);
    for (int i = 0; i < 6; ++i)
        if (const GmmaLine &l = longs[size_t(i)]; l.shown)
            b.add(title(QStringLiteral("CSCD_GMMALong%1").arg(i + 1), l.period),
                  ChartCalc::calcGMMA(series, l.period, 0, S), n, true, v.view().decimalDigit);
    b.finishInto(out);
}

void shapesGMMA(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!GMMARecord::of(v))
        return;
    const auto shorts = gmmaShortLines(*GMMARecord::of(v)), longs = gmmaLongLines(*GMMARecord::of(v));
    // Short lines first, then long, and hidden ones left out as in the range. The colour and line
    // type come from the same GmmaLine entry that holds the shown flag, which keeps settings and
    // values paired by i.
    for (int i = 0; i < 6; ++i)
        if (const GmmaLine &l = shorts[size_t(i)]; l.shown)
            out.append(line(v.lines().gmmaShortData[i], l.color, l.type));
    for (int i = 0; i < 6; ++i)
        if (const GmmaLine &l = longs[size_t(i)]; l.shown)
            out.append(line(v.lines().gmmaLongData[i], l.color, l.type));
}

// ---- Span model (128) -----------------------------------------------------

using SpanRecord = PaneRecord<ChartIndicatorKind::Span, ChartSettingsSpan>;

void computeSpan(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    // The three periods go in as span A, span B and Chikou, the order that csvSpan uses for
    // calcSpanModel. One result holds all three lines, whether shown or not.
    if (const auto *s = SpanRecord::of(v))
        lines.lineInto(v.linesOfRecalc().spanData, LiveSpan,
                       spanModelKernel(s->spanAPeriod, s->spanBPeriod, s->spanChikouPeriod), v.bars().candleArr(),
                       live);
}

// Names the three lines directly instead of going through the table below; the shape function does
// so too. A line added to the table therefore has to be added to both by hand.
void rangeSpan(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (!SpanRecord::of(v) || !v.lines().spanData)
        return;
    if (SpanRecord::of(v)->showSpanA)
        extend(range, v.lines().spanData->arrSpanALine, s, c);
    if (SpanRecord::of(v)->showSpanB)
        extend(range, v.lines().spanData->arrSpanBLine, s, c);
    if (SpanRecord::of(v)->showSpanChikouLine)
        extend(range, v.lines().spanData->arrIchikouLine, s, c);
}

using SpanLine = OwnLine<ChartSettingsSpan, SpanModelData>;
// Each row ties a text key to the members for one line: its flag, period, values, colour and line
// type. The legend and the CSV both walk this table, so its order is the order of entries and of
// columns, and a row that paired the wrong members would be wrong in both places.
const SpanLine kSpanLines[] = {
    {"CSCD_SpanA", true, &ChartSettingsSpan::showSpanA, &ChartSettingsSpan::spanAPeriod, &SpanModelData::arrSpanALine,
     &ChartSettingsSpan::spanAColor, &ChartSettingsSpan::spanALineType},
    {"CSCD_SpanB", true, &ChartSettingsSpan::showSpanB, &ChartSettingsSpan::spanBPeriod, &SpanModelData::arrSpanBLine,
     &ChartSettingsSpan::spanBColor, &ChartSettingsSpan::spanBLineType},
    {"CSCD_SpanChikouLine", true, &ChartSettingsSpan::showSpanChikouLine, &ChartSettingsSpan::spanChikouPeriod,
     &SpanModelData::arrIchikouLine, &ChartSettingsSpan::spanChikouColor, &ChartSettingsSpan::spanChikouLineType},
};

ChartLegendLine legendSpan(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{overlayTitle("CSCD_Span"), {}};
    if (const auto *s = SpanRecord::of(v)) {
        // Handed to ownLegendEntries when no data has been computed, so the helper needs no case
        // for missing data.
        const SpanModelData empty;
        ownLegendEntries(out.entries, *s, v.lines().spanData ? *v.lines().spanData : empty, kSpanLines, i);
    }
    return out;
}

void csvSpan(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!SpanRecord::of(v))
        return;
    const ChartSettingsSpan &s = *SpanRecord::of(v);
    Block b("CSCD_Span");
    // The result of calcSpanModel is a temporary that lives until ownColumns returns, so the
    // helper must have taken what it needs from it by then.
    ownColumns(b, s, ChartCalc::calcSpanModel(series, s.spanAPeriod, s.spanBPeriod, s.spanChikouPeriod), kSpanLines,
               series.size(), v.view().decimalDigit);
    b.finishInto(out);
}

void shapesSpan(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!SpanRecord::of(v) || !v.lines().spanData)
        return;
    const ChartSettingsSpan &r = *SpanRecord::of(v);
    // One shape holds the cloud and both edge lines, and it is appended even if all three flags
    // are off, since the flags go with it. The Chikou line is no part of the cloud and is appended
    // separately below.
    out.append(area(v.lines().spanData->arrSpanALine, v.lines().spanData->arrSpanBLine, colorOf(r.spanAColor),
                    colorOf(r.spanBColor), withAlpha(r.spanCloud2Color, 0.3), withAlpha(r.spanCloud1Color, 0.3),
                    r.spanALineType, r.spanBLineType, r.showSpanCloud, r.showSpanA, r.showSpanB));
    if (r.showSpanChikouLine)
        out.append(line(v.lines().spanData->arrIchikouLine, r.spanChikouColor, r.spanChikouLineType));
}

// ---- Super Bollinger (256) ------------------------------------------------

using SuperBollingerRecord = PaneRecord<ChartIndicatorKind::SuperBollinger, ChartSettingsSBoll>;

void computeSuperBollinger(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (const auto *s = SuperBollingerRecord::of(v))
        lines.lineInto(
            v.linesOfRecalc().sbollData, LiveSuperBollinger,
            SuperBollingerKernel{BollingerKernel{s->sbollTPPeriod, {1.0, 2.0, 3.0}, false}, s->sbollChikouLinePeriod},
            v.bars().candleArr(), live);
}

void rangeSuperBollinger(const ChartViewData &v, MinMax &range, int s, int c)
{
    // The bands are an optional part inside the data, so three checks are needed before the
    // reference to them can be taken. Without bands the Chikou line isn't counted either.
    if (!SuperBollingerRecord::of(v) || !v.lines().sbollData || !v.lines().sbollData->bollingerLines)
        return;
    const ChartSettingsSBoll &b = *SuperBollingerRecord::of(v);
    const BollingerData &l = *v.lines().sbollData->bollingerLines;
    // A line is also the edge of the fills beside it. The plus 1 line bounds the fill up to plus 2
    // and the one down to the middle line, so either fill brings it into the range even when the
    // line itself is hidden.
    if (b.showSBollPlus1 || b.showSBollFillPlus1 || b.showSBollFillPlus2)
        extend(range, l.preA1Points, s, c);
    // With showSBollFillPlus3 as the one flag set, this line and the plus 3 line are both added,
    // because that fill lies between them.
    if (b.showSBollPlus2 || b.showSBollFillPlus2 || b.showSBollFillPlus3)
        extend(range, l.preB1Points, s, c);
    if (b.showSBollPlus3 || b.showSBollFillPlus3)
        extend(range, l.preC1Points, s, c);
    if (b.showSBollTP || b.showSBollFillPlus1 || b.showSBollFillPlus2)
        extend(range, l.stdPoints, s, c);
    // The outermost line below has a neighbour on one side only, so a single fill flag is tested
    // beside its own.
    if (b.showSBollMinus3 || b.showSBollFillMinus3)
        extend(range, l.preC2Points, s, c);
    if (b.showSBollMinus2 || b.showSBollFillMinus2 || b.showSBollFillMinus3)
        extend(range, l.preB2Points, s, c);
    // The counterpart of the plus 1 line: it bounds the fill from the middle line and the fill to
    // minus 2.
    if (b.showSBollMinus1 || b.showSBollFillMinus1 || b.showSBollFillMinus2)
        extend(range, l.preA2Points, s, c);
    if (b.showSBollChikouLine || b.showSBollFillMinus1 || b.showSBollFillMinus2)
        extend(range, v.lines().sbollData->arrIchikouLine, s, c);
}

ChartLegendLine legendSuperBollinger(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{overlayTitle("CSCD_SBoll"), {}};
    if (const auto *s = SuperBollingerRecord::of(v)) {
        const BollingerData empty;
        // Both levels have to be present before the bands are read: the data and the bands inside
        // it. If either is missing, the entries get empty lines.
        const BollingerData &l =
            v.lines().sbollData && v.lines().sbollData->bollingerLines ? *v.lines().sbollData->bollingerLines : empty;
        const ChartValues none;
        // The Chikou line is looked up apart from the bands, so its value can still be shown when
        // the data is there but the bands are not.
        const ChartValues &lag = v.lines().sbollData ? v.lines().sbollData->arrIchikouLine : none;
        auto &e = out.entries;
        if (s->showSBollTP)
            e.append({text("CSCD_SBollTP"), num(s->sbollTPPeriod), at(l.stdPoints, i), colorOf(s->sbollTPColor)});
        // The number is a literal because the widths are not a setting. It must stay in step with
        // the 1.0, 2.0 and 3.0 given to the kernel in computeSuperBollinger.
        if (s->showSBollPlus1)
            e.append({text("CSCD_SBollPlus1"), QStringLiteral("1"), at(l.preA1Points, i), colorOf(s->sbollPlus1Color)});
        if (s->showSBollMinus1)
            e.append(
                {text("CSCD_SBollMinus1"), QStringLiteral("1"), at(l.preA2Points, i), colorOf(s->sbollMinus1Color)});
        if (s->showSBollPlus2)
            e.append({text("CSCD_SBollPlus2"), QStringLiteral("2"), at(l.preB1Points, i), colorOf(s->sbollPlus2Color)});
        if (s->showSBollMinus2)
            e.append(
                {text("CSCD_SBollMinus2"), QStringLiteral("2"), at(l.preB2Points, i), colorOf(s->sbollMinus2Color)});
        if (s->showSBollPlus3)
            e.append({text("CSCD_SBollPlus3"), QStringLiteral("3"), at(l.preC1Points, i), colorOf(s->sbollPlus3Color)});
        if (s->showSBollMinus3)
            e.append(
                {text("CSCD_SBollMinus3"), QStringLiteral("3"), at(l.preC2Points, i), colorOf(s->sbollMinus3Color)});
        if (s->showSBollChikouLine)
            e.append({text("CSCD_SBollChikouLine"), num(s->sbollChikouLinePeriod), at(lag, i),
                      colorOf(s->sbollChikouLineColor)});
    }
    return out;
}

void csvSuperBollinger(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!SuperBollingerRecord::of(v))
        return;
    const ChartSettingsSBoll &s = *SuperBollingerRecord::of(v);
    const qsizetype n = series.size();
    const int d = v.view().decimalDigit;
    const SuperBollingerData r = ChartCalc::calcSuperBollingerData(series, s.sbollTPPeriod, s.sbollChikouLinePeriod);
    // A copy, or an empty set if the calculation gave no bands. The shown columns are added either
    // way, so the file's headings don't depend on whether there were enough bars.
    const BollingerData lines = r.bollingerLines ? *r.bollingerLines : BollingerData();
    // Writes a line's fixed width in brackets, [1] to [3], where the middle line and the Chikou
    // line have their period.
    const auto sigma = [](const char *k, int number) {
        return platform::format(QStringLiteral("%@[%d]"), text(k), number);
    };
    Block b("CSCD_SBoll");
    // Middle line first, then the pairs from the inside out with plus before minus: the legend's
    // order, and not the order from top to bottom used for the shapes.
    if (s.showSBollTP)
        b.add(titled("CSCD_SBollTP", s.sbollTPPeriod), lines.stdPoints, n, false, d);
    if (s.showSBollPlus1)
        b.add(sigma("CSCD_SBollPlus1", 1), lines.preA1Points, n, false, d);
    if (s.showSBollMinus1)
        b.add(sigma("CSCD_SBollMinus1", 1), lines.preA2Points, n, false, d);
    if (s.showSBollPlus2)
        b.add(sigma("CSCD_SBollPlus2", 2), lines.preB1Points, n, false, d);
    if (s.showSBollMinus2)
        b.add(sigma("CSCD_SBollMinus2", 2), lines.preB2Points, n, false, d);
    if (s.showSBollPlus3)
        b.add(sigma("CSCD_SBollPlus3", 3), lines.preC1Points, n, false, d);
    if (s.showSBollMinus3)
        b.add(sigma("CSCD_SBollMinus3", 3), lines.preC2Points, n, false, d);
    if (s.showSBollChikouLine)
        b.add(titled("CSCD_SBollChikouLine", s.sbollChikouLinePeriod), r.arrIchikouLine, n, false, d);
    b.finishInto(out);
}

void shapesSuperBollinger(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!SuperBollingerRecord::of(v) || !v.lines().sbollData || !v.lines().sbollData->bollingerLines)
        return;
    const ChartSettingsSBoll &r = *SuperBollingerRecord::of(v);
    const BollingerData &l = *v.lines().sbollData->bollingerLines;
    // The space between two neighbouring lines, filled in the first one's
    // fill colour.
    const auto between = [&](const ChartValues &a, const ChartValues &b, const OptionalColor &c1,
                             const OptionalColor &c2, const OptionalColor &fill, int type1, int type2, bool showFill,
                             bool show1, bool show2) {
        // An area takes two fill colours, and both are given the same one here, so the space has a
        // single colour. The Ichimoku and span clouds pass two different ones.
        out.append(area(a, b, colorOf(c1), colorOf(c2), withAlpha(fill, 0.3), withAlpha(fill, 0.3), type1, type2,
                        showFill, show1, show2));
    };
    // The calls go from the top line to the bottom one, and each line but the outer two belongs to
    // two areas. The area that has it as its first edge draws it; as second edge it is passed as
    // not shown. The plus 2 line is hidden here and shown by the next call, so it isn't drawn
    // twice.
    between(l.preC1Points, l.preB1Points, r.sbollPlus3Color, r.sbollPlus2Color, r.sbollFillPlus3Color,
            r.sbollPlus3LineType, r.sbollPlus3LineType, r.showSBollFillPlus3, r.showSBollPlus3, false);
    between(l.preB1Points, l.preA1Points, r.sbollPlus2Color, r.sbollPlus1Color, r.sbollFillPlus2Color,
            r.sbollPlus2LineType, r.sbollPlus2LineType, r.showSBollFillPlus2, r.showSBollPlus2, false);
    between(l.preA1Points, l.stdPoints, r.sbollPlus1Color, r.sbollTPColor, r.sbollFillPlus1Color, r.sbollPlus1LineType,
            r.sbollPlus1LineType, r.showSBollFillPlus1, r.showSBollPlus1, false);
    between(l.stdPoints, l.preA2Points, r.sbollTPColor, r.sbollMinus1Color, r.sbollFillMinus1Color, r.sbollTPLineType,
            r.sbollTPLineType, r.showSBollFillMinus1, r.showSBollTP, false);
    between(l.preA2Points, l.preB2Points, r.sbollMinus1Color, r.sbollMinus2Color, r.sbollFillMinus2Color,
            r.sbollMinus1LineType, r.sbollMinus1LineType, r.showSBollFillMinus2, r.showSBollMinus1, false);
    // The last area has no neighbour below to draw the minus 3 line, so this call passes that
    // line's own flag and line type where the others pass false.
    between(l.preB2Points, l.preC2Points, r.sbollMinus2Color, r.sbollMinus3Color, r.sbollFillMinus3Color,
            r.sbollMinus2LineType, r.sbollMinus3LineType, r.showSBollFillMinus3, r.showSBollMinus2, r.showSBollMinus3);
    if (r.showSBollChikouLine)
        out.append(line(v.lines().sbollData->arrIchikouLine, r.sbollChikouLineColor, r.sbollChikouLineType));
}

// ---- HL band (512) --------------------------------------------------------

using HLBandRecord = PaneRecord<ChartIndicatorKind::HLBand, ChartSettingsHL>;

void computeHLBand(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    // The high and the low band each have their own period, so the two can look back over
    // different numbers of bars. The line between them needs no further setting.
    if (const auto *s = HLBandRecord::of(v))
        lines.lineInto(v.linesOfRecalc().hlData, LiveHL, HLKernel{s->periodHBand, s->periodLBand}, v.bars().candleArr(),
                       live);
}

void rangeHLBand(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (!HLBandRecord::of(v) || !v.lines().hlData)
        return;
    if (HLBandRecord::of(v)->showHBand)
        extend(range, v.lines().hlData->arrHBand, s, c);
    if (HLBandRecord::of(v)->showLBand)
        extend(range, v.lines().hlData->arrLBand, s, c);
    // The line in between has its own flag and counts even when both bands are hidden.
    if (HLBandRecord::of(v)->showIntermedia)
        extend(range, v.lines().hlData->arrIntermedia, s, c);
}

ChartLegendLine legendHLBand(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{overlayTitle("CSCD_HL"), {}};
    if (const auto *s = HLBandRecord::of(v)) {
        const HLData empty;
        const HLData &r = v.lines().hlData ? *v.lines().hlData : empty;
        if (s->showHBand)
            out.entries.append(
                {text("CSCD_HLShowHBand"), num(s->periodHBand), at(r.arrHBand, i), colorOf(s->colorHBand)});
        if (s->showLBand)
            out.entries.append(
                {text("CSCD_HLShowLBand"), num(s->periodLBand), at(r.arrLBand, i), colorOf(s->colorLBand)});
        // This line comes from the two bands and has no period of its own, so the entry carries
        // std::nullopt there and its CSV title has no brackets.
        if (s->showIntermedia)
            out.entries.append(
                {text("CSCD_HLShowIntermedia"), std::nullopt, at(r.arrIntermedia, i), colorOf(s->colorIntermedia)});
    }
    return out;
}

void csvHLBand(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!HLBandRecord::of(v))
        return;
    const ChartSettingsHL &s = *HLBandRecord::of(v);
    // With none of the three lines shown there would be no column to write, so the function leaves
    // before the calculation and the block. Nothing is added to out.
    if (!s.showHBand && !s.showLBand && !s.showIntermedia)
        return;
    const qsizetype n = series.size();
    const int d = v.view().decimalDigit;
    const HLData r = ChartCalc::calcHL(series, s.periodHBand, s.periodLBand);
    Block b("CSCD_HL");
    // The period is cast to long to match the %ld in the format; the cast and the specifier have
    // to be changed together.
    if (s.showHBand)
        b.add(platform::format(QStringLiteral("%@[%ld]"), text("CSCD_HLShowHBand"), long(s.periodHBand)), r.arrHBand, n,
              true, d);
    if (s.showLBand)
        b.add(platform::format(QStringLiteral("%@[%ld]"), text("CSCD_HLShowLBand"), long(s.periodLBand)), r.arrLBand, n,
              true, d);
    if (s.showIntermedia)
        b.add(text("CSCD_HLShowIntermedia"), r.arrIntermedia, n, true, d);
    b.finishInto(out);
}

void shapesHLBand(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!HLBandRecord::of(v) || !v.lines().hlData)
        return;
    // The references into hlData are taken after the check above, and each line is appended by its
    // own flag, the same three flags that rangeHLBand tests.
    const ChartSettingsHL &r = *HLBandRecord::of(v);
    if (r.showHBand)
        out.append(line(v.lines().hlData->arrHBand, r.colorHBand, r.lineTypeHBand));
    if (r.showLBand)
        out.append(line(v.lines().hlData->arrLBand, r.colorLBand, r.lineTypeLBand));
    if (r.showIntermedia)
        out.append(line(v.lines().hlData->arrIntermedia, r.colorIntermedia, r.lineTypeIntermedia));
}

// ---- The rows ---------------------------------------------------------------

// A row of an overlay: its record class, pane record and functions come
// from the kind's name (`SMA`: SMARecord, computeSMA, rangeSMA, legendSMA,
// csvSMA, shapesSMA); `getter` and `Setter` name its record in
// ChartSettings (CVN_CHART_SETTINGS_RECORDS).
#define CVN_OVERLAY_ROW(Kind, bit, key, page, rank, getter, Setter)                                             \
    ChartIndicatorRow                                                                                           \
    {                                                                                                           \
        Kind##Record::kind, bit, key, {page, 0, 0, 0, 0, 0, 0, 0}, rank,                                        \
            [](const ChartSettings &s, int) -> platform::ObjectPtr { return s.getter(); },                      \
            [](ChartSettings &s, int, const platform::ObjectPtr &r) {                                           \
                if (auto typed = std::dynamic_pointer_cast<Kind##Record::Class>(r))                             \
                    s.set##Setter(typed);                                                                       \
            },                                                                                                  \
            &defaultOf<Kind##Record::Class>, &bringIntoRangeOf<Kind##Record::Class>, &Kind##Record::putKey,     \
            &Kind##Record::record, &Kind##Record::set, &compute##Kind, &range##Kind, &legend##Kind, &csv##Kind, \
            &shapes##Kind, nullptr                                                                              \
    }

using S = ChartSettings;

// clang-format off
constexpr ChartIndicatorRow kOverlayRows[] = {
    CVN_OVERLAY_ROW(SMA, S::StdSMA, "CSCD_SMA", 23, 1, smaSettings, SmaSettings),
    CVN_OVERLAY_ROW(EMA, S::StdEMA, "CSCD_EMA", 24, 2, emaSettings, EmaSettings),
    CVN_OVERLAY_ROW(Ichimoku, S::StdIchimoku, "CSCD_Ichi", 25, 7, ichiSettings, IchiSettings),
    CVN_OVERLAY_ROW(Bollinger, S::StdBoll, "CSCD_Boll", 26, -2, bollSettings, BollSettings),
    CVN_OVERLAY_ROW(Parabolic, S::StdParabolic, "CSCD_Para", 27, 8, paraSettings, ParaSettings),
    CVN_OVERLAY_ROW(Envelope, S::StdEnvelope, "CSCD_Envelop", 32, -1, envSettings, EnvSettings),
    CVN_OVERLAY_ROW(GMMA, S::StdGMMA, "CSCD_GMMA", 28, 3, gmmaSettings, GmmaSettings),
    CVN_OVERLAY_ROW(Span, S::StdSpan, "CSCD_Span", 29, 4, spanSettings, SpanSettings),
    CVN_OVERLAY_ROW(SuperBollinger, S::StdSBoll, "CSCD_SBoll", 30, 5, sbollSettings, SbollSettings),
    CVN_OVERLAY_ROW(HLBand, S::StdHL, "CSCD_HL", 31, 6, hlSettings, HlSettings),
};
// clang-format on
static_assert(std::size(kOverlayRows) == kChartOverlayKindCount,
              "one row per overlay kind: an overlay without its row, or a row past the last overlay");
// The count check above can't see two rows that have changed places: with SMA and EMA swapped
// there are still ten, but this check fails. The order is that of the kinds and not of the page
// numbers, which is why Envelope with page 32 stands before GMMA with 28.
static_assert(rowsInKindOrder(kOverlayRows, 0), "the overlay rows in kind order");
#undef CVN_OVERLAY_ROW

} // namespace

// The table is local to this source file, and this function is how other code reaches it. The span
// refers to the constant table itself, without a copy, so it stays valid for the whole run of the
// program and callers can keep it.
std::span<const ChartIndicatorRow> overlayRows()
{
    return kOverlayRows;
}

} // namespace chartrows
