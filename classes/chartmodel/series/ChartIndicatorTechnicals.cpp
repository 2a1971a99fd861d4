// The indicators of a technical pane: one row each of the indicator
// table, in the order of a slot's radio rows in the settings window.
#include "chartmodel/series/ChartIndicatorRows_p.h"

#include <cmath>
#include "chartmodel/settings/ChartSettings.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"

namespace chartrows {

namespace {

// A technical pane's title: "<name><separator>".
QString title(const char *key, const char *separator = " : ")
{
    // Joins the localized name and the separator as they are, so the spacing around the colon is
    // up to the caller: the default gives "<name> : ", the deviation rate, RCI and ROC pass ": ",
    // and DMI passes " :".
    return text(key) + QLatin1String(separator);
}

// ---- The three-line oscillators: RSI (2), deviation rate (4), RCI (32),
// ROC (64), Williams %R (512) --------------------------------------------

using RSIRecord = PaneRecord<ChartIndicatorKind::RSI, ChartSettingsRSI>;
using RateDeviationRecord = PaneRecord<ChartIndicatorKind::RateDeviation, ChartSettingsRateDeviation>;
using RCIRecord = PaneRecord<ChartIndicatorKind::RCI, ChartSettingRCI>;
using ROCRecord = PaneRecord<ChartIndicatorKind::ROC, ChartSettingROC>;
using WilliamsRecord = PaneRecord<ChartIndicatorKind::Williams, ChartSettingWillam>;

// Fills the RSI lines that the record shows. The results go in through linesOfRecalc(); the legend
// and the shapes later read the same series through lines(), so this has to run before they can
// show current values. A hidden line is not touched here, which is why the readers test the show
// switches again.
void computeRSI(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (RSIRecord::of(v))
        computeThreeLive(*RSIRecord::of(v), v.linesOfRecalc().rsiShortData, v.linesOfRecalc().rsiMediumData,
                         v.linesOfRecalc().rsiLongData, [&](ChartValues &out, int i, int p) {
                             // The index i runs from 0 to 2, so the three lines take the places
                             // LiveRSI, LiveRSI + 1 and LiveRSI + 2. LiveRateDeviation starts at
                             // LiveRSI + 3, so a fourth line here would take over the short
                             // deviation line's place unless the enum is spread first.
                             lines.lineInto(out, LiveRSI + i, RSIKernel{p}, v.bars().candleArr(), live);
                         });
}

// Works like computeRSI, but the kernel also takes the bars' start and count points ahead of the
// period. The CSV column is computed over a range of its own, see csvRateDeviation.
void computeRateDeviation(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (RateDeviationRecord::of(v))
        computeThreeLive(*RateDeviationRecord::of(v), v.linesOfRecalc().rodDataShort, v.linesOfRecalc().rodDataMedium,
                         v.linesOfRecalc().rodDataLong, [&](ChartValues &out, int i, int p) {
                             lines.lineInto(out, LiveRateDeviation + i,
                                            RateDeviationKernel{v.bars().startPoint(), v.bars().countPoint(), p},
                                            v.bars().candleArr(), live);
                         });
}

void computeRCI(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (RCIRecord::of(v))
        computeThreeLive(*RCIRecord::of(v), v.linesOfRecalc().rciDataShort, v.linesOfRecalc().rciDataMedium,
                         v.linesOfRecalc().rciDataLong, [&](ChartValues &out, int i, int p) {
                             // The period alone parametrizes this kernel, as with RSI; the start
                             // and count points are not needed.
                             lines.lineInto(out, LiveRCI + i, RCIKernel{p}, v.bars().candleArr(), live);
                         });
}

void computeROC(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (ROCRecord::of(v))
        computeThreeLive(*ROCRecord::of(v), v.linesOfRecalc().rocDataShort, v.linesOfRecalc().rocDataMedium,
                         v.linesOfRecalc().rocDataLong, [&](ChartValues &out, int i, int p) {
                             // Arguments go start, count, period, as for the deviation rate. The
                             // places LiveROC to LiveROC + 2 end just before LiveMACD.
                             lines.lineInto(out, LiveROC + i,
                                            ROCKernel{v.bars().startPoint(), v.bars().countPoint(), p},
                                            v.bars().candleArr(), live);
                         });
}

// Stores the Williams values as the kernel gives them. Turning them into 100 less the value is
// left to the legend, the CSV block and the axis, so doing it here as well would undo it there.
void computeWilliams(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (WilliamsRecord::of(v))
        computeThreeLive(
            *WilliamsRecord::of(v), v.linesOfRecalc().willamShortData, v.linesOfRecalc().willamMediumData,
            v.linesOfRecalc().willamLongData, [&](ChartValues &out, int i, int p) {
                // This kernel takes the period first and then start and count, the reverse of
                // RateDeviationKernel and ROCKernel, so the argument list can't be copied from
                // those.
                lines.lineInto(out, LiveWilliams + i, WilliamsKernel{p, v.bars().startPoint(), v.bars().countPoint()},
                               v.bars().candleArr(), live);
            });
}

// Replaces whatever range was handed in by a fixed one, without looking at the data or the visible
// window. Stochastics, RSI, the psychological line and Williams %R share it; for Williams it suits
// both readings, since 100 less a value from 0 to 100 stays between 0 and 100.
void rangeHundred(const ChartViewData &, MinMax &range, int, int)
{
    range = {0, 100};
}

// Grows the range it is given by the shown lines over c slots from s on. Hidden lines don't count,
// so switching one off can tighten the scale.
void rangeRateDeviation(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (RateDeviationRecord::of(v))
        extendThree(range, *RateDeviationRecord::of(v), v.lines().rodDataShort, v.lines().rodDataMedium,
                    v.lines().rodDataLong, s, c);
    // Runs after the lines have been taken in, since the margin is a share of the final span: 90
    // to 110 spans 20, so it becomes 88 to 112. It also runs when the pane has no record.
    widen(range);
}

// Fixed like rangeHundred, but symmetric about zero. It leaves 20 free beyond the outermost levels
// of axisRCI, -100 and 100, so lines at those levels stay clear of the pane's edge.
void rangeRCI(const ChartViewData &, MinMax &range, int, int)
{
    range = {-120, 120};
}

// Same method as rangeRateDeviation, on the ROC lines: shown lines over the visible window first,
// the margin last.
void rangeROC(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (ROCRecord::of(v))
        extendThree(range, *ROCRecord::of(v), v.lines().rocDataShort, v.lines().rocDataMedium, v.lines().rocDataLong, s,
                    c);
    widen(range);
}

// Gives the title even when the pane has no RSI record; the entries are then simply empty. With a
// record, each shown line adds its name, period, colour and value at slot i. This title is a
// literal and does not go through title().
ChartLegendLine legendRSI(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{QStringLiteral("RSI : "), {}};
    if (RSIRecord::of(v))
        threeEntries(out.entries, *RSIRecord::of(v), v.lines().rsiShortData, v.lines().rsiMediumData,
                     v.lines().rsiLongData, i);
    return out;
}

// The legend takes its name from CSCD_Rate_Info, while the CSV block and the table row use
// CSCD_Rate, so a change of wording has to cover both keys.
ChartLegendLine legendRateDeviation(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_Rate_Info", ": "), {}};
    if (RateDeviationRecord::of(v))
        threeEntries(out.entries, *RateDeviationRecord::of(v), v.lines().rodDataShort, v.lines().rodDataMedium,
                     v.lines().rodDataLong, i);
    return out;
}

ChartLegendLine legendRCI(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_RCI", ": "), {}};
    if (RCIRecord::of(v))
        threeEntries(out.entries, *RCIRecord::of(v), v.lines().rciDataShort, v.lines().rciDataMedium,
                     v.lines().rciDataLong, i);
    return out;
}

ChartLegendLine legendROC(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_ROC", ": "), {}};
    if (ROCRecord::of(v))
        threeEntries(out.entries, *ROCRecord::of(v), v.lines().rocDataShort, v.lines().rocDataMedium,
                     v.lines().rocDataLong, i);
    return out;
}

// Same steps as the other three-line legends, followed by a pass that turns the values round.
// csvWilliams does the same to its columns, and the two must stay in step for the table and the
// legend to agree.
ChartLegendLine legendWilliams(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_Willam"), {}};
    if (WilliamsRecord::of(v)) {
        // The entries are filled with the stored values first and changed in place afterwards: a
        // stored 15 is shown as 85. The change touches the entries, not the pane's series, so
        // asking for the legend repeatedly gives the same number. A slot without a value is left
        // as it is.
        threeEntries(out.entries, *WilliamsRecord::of(v), v.lines().willamShortData, v.lines().willamMediumData,
                     v.lines().willamLongData, i);
        // Shown as the distance from the top.
        for (ChartLegendEntry &e : out.entries)
            if (!std::isnan(e.value))
                e.value = 100 - e.value;
    }
    return out;
}

// Common path of the five three-line CSV blocks. The compute function is called with a period,
// once for each shown line, and returns that line's values over the whole of series. The columns
// are thus worked out afresh for the exported slots and don't depend on what the compute functions
// last stored in the pane.
template <class Record, class Compute>
void csvThree(const char *key, const Record *record, const ChartViewData &v, const ChartSlots &series,
              QList<CSVData> &out, Compute compute)
{
    // Without a record no block is added, unlike the legends, which still return their title.
    if (!record)
        return;
    Block b(key);
    // The slot count is that of series, not of the pane's bars, so the columns match the series
    // being exported. The values are passed as not to be rounded, with the pane's decimal digits.
    threeLines(b, *record, series.size(), false, v.view().decimalDigit, compute);
    b.finishInto(out);
}

// The lambda holds series by reference. That works because csvThree calls it before returning and
// doesn't keep it.
void csvRSI(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    csvThree("CSCD_RSI", RSIRecord::of(v), v, series, out, [&](int p) { return ChartCalc::calcRSI(series, p); });
}

// Computes from slot 0 over the full length of series, whereas computeRateDeviation uses the start
// and count points of the pane's bars.
void csvRateDeviation(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    csvThree("CSCD_Rate", RateDeviationRecord::of(v), v, series, out,
             [&](int p) { return ChartCalc::calcROD(series, 0, int(series.size()), p); });
}

void csvRCI(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    csvThree("CSCD_RCI", RCIRecord::of(v), v, series, out, [&](int p) { return ChartCalc::calcRCI(series, p); });
}

// Covers the whole series, from 0 to its size, in the same way as csvRateDeviation.
void csvROC(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    csvThree("CSCD_ROC", ROCRecord::of(v), v, series, out,
             [&](int p) { return ChartCalc::calcROC(series, 0, int(series.size()), p); });
}

void csvWilliams(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    // The lambda needs a body of its own because the values are turned round before they become a
    // column. It works on its own local result, so the pane's lines are unaffected.
    csvThree("CSCD_Willam", WilliamsRecord::of(v), v, series, out, [&](int p) {
        ChartValues values = ChartCalc::calcWillam(series, p, 0, int(series.size()));
        // Only slots that hold a value are changed, so a gap stays a gap and is not written as a
        // number. A computed 15 goes out as 85, the number the legend shows for it.
        for (double &x : values)
            if (hasChartValue(x))
                x = 100 - x;
        return values;
    });
}

// Adds one shape for each shown line, in the order short, medium, long. Colour and line type come
// from the record and the values from the last recalculation.
void shapesRSI(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (RSIRecord::of(v))
        threeShapes(out, *RSIRecord::of(v), v.lines().rsiShortData, v.lines().rsiMediumData, v.lines().rsiLongData);
}

void shapesRateDeviation(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (RateDeviationRecord::of(v))
        threeShapes(out, *RateDeviationRecord::of(v), v.lines().rodDataShort, v.lines().rodDataMedium,
                    v.lines().rodDataLong);
}

void shapesRCI(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (RCIRecord::of(v))
        threeShapes(out, *RCIRecord::of(v), v.lines().rciDataShort, v.lines().rciDataMedium, v.lines().rciDataLong);
}

void shapesROC(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (ROCRecord::of(v))
        threeShapes(out, *ROCRecord::of(v), v.lines().rocDataShort, v.lines().rocDataMedium, v.lines().rocDataLong);
}

// Hands over the stored values without turning them round. The reading as 100 less the value comes
// in through axisWilliams, so the shapes must not do it too.
void shapesWilliams(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (WilliamsRecord::of(v))
        threeShapes(out, *WilliamsRecord::of(v), v.lines().willamShortData, v.lines().willamMediumData,
                    v.lines().willamLongData);
}

// ---- Stochastics (1) ------------------------------------------------------

using StochasticsRecord = PaneRecord<ChartIndicatorKind::Stochastics, ChartSettingsStochastic>;

// One kernel run yields %K, %D and Slow%D together in a single result, so the indicator takes one
// live place instead of three. The show switches play no part here; they are tested where the
// result is read.
void computeStochastics(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (const auto *s = StochasticsRecord::of(v))
        lines.lineInto(v.linesOfRecalc().stoData, LiveStochastic, StochasticKernel{s->kPeriod, s->dPeriod, s->sdPeriod},
                       v.bars().candleArr(), live);
}

using StochasticLine = OwnLine<ChartSettingsStochastic, StochasticData>;
// Ties each line's switch, period, series, colour and line type together once, for the legend, the
// CSV columns and the shapes alike. The order here is the order in all three. The false flag makes
// the legend print the name as written, while the column title still looks the same name up as a
// text key, so renaming a line means adding a text for it.
const StochasticLine kStochasticLines[] = {
    {"%K", false, &ChartSettingsStochastic::showK, &ChartSettingsStochastic::kPeriod, &StochasticData::kPoints,
     &ChartSettingsStochastic::kColor, &ChartSettingsStochastic::kLineType},
    {"%D", false, &ChartSettingsStochastic::showD, &ChartSettingsStochastic::dPeriod, &StochasticData::dPoints,
     &ChartSettingsStochastic::dColor, &ChartSettingsStochastic::dLineType},
    {"Slow%D", false, &ChartSettingsStochastic::showSD, &ChartSettingsStochastic::sdPeriod, &StochasticData::sdPoints,
     &ChartSettingsStochastic::sdColor, &ChartSettingsStochastic::sdLineType},
};

ChartLegendLine legendStochastics(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_STO"), {}};
    if (const auto *s = StochasticsRecord::of(v)) {
        // Stands in while the pane has no computed result. The shown lines then still appear with
        // name, period and colour, and at() is asked for a slot of an empty series. The entries
        // take a number from it, not a reference, so it may end with this block.
        const StochasticData empty;
        ownLegendEntries(out.entries, *s, v.lines().stoData ? *v.lines().stoData : empty, kStochasticLines, i);
    }
    return out;
}

// Recomputes from series instead of reading the pane's stoData, so the export doesn't depend on a
// previous recalculation. The arguments must keep the order used in computeStochastics: %K, %D,
// Slow%D periods.
void csvStochastics(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!StochasticsRecord::of(v))
        return;
    const ChartSettingsStochastic &s = *StochasticsRecord::of(v);
    Block b("CSCD_STO");
    // The result is a temporary that lives until ownColumns returns, which is long enough because
    // Block keeps the values as its own list of points. All three lines are computed, and the
    // hidden ones are left out when the columns are added.
    ownColumns(b, s, ChartCalc::calcStochastic(series, s.kPeriod, s.dPeriod, s.sdPeriod), kStochasticLines,
               series.size(), v.view().decimalDigit);
    b.finishInto(out);
}

// Needs both the record and a computed result. The legend's trick of a local empty result doesn't
// carry over: a shape can hold a pointer to its series, as the MACD histogram does, and would
// outlive a local one.
void shapesStochastics(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (StochasticsRecord::of(v) && v.lines().stoData)
        ownShapes(out, *StochasticsRecord::of(v), *v.lines().stoData, kStochasticLines);
}

// ---- Psychological line (8) -----------------------------------------------

using PsychologicalRecord = PaneRecord<ChartIndicatorKind::Psychological, ChartSettingPsychological>;

// As with the stochastics, a single result holds the three lines and uses a single live place. The
// same three periods in the same order go to calcPCI for the CSV block, so a change to one call
// belongs in the other too.
void computePsychological(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (const auto *s = PsychologicalRecord::of(v))
        lines.lineInto(v.linesOfRecalc().pciData, LivePsychological, PCIKernel{s->PCI, s->percentPCI, s->slowPCI},
                       v.bars().candleArr(), live);
}

using PsychologicalLine = OwnLine<ChartSettingPsychological, PCIData>;
// Used in the same three ways as kStochasticLines. Note that PCI names the period field of the
// first line here, while its values come from pciPoints of the result.
const PsychologicalLine kPsychologicalLines[] = {
    {"PCI", false, &ChartSettingPsychological::showPCI, &ChartSettingPsychological::PCI, &PCIData::pciPoints,
     &ChartSettingPsychological::pciColor, &ChartSettingPsychological::pciLineType},
    {"%PCI", false, &ChartSettingPsychological::showPercentPCI, &ChartSettingPsychological::percentPCI,
     &PCIData::pciPercentPoints, &ChartSettingPsychological::perPCIColor, &ChartSettingPsychological::perPCILineType},
    {"Slow%PCI", false, &ChartSettingPsychological::showSlowPCI, &ChartSettingPsychological::slowPCI,
     &PCIData::pciSlowPercentPoints, &ChartSettingPsychological::slowPCIColor,
     &ChartSettingPsychological::slowPCILineType},
};

// Lines are listed by their switches even before a result exists, with an empty one standing in.
ChartLegendLine legendPsychological(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_Psy"), {}};
    if (const auto *s = PsychologicalRecord::of(v)) {
        const PCIData empty;
        ownLegendEntries(out.entries, *s, v.lines().pciData ? *v.lines().pciData : empty, kPsychologicalLines, i);
    }
    return out;
}

void csvPsychological(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!PsychologicalRecord::of(v))
        return;
    const ChartSettingPsychological &s = *PsychologicalRecord::of(v);
    Block b("CSCD_Psy");
    ownColumns(b, s, ChartCalc::calcPCI(series, s.PCI, s.percentPCI, s.slowPCI), kPsychologicalLines, series.size(),
               v.view().decimalDigit);
    b.finishInto(out);
}

// Draws nothing until both the record and the computed result are there.
void shapesPsychological(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (PsychologicalRecord::of(v) && v.lines().pciData)
        ownShapes(out, *PsychologicalRecord::of(v), *v.lines().pciData, kPsychologicalLines);
}

// ---- DMI (16) -------------------------------------------------------------

using DMIRecord = PaneRecord<ChartIndicatorKind::DMI, ChartSettingsDMI>;

// The kernel takes five settings but the result is drawn as four lines: tr feeds the calculation
// and has no line of its own.
void computeDMI(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (const auto *s = DMIRecord::of(v))
        lines.lineInto(v.linesOfRecalc().dmiData, LiveDMI, DMIKernel{s->tr, s->pdi, s->mdi, s->adx, s->adxr},
                       v.bars().candleArr(), live);
}

// Leaves 10 free on either side of the 0 to 100 levels that axisDMI marks, so a line running along
// 0 or 100 is not drawn on the pane's edge.
void rangeDMI(const ChartViewData &, MinMax &range, int, int)
{
    range = {-10, 110};
}

using DMILine = OwnLine<ChartSettingsDMI, DMIData>;
// There is no entry for tr, so a change of that setting alters the curves without showing in the
// legend or in a column title.
const DMILine kDMILines[] = {
    {"+DI", false, &ChartSettingsDMI::showPDI, &ChartSettingsDMI::pdi, &DMIData::pdiPoints, &ChartSettingsDMI::pdiColor,
     &ChartSettingsDMI::pdiLineType},
    {"-DI", false, &ChartSettingsDMI::showMDI, &ChartSettingsDMI::mdi, &DMIData::mdiPoints, &ChartSettingsDMI::mdiColor,
     &ChartSettingsDMI::mdiLineType},
    {"ADX", false, &ChartSettingsDMI::showADX, &ChartSettingsDMI::adx, &DMIData::adxPoints, &ChartSettingsDMI::adxColor,
     &ChartSettingsDMI::adxLineType},
    {"ADXR", false, &ChartSettingsDMI::showADXR, &ChartSettingsDMI::adxr, &DMIData::adxrPoints,
     &ChartSettingsDMI::adxrColor, &ChartSettingsDMI::adxrLineType},
};

ChartLegendLine legendDMI(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_DMI", " :"), {}};
    if (const auto *s = DMIRecord::of(v)) {
        const DMIData empty;
        ownLegendEntries(out.entries, *s, v.lines().dmiData ? *v.lines().dmiData : empty, kDMILines, i);
    }
    return out;
}

// Passes tr first and then the four line periods, the order DMIKernel is given in computeDMI.
void csvDMI(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!DMIRecord::of(v))
        return;
    const ChartSettingsDMI &s = *DMIRecord::of(v);
    Block b("CSCD_DMI");
    ownColumns(b, s, ChartCalc::calcDMI(series, s.tr, s.pdi, s.mdi, s.adx, s.adxr), kDMILines, series.size(),
               v.view().decimalDigit);
    b.finishInto(out);
}

void shapesDMI(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (DMIRecord::of(v) && v.lines().dmiData)
        ownShapes(out, *DMIRecord::of(v), *v.lines().dmiData, kDMILines);
}

// ---- MACD (128) -----------------------------------------------------------

using MACDRecord = PaneRecord<ChartIndicatorKind::MACD, ChartSettingsMACD>;

// The signal period stands between the two averages. With 12, 26 and a signal of 9 the kernel gets
// 12, 9, 26; calcMACD in csvMACD takes the same order.
void computeMACD(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (const auto *s = MACDRecord::of(v))
        lines.lineInto(v.linesOfRecalc().macdData, LiveMACD, MACDKernel{s->shortEMA, s->signal, s->longEMA},
                       v.bars().candleArr(), live);
}

// Takes in the parts that are switched on, the bars last. With no record or no result the range is
// left as handed in apart from the margin.
void rangeMACD(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (MACDRecord::of(v) && v.lines().macdData) {
        if (MACDRecord::of(v)->showMACD)
            extend(range, v.lines().macdData->mMacdVal, s, c);
        if (MACDRecord::of(v)->showSignal)
            extend(range, v.lines().macdData->mSignalVal, s, c);
        // With bars shown, zero has to lie inside the range or they would have no base to stand
        // on: 2 to 5 becomes 0 to 5, and -5 to -2 becomes -5 to 0. Without bars the range may stay
        // clear of zero and follow the lines more closely.
        if (MACDRecord::of(v)->showBar) {
            // The bars stand on the zero line.
            if (range.min > 0)
                range.min = 0;
            if (range.max < 0)
                range.max = 0;
            extend(range, v.lines().macdData->mSeperationVal, s, c);
        }
    }
    // Added after zero has been included, so the base line gets a margin too: 0 to 5 becomes -0.5
    // to 5.5.
    widen(range);
}

ChartLegendLine legendMACD(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_MACD"), {}};
    if (const auto *s = MACDRecord::of(v)) {
        const MACDData empty;
        const MACDData &r = v.lines().macdData ? *v.lines().macdData : empty;
        // Two periods belong to this line, so the period text is built by hand: 12 and 26 give
        // "12-26".
        if (s->showMACD)
            out.entries.append({QStringLiteral("MACD"),
                                platform::format(QStringLiteral("%d-%d"), s->shortEMA, s->longEMA), at(r.mMacdVal, i),
                                colorOf(s->macdColor)});
        if (s->showSignal)
            out.entries.append(
                {text("Chart_Macd_Signal"), num(s->signal), at(r.mSignalVal, i), colorOf(s->signalColor)});
        // The bars have no period of their own, hence the empty one. The entry takes the border
        // colour of the rising bars whatever the sign of the value at i.
        if (s->showBar)
            out.entries.append(
                {text("Chart_Macd_Div"), std::nullopt, at(r.mSeperationVal, i), colorOf(s->borderBarUpColor)});
    }
    return out;
}

void csvMACD(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!MACDRecord::of(v))
        return;
    const ChartSettingsMACD &s = *MACDRecord::of(v);
    const qsizetype n = series.size();
    const int d = v.view().decimalDigit;
    // Calculated once for all three columns, since the signal and the bars come out of the same
    // run as the MACD line. The switches then choose which parts become columns.
    const MACDData r = ChartCalc::calcMACD(series, s.shortEMA, s.signal, s.longEMA);
    Block b("CSCD_MACD");
    // titled() takes a single period, so this title is formatted here: periods 12 and 26 give
    // "<name>[12-26]".
    if (s.showMACD)
        b.add(platform::format(QStringLiteral("%@[%d-%d]"), text("CSCD_MACD"), s.shortEMA, s.longEMA), r.mMacdVal, n,
              false, d);
    if (s.showSignal)
        b.add(titled("Chart_Macd_Signal", s.signal), r.mSignalVal, n, false, d);
    if (s.showBar)
        b.add(text("CSCD_Bar"), r.mSeperationVal, n, false, d);
    b.finishInto(out);
}

// The histogram goes into the list ahead of the two lines, so anything that relies on the order of
// the shapes meets the bars first.
void shapesMACD(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!MACDRecord::of(v) || !v.lines().macdData)
        return;
    const ChartSettingsMACD &r = *MACDRecord::of(v);
    if (r.showBar) {
        ChartIndicatorShape bars;
        bars.kind = ChartIndicatorShape::Histogram;
        // The shape points at the pane's own series and doesn't copy it, so it is usable only as
        // long as that macdData lives. Shapes have to be fetched again after the result is
        // replaced.
        bars.first = &v.lines().macdData->mSeperationVal;
        // The first colour pair is for rising bars and the second for falling ones. Borders keep
        // the record's colour; the fills are drawn at alpha 0.3.
        bars.color = colorOf(r.borderBarUpColor);
        bars.fill = withAlpha(r.fillBarUpColor, 0.3);
        bars.color2 = colorOf(r.borderBarDownColor);
        bars.fill2 = withAlpha(r.fillBarDownColor, 0.3);
        out.append(bars);
    }
    if (r.showMACD)
        out.append(line(v.lines().macdData->mMacdVal, r.macdColor, r.macdLineType));
    if (r.showSignal)
        out.append(line(v.lines().macdData->mSignalVal, r.signalColor, r.signalLineType));
}

// ---- Ultimate oscillator (1024) -------------------------------------------

using UltimateOscillatorRecord = PaneRecord<ChartIndicatorKind::UltimateOscillator, ChartSettingUOSI>;

// The single line's switch decides whether anything is computed at all. While it is off the stored
// series keeps its former content, so the range, the legend, the CSV and the shapes each test the
// switch themselves.
void computeUltimateOscillator(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (const auto *s = UltimateOscillatorRecord::of(v); s && s->showUOSI)
        lines.lineInto(v.linesOfRecalc().uosiData, LiveUltimate,
                       UltimateKernel{{s->uosiValue1, s->uosiValue2, s->uosiValue3}}, v.bars().candleArr(), live);
}

// Fixed with 10 to spare at either end when the line is shown. Otherwise the range passes through
// unchanged, without even the margin that widen() gives elsewhere.
void rangeUltimateOscillator(const ChartViewData &v, MinMax &range, int, int)
{
    if (UltimateOscillatorRecord::of(v) && UltimateOscillatorRecord::of(v)->showUOSI)
        range = {-10, 110};
}

// The three periods are joined into one text, so 7, 14 and 28 read "7-14-28".
ChartLegendLine legendUltimateOscillator(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_UOSI"), {}};
    if (const auto *s = UltimateOscillatorRecord::of(v); s && s->showUOSI)
        out.entries.append({QStringLiteral("U-OSI"),
                            platform::format(QStringLiteral("%d-%d-%d"), s->uosiValue1, s->uosiValue2, s->uosiValue3),
                            at(v.lines().uosiData, i), colorOf(s->uosiColor)});
    return out;
}

void csvUltimateOscillator(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    // A hidden line ends the export here, before a block is begun. The null test has to come
    // first, as the second test reads the record.
    if (!UltimateOscillatorRecord::of(v) || !UltimateOscillatorRecord::of(v)->showUOSI)
        return;
    const ChartSettingUOSI &s = *UltimateOscillatorRecord::of(v);
    Block b("CSCD_UOSI");
    // Here U-OSI is looked up as a text key, whereas the legend prints it literally.
    b.add(platform::format(QStringLiteral("%@[%d-%d-%d]"), text("U-OSI"), s.uosiValue1, s.uosiValue2, s.uosiValue3),
          ChartCalc::calcUosi(series, s.uosiValue1, s.uosiValue2, s.uosiValue3), series.size(), false,
          v.view().decimalDigit);
    b.finishInto(out);
}

// Tests no result pointer, unlike the indicators with several lines: uosiData is a plain series
// held in the pane's lines, so it can be passed on directly.
void shapesUltimateOscillator(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (UltimateOscillatorRecord::of(v) && UltimateOscillatorRecord::of(v)->showUOSI)
        out.append(line(v.lines().uosiData, UltimateOscillatorRecord::of(v)->uosiColor,
                        UltimateOscillatorRecord::of(v)->uosiLineType));
}

// ---- RVI (129) ------------------------------------------------------------

using RVIRecord = PaneRecord<ChartIndicatorKind::RVI, ChartSettingsRVI>;

// One offset serves both the RVI line and its signal, and one result holds the two.
void computeRVI(ChartViewData &v, ChartLiveLines &lines, bool live)
{
    if (RVIRecord::of(v))
        lines.lineInto(v.linesOfRecalc().rviData, LiveRVI, RVIKernel{RVIRecord::of(v)->offset}, v.bars().candleArr(),
                       live);
}

// Follows the shown lines over the visible window, then adds the margin. There is no fixed scale
// and no forced zero, as the pane has no bars.
void rangeRVI(const ChartViewData &v, MinMax &range, int s, int c)
{
    if (RVIRecord::of(v) && v.lines().rviData) {
        if (RVIRecord::of(v)->showRVI)
            extend(range, v.lines().rviData->rviPoints, s, c);
        if (RVIRecord::of(v)->showSignal)
            extend(range, v.lines().rviData->signalPoints, s, c);
    }
    widen(range);
}

ChartLegendLine legendRVI(const ChartViewData &v, qsizetype i)
{
    ChartLegendLine out{title("CSCD_RVI"), {}, 3};
    if (const auto *s = RVIRecord::of(v)) {
        const RVIData empty;
        const RVIData &r = v.lines().rviData ? *v.lines().rviData : empty;
        if (s->showRVI)
            out.entries.append({QStringLiteral("RVI"), num(s->offset), at(r.rviPoints, i), colorOf(s->rviColor)});
        if (s->showSignal)
            out.entries.append(
                {QStringLiteral("Signal"), num(s->offset), at(r.signalPoints, i), colorOf(s->signalColor)});
    }
    return out;
}

void csvRVI(const ChartViewData &v, const ChartSlots &series, QList<CSVData> &out)
{
    if (!RVIRecord::of(v))
        return;
    const ChartSettingsRVI &s = *RVIRecord::of(v);
    // Both columns come from this one run over series. Their titles carry the same offset, because
    // the signal has no setting of its own.
    const RVIData r = ChartCalc::calcRVI(series, s.offset);
    Block b("CSCD_RVI");
    if (s.showRVI)
        b.add(titled("CSCD_RVI", s.offset), r.rviPoints, series.size(), false, v.view().decimalDigit);
    if (s.showSignal)
        b.add(titled("CSCD_RVISignal", s.offset), r.signalPoints, series.size(), false, v.view().decimalDigit);
    b.finishInto(out);
}

// Without a computed result nothing is added, while legendRVI still lists the shown lines from an
// empty one.
void shapesRVI(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!RVIRecord::of(v) || !v.lines().rviData)
        return;
    const ChartSettingsRVI &r = *RVIRecord::of(v);
    if (r.showRVI)
        out.append(line(v.lines().rviData->rviPoints, r.rviColor, r.rviLineType));
    if (r.showSignal)
        out.append(line(v.lines().rviData->signalPoints, r.signalColor, r.signalLineType));
}

// ---- Heikin-Ashi bars (2048) ----------------------------------------------
// Its bars are computed for the pane as for the price pane's Heikin-Ashi
// display (ChartViewData::recalc), and the range follows them.

using HeikinAshiRecord = PaneRecord<ChartIndicatorKind::HeikinAshi, ChartSettingsHeiken>;

// Fills the compute place of the Heikin-Ashi row, whose bars are made elsewhere, so the row has a
// function there like the others.
void computeNothing(ChartViewData &, ChartLiveLines &, bool) {}

// Leaves the range exactly as handed in, since it has already been set from the bars; resetting or
// widening it here would change the price scale.
void rangeNothing(const ChartViewData &, MinMax &, int, int) {}

// Writes the four prices into the title text itself and leaves the entry list empty. It goes by
// the bars alone and doesn't ask for the record.
ChartLegendLine legendHeikinAshi(const ChartViewData &v, qsizetype i)
{
    // The order of the tests matters: the bars must exist before their size is read, and i must
    // lie inside before the slot is opened. A slot may also be empty, which the last test catches;
    // dereferencing it below relies on that.
    const bool bar = v.lines().heikenData && i >= 0 && i < v.lines().heikenData->size() && (*v.lines().heikenData)[i];
    // One decimal more than the pane's setting, the same as the cross line gets in axisHeikinAshi:
    // with 3 decimals set, prices read with 4.
    const int hd = v.view().decimalDigit + 1;
    if (!bar)
        return {platform::format(QStringLiteral("%@ : %@---- %@---- %@---- %@----"), text("CSCD_Hekein"),
                                 text("CMW_OPEN_PRICE"), text("CMW_HIGH_PRICE"), text("CMW_LOW_PRICE"),
                                 text("CMW_CLOSE_PRICE")),
                {}};
    const CandleData &b = *(*v.lines().heikenData)[i];
    // Each "%.*f" takes two arguments, the number of decimals and then the price, so hd is
    // repeated before each of the four values. Dropping one would shift all the arguments after
    // it.
    return {platform::format(QStringLiteral("%@ : %@%.*f %@%.*f %@%.*f %@%.*f"), text("CSCD_Hekein"),
                             text("CMW_OPEN_PRICE"), hd, b.open, text("CMW_HIGH_PRICE"), hd, b.high,
                             text("CMW_LOW_PRICE"), hd, b.low, text("CMW_CLOSE_PRICE"), hd, b.close),
            {}};
}

// The bars go into no CSV block of the pane's own.
void csvHeikinAshi(const ChartViewData &, const ChartSlots &, QList<CSVData> &) {}

void shapesHeikinAshi(const ChartViewData &v, ChartIndicatorShapes &out)
{
    if (!HeikinAshiRecord::of(v) || !v.lines().heikenData)
        return;
    const ChartSettingsHeiken &r = *HeikinAshiRecord::of(v);
    ChartIndicatorShape candles;
    candles.kind = ChartIndicatorShape::Candles;
    // Turns the pane's holder into a plain pointer. The shape doesn't own the bars, so it must not
    // be used after the pane has dropped or replaced them.
    candles.bars = &*v.lines().heikenData;
    candles.color = colorOf(r.candleUpBorderColor);
    candles.fill = colorOf(r.candleUpFillColor);
    candles.color2 = colorOf(r.candleDownBorderColor);
    candles.fill2 = colorOf(r.candleDownFillColor);
    candles.noChange = colorOf(r.candleNoChangeColor);
    // The two switches govern the fills separately: showFill for rising candles, show2 for falling
    // ones.
    candles.showFill = r.showUpFill;
    candles.show2 = r.showDownFill;
    out.append(candles);
}

// ---- Value axes ---------------------------------------------------------------

using Levels = QList<std::pair<double, double>>;

// An axis with fixed levels, whole-number labels and a whole-number cross line. An empty list is
// allowed and means that no levels are named.
ChartValueAxis wholeAxis(Levels levels)
{
    return {std::move(levels), 0, ChartValueAxis::Whole, 0};
}
// An axis without levels of its own. The axis and the cross line start with the same number of
// decimals; a caller that wants them to differ changes crossDigits afterwards, as axisHeikinAshi
// does.
ChartValueAxis decimalAxis(int digits)
{
    return {{}, digits, ChartValueAxis::Decimals, digits};
}
// The two halves of each pair are equal because the value is shown as it is. axisWilliams is the
// one where they differ.
ChartValueAxis axisStochastics(const ChartViewData &)
{
    return wholeAxis({{20, 20}, {50, 50}, {80, 80}});
}
ChartValueAxis axisRSI(const ChartViewData &)
{
    return wholeAxis({{30, 30}, {50, 50}, {70, 70}});
}
ChartValueAxis axisPsychological(const ChartViewData &)
{
    return wholeAxis({{25, 25}, {50, 50}, {75, 75}});
}
ChartValueAxis axisDMI(const ChartViewData &)
{
    return wholeAxis({{0, 0}, {25, 25}, {50, 50}, {75, 75}, {100, 100}});
}
ChartValueAxis axisRCI(const ChartViewData &)
{
    return wholeAxis({{-100, -100}, {-50, -50}, {0, 0}, {50, 50}, {100, 100}});
}
// Names no levels, but keeps the whole-number labels and cross line.
ChartValueAxis axisUltimateOscillator(const ChartViewData &)
{
    return wholeAxis({});
}
ChartValueAxis axisWilliams(const ChartViewData &)
{
    // The pane draws 100 less the value: the lines and the cross line say so.
    ChartValueAxis axis = wholeAxis({{20, 80}, {80, 20}});
    // Replaces the plain whole-number reading set by wholeAxis, so that a cross line at 30 reads
    // 70. The level pairs follow the same rule, each adding up to 100.
    axis.cross = ChartValueAxis::HundredLess;
    return axis;
}
// Four decimals regardless of the pane's own setting, as for ROC and MACD, whose values are not
// prices.
ChartValueAxis axisRateDeviation(const ChartViewData &)
{
    return decimalAxis(4);
}
ChartValueAxis axisROC(const ChartViewData &)
{
    return decimalAxis(4);
}
ChartValueAxis axisMACD(const ChartViewData &)
{
    return decimalAxis(4);
}
ChartValueAxis axisRVI(const ChartViewData &)
{
    return decimalAxis(3);
}
// With 100 bars held, a window from 80 over 40 slots reaches 120 and gets 3 decimals. Over 20
// slots it ends at exactly 100, which still counts as inside, and the pane's setting applies.
ChartValueAxis axisHeikinAshi(const ChartViewData &v)
{
    // Prices: the pair's decimals (3 while the window reaches past the bars
    // held); the cross line writes one more.
    ChartValueAxis axis = decimalAxis(
        v.bars().candleArr().size() < qsizetype(v.bars().unitStart()) + v.bars().unitCount() ? 3
                                                                                             : v.view().decimalDigit);
    // Set from the pane's decimals in both cases, so the fallback to 3 affects the axis but not
    // the cross line.
    axis.crossDigits = v.view().decimalDigit + 1;
    return axis;
}

// ---- The rows ---------------------------------------------------------------

// A row of a technical kind: its record class, pane record and functions
// come from the kind's name (`RVI`: RVIRecord, legendRVI, csvRVI, shapesRVI,
// axisRVI); `prop` and `Setter` name its records in ChartSettings
// (CVN_CHART_SETTINGS_TECH).
#define CVN_TECHNICAL_ROW(Kind, code, key, pages, prop, Setter, compute, range)                                    \
    ChartIndicatorRow                                                                                              \
    {                                                                                                              \
        Kind##Record::kind, code, key, pages, 0,                                                                   \
            [](const ChartSettings &s, int slot) -> platform::ObjectPtr { return s.prop##ForSlot(slot); },         \
            [](ChartSettings &s, int slot, const platform::ObjectPtr &r) {                                         \
                if (auto typed = std::dynamic_pointer_cast<Kind##Record::Class>(r))                                \
                    s.set##Setter##ForSlot(slot, typed);                                                           \
            },                                                                                                     \
            &defaultOf<Kind##Record::Class>, &bringIntoRangeOf<Kind##Record::Class>, &Kind##Record::putKey,        \
            &Kind##Record::record, &Kind##Record::set, &compute, &range, &legend##Kind, &csv##Kind, &shapes##Kind, \
            &axis##Kind                                                                                            \
    }

using Pages = std::array<qint32, kChartTechnicalSlotCount>;
using S = ChartSettings;

// clang-format off
constexpr ChartIndicatorRow kTechnicalRows[] = {
    CVN_TECHNICAL_ROW(Stochastics, S::TechStochastics, "CSCD_STO", (Pages{1, 2, 37, 38, 61, 62, 85, 86}),
                      stoSettings, StoSettings, computeStochastics, rangeHundred),
    CVN_TECHNICAL_ROW(RSI, S::TechRSI, "CSCD_RSI", (Pages{3, 4, 39, 40, 63, 64, 87, 88}), rsiSettings, RsiSettings,
                      computeRSI, rangeHundred),
    CVN_TECHNICAL_ROW(RateDeviation, S::TechRateDeviation, "CSCD_Rate", (Pages{5, 6, 41, 42, 65, 66, 89, 90}),
                      rateSettings, RateSettings, computeRateDeviation, rangeRateDeviation),
    CVN_TECHNICAL_ROW(Psychological, S::TechPsychological, "CSCD_Psy", (Pages{7, 8, 43, 44, 67, 68, 91, 92}),
                      psySettings, PsySettings, computePsychological, rangeHundred),
    CVN_TECHNICAL_ROW(DMI, S::TechDMI, "CSCD_DMI", (Pages{9, 10, 45, 46, 69, 70, 93, 94}), dmiSettings, DmiSettings,
                      computeDMI, rangeDMI),
    CVN_TECHNICAL_ROW(RCI, S::TechRCI, "CSCD_RCI", (Pages{11, 12, 47, 48, 71, 72, 95, 96}), rciSettings, RciSettings,
                      computeRCI, rangeRCI),
    CVN_TECHNICAL_ROW(ROC, S::TechROC, "CSCD_ROC", (Pages{13, 14, 49, 50, 73, 74, 97, 98}), rocSettings, RocSettings,
                      computeROC, rangeROC),
    CVN_TECHNICAL_ROW(MACD, S::TechMACD, "CSCD_MACD", (Pages{15, 16, 51, 52, 75, 76, 99, 100}), macdSettings,
                      MacdSettings, computeMACD, rangeMACD),
    CVN_TECHNICAL_ROW(Williams, S::TechWilliams, "CSCD_Willam", (Pages{17, 18, 53, 54, 77, 78, 101, 102}),
                      willamSettings, WillamSettings, computeWilliams, rangeHundred),
    CVN_TECHNICAL_ROW(UltimateOscillator, S::TechUltimateOscillator, "CSCD_UOSI",
                      (Pages{19, 20, 55, 56, 79, 80, 103, 104}), uosiSettings, UosiSettings, computeUltimateOscillator,
                      rangeUltimateOscillator),
    CVN_TECHNICAL_ROW(RVI, S::TechRVI, "CSCD_RVI", (Pages{35, 36, 59, 60, 83, 84, 107, 108}), rviSettings,
                      RviSettings, computeRVI, rangeRVI),
    CVN_TECHNICAL_ROW(HeikinAshi, S::TechHeikinAshi, "CSCD_Hekein", (Pages{21, 22, 57, 58, 81, 82, 105, 106}),
                      heikenSettings, HeikenSettings, computeNothing, rangeNothing),
};
// clang-format on
static_assert(std::size(kTechnicalRows) == kChartTechnicalKindCount,
              "one row per technical kind: a kind without its row, or a row past kChartLastKind");
// The count alone would let two swapped rows pass. This requires row i to be of kind
// kChartOverlayKindCount + i, so a kind's row can be found by subtracting that count. A new kind
// has to go into the enum and the table at the same position.
static_assert(rowsInKindOrder(kTechnicalRows, kChartOverlayKindCount), "the technical rows in kind order");
#undef CVN_TECHNICAL_ROW

} // namespace

// The span refers to a constant table that lasts for the whole run, so callers may keep it. Its
// first row is the first technical kind, not kind 0.
std::span<const ChartIndicatorRow> technicalRows()
{
    return kTechnicalRows;
}

} // namespace chartrows
