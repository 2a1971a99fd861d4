#pragma once
// The technical indicators of a chart: plain computations over the chart's
// list of slots, no state. Every operation reads the series and returns new
// arrays, bare or in a small holder that owns them; each is one walk over the
// slots with running state (chart/ChartCalcKernels.h), linear in the bars
// whatever its periods. chart/ChartLiveIndicator.h keeps one indicator
// current while live rates move the newest bar.
//
// Conventions of every operation:
// - The series is the chart's list of slots, index 0 the newest; a slot holds
//   a bar or is empty. Empty slots stand only at the newest end (the future
//   area right of the newest bar, and padding); their entries get no value.
//   The window of p slots at index i is the slots i, i+1, ..., i+p-1.
// - An entry without a value is a quiet NaN; every reader tests for it.
// - Whole-series arrays have one entry per slot, at the same index; windowed
//   arrays (the operations with start and count) have count entries, entry i
//   belonging to slot start + i.
// - A period below 1 gives no value for the lines that use it; no operation
//   divides by zero (a zero divisor gives no value).
#include <QDateTime>
#include <QList>
#include <QString>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>
#include "push/chart/CandleData.h"

// One slot of a chart's list: a bar, or empty.
using ChartSlot = std::optional<CandleData>;
using ChartSlots = QList<ChartSlot>;
// An array of values; NaN: no value.
using ChartValues = std::vector<double>;

inline constexpr double kChartNoValue = std::numeric_limits<double>::quiet_NaN();
inline bool hasChartValue(double v)
{
    return !std::isnan(v);
}

// A series of bars as a chart lists them: `emptyFront` empty slots in front
// of the bars (index 0 the newest).
ChartSlots chartSlotsFromBars(const QList<CandleData> &bars, qsizetype emptyFront = 0);

// The closes, highs and lows of a series, one entry a slot (no value for an
// empty slot), and which slots hold bars: made once for a series, so that
// the walks of its indicators read a few bytes a slot instead of the slot
// (168 bytes) each.
struct ChartBarColumns
{
    std::vector<double> close, high, low;
    std::vector<unsigned char> bar;

    static ChartBarColumns of(const ChartSlots &series);
    // The same columns behind `count` empty slots more at the newest end.
    ChartBarColumns withEmptyFront(qsizetype count) const;
    qsizetype size() const { return qsizetype(bar.size()); }
};

// Vertical value range of a pane. A new one is inverted: min the largest
// finite double, max its negative.
struct MinMax
{
    double min = std::numeric_limits<double>::max();
    double max = -std::numeric_limits<double>::max();
};

// Middle line; upper (1) and lower (2) band for the multipliers kA, kB and kC.
struct BollingerData
{
    ChartValues stdPoints;
    ChartValues preA1Points, preA2Points;
    ChartValues preB1Points, preB2Points;
    ChartValues preC1Points, preC2Points;
};

// Middle line; upper and lower line for the percentages pA and pB.
struct ENVELOPData
{
    ChartValues stdPoints;
    ChartValues preAUpPoints, preADownPoints;
    ChartValues preBUpPoints, preBDownPoints;
};

// The one-, two- and three-sigma bands and the lagging line.
struct SuperBollingerData
{
    std::shared_ptr<BollingerData> bollingerLines;
    ChartValues arrIchikouLine;
};

struct IchimokuData
{
    ChartValues arrStandardLine;
    ChartValues arrTurningLine;
    ChartValues arrDelayLine;        // lagging line
    ChartValues arr1stPrecedingSpan; // leading span 1
    ChartValues arr2ndPrecedingSpan; // leading span 2
};

struct SpanModelData
{
    ChartValues arrKijunLine;  // standard line
    ChartValues arrTenkanLine; // turning line
    ChartValues arrSpanALine;
    ChartValues arrSpanBLine;
    ChartValues arrIchikouLine; // lagging line
};

struct HLData
{
    ChartValues arrHBand;      // highest high of the bars before
    ChartValues arrLBand;      // lowest low of the bars before
    ChartValues arrIntermedia; // midline
};

// Stop-and-reverse points while the trend is down (above the price) and up.
struct PARABOLICData
{
    ChartValues sellPoints;
    ChartValues buyPoints;
};

struct StochasticData
{
    ChartValues kPoints;  // %K
    ChartValues dPoints;  // %D: a ratio of sums, not an average of %K
    ChartValues sdPoints; // slow %D: the average of %D
};

struct PCIData
{
    ChartValues pciPoints;            // psychological line
    ChartValues pciPercentPoints;     // its moving average
    ChartValues pciSlowPercentPoints; // the moving average of that
};

struct DMIData
{
    ChartValues pdiPoints; // +DI
    ChartValues mdiPoints; // -DI
    ChartValues adxrPoints;
    ChartValues adxPoints;
};

struct MACDData
{
    qint32 mSize = 0; // not filled by the calculation
    ChartValues mSignalVal;
    ChartValues mMacdVal;       // in hundredths of the price unit
    ChartValues mSeperationVal; // histogram: MACD - signal
};

struct RVIData
{
    ChartValues rviPoints;
    ChartValues signalPoints;
};

class ChartCalc
{
public:
    // --- Range scan and array utilities -------------------------------------

    // Widens minMax by the values start .. start+count-1 that have a value;
    // a range widened on one side only is closed on the other. Absent values
    // leave it unchanged.
    static MinMax &calcMinMaxFromMinMax(const ChartValues *values, MinMax &minMax, int start, int count);
    static std::optional<MinMax> calcMinMax(const ChartValues *values, int start, int count);
    // Entry 0 untested, then each later entry with a value that is not
    // larger (smaller); entry 0 for a count of 0 or less.
    static double minOfArray(const ChartValues &array, int count);
    static double maxOfArray(const ChartValues &array, int count);
    // The entries with a value; 0 for a count of 0 or less.
    static double sumOfArray(const ChartValues &array, int count);

    // --- Moving-average family over the price bars --------------------------

    // Simple moving average of the closes (windowed); empty slots in a window
    // neither add nor count.
    static ChartValues calcPeriodLine(const ChartSlots &series, int period, int start, int count);
    static ChartValues calcPeriodLine(const ChartBarColumns &series, int period, int start, int count);
    // Exponential moving average (whole series; start and count unused),
    // seeded with the mean of the period oldest closes, alpha 2 / (p + 1).
    static ChartValues calcEMA(const ChartSlots &series, int period, int start, int count);
    // The same as calcEMA, once for each GMMA line.
    static ChartValues calcGMMA(const ChartSlots &series, int period, int start, int count);
    // Mean and sample standard deviation over the window; bands at k sigma.
    // With the cover the newest close stands in for the empty slots in front
    // of the first bar, so the bands reach into the future area. Period 1
    // has no standard deviation: the middle line only.
    static BollingerData calcBollinger(const ChartSlots &series, int stdPeriod, double preAPeriod, double preBPeriod,
                                       double preCPeriod, bool showCover);
    static BollingerData calcBollinger(const ChartBarColumns &series, int stdPeriod, double preAPeriod,
                                       double preBPeriod, double preCPeriod, bool showCover);
    // Bands at 1, 2 and 3 sigma without cover, and the close drawn
    // standardRange - 1 slots back in time.
    static SuperBollingerData calcSuperBollingerData(const ChartSlots &series, int tp, int standardRange);
    // Moving average (windowed) and lines pA and pB percent above and below.
    static ENVELOPData calcENVELOP(const ChartSlots &series, int start, int count, double envelopStd,
                                   double envelopPreA, double envelopPreB);
    // The date's text in the system locale; "" for no date.
    static QString dateToString(const std::optional<QDateTime> &date, const QString &format);

    // --- Trend overlays and Heikin-Ashi -------------------------------------

    // Standard and turning lines (high-low midpoints), the lagging line, and
    // the two leading spans stored preceding1st - 1 slots newer (less when the
    // series is short).
    static IchimokuData calcIchimoku(const ChartSlots &series, int standardRange, int turningRange, int preceding1st,
                                     int preceding2nd, int delayRange);
    // The same over the slots start .. start+count-1 (arrays of count + shift entries).
    static IchimokuData calcIchimoku(const ChartSlots &series, int startIndex, int count, int standardRange,
                                     int turningRange, int preceding1st, int preceding2nd, int delayRange);
    // The Ichimoku spans without the forward shift (when the series is long enough).
    static SpanModelData calcSpanModel(const ChartSlots &series, int spanA, int spanB, int standardRange);
    // Highest high and lowest low of the bars before each bar, and their midpoint.
    static HLData calcHL(const ChartSlots &series, qint64 periodHBand, qint64 periodLBand);
    // Parabolic stop and reverse, seeded from the four oldest bars; needs six.
    static PARABOLICData calcPARABOLIC(const ChartSlots &series, double parabolicInit, double parabolicMax,
                                       double parabolicAcc);
    // Heikin-Ashi bars in place of the series' bars, prices cut to
    // decimalDigit digits; none with fewer than two slots or when one of the
    // two oldest is empty. The oldest slot has no bar.
    static std::optional<ChartSlots> calcHeiken(const ChartSlots &series, int decimalDigit);

    // --- Oscillators --------------------------------------------------------

    static ChartValues calcRSI(const ChartSlots &series, int period);
    // Williams %R from 0 (close at the lowest low) to 100 (at the highest high).
    static ChartValues calcWillam(const ChartSlots &series, int period, int start, int count);
    static ChartValues calcUosi(const ChartSlots &series, int period1, int period2, int period3);
    static StochasticData calcStochastic(const ChartSlots &series, int kPeriod, int dPeriod, int sdPeriod);
    static ChartValues calcRCI(const ChartSlots &series, int period);
    static PCIData calcPCI(const ChartSlots &series, int pciVal, int pciPerVal, int pciSlowPerVal);
    // The close against the close value - 1 slots older, 100 meaning unchanged.
    static ChartValues calcROC(const ChartSlots &series, int start, int count, int value);
    // The close against its moving average of value bars, 1 meaning on it.
    static ChartValues calcROD(const ChartSlots &series, int start, int count, int value);

    // --- DMI, MACD, RVI -----------------------------------------------------

    static DMIData calcDMI(const ChartSlots &series, int trValue, int pdiValue, int mdiValue, int adxValue,
                           int adxrValue);
    // The stages of calcDMI over arrays of count entries.
    static void calcDMIMA(const ChartValues &inValue, ChartValues &outMaValue, int it, int count);
    static void calcDMIDI(const ChartValues &trMaValue, const ChartValues &pdmMaValue, const ChartValues &mdmMaValue,
                          ChartValues &outPdiDmi, ChartValues &outMdiDmi, int count);
    static void calcDMIDX(const ChartValues &pdiDmi, const ChartValues &mdiDmi, ChartValues &outDxValue, int count);
    static void calcDMIADX(const ChartValues &dxValue, int adx, ChartValues &outAdxDmi, int count);
    static void calcDMIADXR(const ChartValues &adxValue, double adxr, ChartValues &outAdxrDmi, int count);
    static MACDData calcMACD(const ChartSlots &series, int shortEMA, int signal, int longEMA);
    static RVIData calcRVI(const ChartSlots &series, int offset);
};

// floor(x * 10^d + 1e-7) / 10^d: the Heikin-Ashi rounding.
double truncateToDigits(double x, int d);
