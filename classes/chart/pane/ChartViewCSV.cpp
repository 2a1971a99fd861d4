// The column blocks a pane contributes to its chart's CSV file: every shown
// indicator computed once more over the export's own slots.
#include <QVariant>
#include "chartmodel/calc/CSVData.h"
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartViewData.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"

namespace {

// One block under construction.
class Block
{
public:
    // Looks the block's name up once, here, so the finished block carries localized text rather
    // than the key.
    explicit Block(const char *key)
        : m_name(localizedString(QString::fromLatin1(key)))
    {
    }

    // Appends one column of exactly count entries, whatever the length of values, so the columns
    // added with the same count stay aligned row by row. The rounded flag decides whether digits
    // is used at all; when it is false the values go out as calculated.
    void add(const QString &title, const ChartValues &values, qsizetype count, bool rounded, int digits)
    {
        QVariantList column;
        column.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            // A line shorter than the export is filled up with kChartNoValue and a longer one is
            // cut: with count 5 and three values, rows 3 and 4 are marked as having no value.
            double v = size_t(i) < values.size() ? values[size_t(i)] : kChartNoValue;
            // The no-value marker must reach the list unchanged, so only real values are rounded.
            if (rounded && hasChartValue(v))
                v = ChartUtils::round(v, digits);
            column.append(v);
        }
        // Title and points are appended together because they are matched by position: title i
        // belongs to points i.
        m_titles.append(title);
        m_points.append(column);
    }
    // Copies the collected columns into one CSVData and appends it to out. The block itself is not
    // changed or emptied, so a second call would append the same data again.
    void finishInto(QList<CSVData> &out) const
    {
        // An indicator that is switched on but has all its lines hidden adds nothing to the list,
        // rather than a name without columns.
        if (m_titles.isEmpty())
            return;
        CSVData data;
        data.setName(m_name);
        data.setArrInfo(m_titles);
        data.setArrPoints(m_points);
        out.append(data);
    }

private:
    QString m_name;
    QStringList m_titles;
    QList<QVariantList> m_points;
};

// Lets the callers pass plain literals; the key must be Latin-1 because of the conversion used
// here.
QString key(const char *k)
{
    return localizedString(QString::fromLatin1(k));
}
// Puts a whole-number period in brackets behind the localized label, so a period of 25 ends the
// title with [25]. The label is an argument and not part of the format string, which matters for
// keys such as "%K" that contain a percent sign themselves.
QString titled(const char *k, int period)
{
    return platform::format(QStringLiteral("%@[%d]"), key(k), period);
}
// The same for a fractional setting, with two decimals: 2 ends the title with [2.00] and 2.5 with
// [2.50].
QString titled2(const char *k, double value)
{
    return platform::format(QStringLiteral("%@[%.2f]"), key(k), value);
}

// The three lines of a three-line record with the moving-average title keys.
template <class Record, class Compute>
void threeLines(Block &block, const Record &s, qsizetype n, bool rounded, int digits, Compute compute)
{
    // Works for any record that has these show flags and periods. The compute callback runs inside
    // the test, so a hidden line is not calculated; it gets the period alone and captures the
    // series and range itself. The order short, medium, long fixes the column order.
    if (s.showShort)
        block.add(titled("CSCD_SMAShort", s.shortPeriod), compute(s.shortPeriod), n, rounded, digits);
    if (s.showMedium)
        block.add(titled("CSCD_SMAMedium", s.mediumPeriod), compute(s.mediumPeriod), n, rounded, digits);
    if (s.showLong)
        block.add(titled("CSCD_SMALong", s.longPeriod), compute(s.longPeriod), n, rounded, digits);
}

} // namespace

// Passes one digit more than the pane's decimalDigit to the calculation, for example 4 when the
// pane works with 3.
std::optional<ChartSlots> ChartViewData::getHeikenData(const ChartSlots &series) const
{
    return ChartCalc::calcHeiken(series, decimalDigit + 1);
}

// Builds the blocks from the given series and the pane's current settings, not from lines already
// calculated for drawing. Each column gets series.size() entries, so row i of any block belongs to
// slot i of series.
QList<CSVData> ChartViewData::getCSVFromData(const ChartSlots &series) const
{
    // Held until the function returns, early returns included, so the settings and counts read
    // below stay under the same lock that drawChartWithContext takes.
    platform::Locker lock(*synchronizedCandleArr);
    QList<CSVData> out;
    const qsizetype n = series.size();
    const int S = int(n);
    const int d = decimalDigit;

    // stdType is a set of bits, so several overlays can be exported at once: 10 is 2 + 8 and gives
    // the EMA block followed by the Bollinger block. The blocks follow the order of these tests,
    // independent of the drawing order. An overlay whose settings are null is skipped even when
    // its bit is set.
    if (chartView == PricePane) {
        if ((stdType & 1) && smaSettings) {
            Block b("CSCD_SMA");
            // The range 0 to S covers the whole series. These values go out unrounded, whereas the
            // EMA lines below are rounded to d digits.
            threeLines(b, *smaSettings, n, false, d, [&](int p) { return ChartCalc::calcPeriodLine(series, p, 0, S); });
            b.finishInto(out);
        }
        if ((stdType & 2) && emaSettings) {
            Block b("CSCD_EMA");
            threeLines(b, *emaSettings, n, true, d, [&](int p) { return ChartCalc::calcEMA(series, p, 0, S); });
            b.finishInto(out);
        }
        if ((stdType & 4) && ichiSettings) {
            const ChartSettingsIchimoku &s = *ichiSettings;
            // One call yields all five lines, so it runs before the show flags are looked at; the
            // flags only select which arrays become columns. If an array reaches past the last
            // slot, Block::add drops the excess.
            const IchimokuData r = ChartCalc::calcIchimoku(series, s.stdLine, s.turnLine, s.precedind1stLine,
                                                           s.precedind2ndLine, s.delayLine);
            Block b("CSCD_Ichi");
            if (s.showStdLine)
                b.add(titled("CSCD_IchiStd", s.stdLine), r.arrStandardLine, n, false, d);
            if (s.showTurnLine)
                b.add(titled("CSCD_IchiTuring", s.turnLine), r.arrTurningLine, n, false, d);
            if (s.showPre1Line)
                b.add(titled("CSCD_IchiPreA", s.precedind1stLine), r.arr1stPrecedingSpan, n, false, d);
            if (s.showPre2Line)
                b.add(titled("CSCD_IchiPreB", s.precedind2ndLine), r.arr2ndPrecedingSpan, n, false, d);
            if (s.showDelayLine)
                b.add(titled("CSCD_IchiDelay", s.delayLine), r.arrDelayLine, n, false, d);
            b.finishInto(out);
        }
        if ((stdType & 8) && bollSettings) {
            const ChartSettingsBoll &s = *bollSettings;
            BollingerData r;
            // Number of empty slots to put in front of the series so that its length becomes
            // validDataCount + stdPeriod. With validDataCount 100, a period of 20 and 90 slots, p
            // is 30 and the padded series has 120 entries. When p is zero or negative there is
            // nothing to pad.
            const qsizetype p = qsizetype(validDataCount) + s.stdPeriod - n;
            if (s.showCoverFill && p > 0) {
                ChartSlots longer;
                // The empty slots go before the data, so slot i of series becomes slot i + p of
                // longer. The copy back below relies on this shift.
                for (qsizetype i = 0; i < p; ++i)
                    longer.append(std::nullopt);
                longer.append(series);
                const BollingerData wide = ChartCalc::calcBollinger(longer, s.stdPeriod, s.PreAPeriod, s.PreBPeriod,
                                                                    s.PreCPeriod, s.showCoverFill);
                // Cuts the padding off again: entry i of the result is entry i + p of the wide
                // line, so with p = 30 row 0 comes from index 30. Rows beyond the end of the wide
                // line keep kChartNoValue.
                const auto from = [&](const ChartValues &line) {
                    ChartValues v(size_t(n), kChartNoValue);
                    for (qsizetype i = 0; i < n; ++i)
                        if (size_t(i + p) < line.size())
                            v[size_t(i)] = line[size_t(i + p)];
                    return v;
                };
                // Every line has to be shifted back by the same p, otherwise it would be out of
                // step with the other columns and with the series.
                r.stdPoints = from(wide.stdPoints);
                r.preA1Points = from(wide.preA1Points);
                r.preA2Points = from(wide.preA2Points);
                r.preB1Points = from(wide.preB1Points);
                r.preB2Points = from(wide.preB2Points);
                r.preC1Points = from(wide.preC1Points);
                r.preC2Points = from(wide.preC2Points);
            } else {
                // Without padding the result already lines up with the series and is used as it
                // is.
                r = ChartCalc::calcBollinger(series, s.stdPeriod, s.PreAPeriod, s.PreBPeriod, s.PreCPeriod,
                                             s.showCoverFill);
            }
            Block b("CSCD_Boll");
            if (s.showStd)
                b.add(titled("CSCD_BollStd", s.stdPeriod), r.stdPoints, n, false, d);
            // Each band flag controls a pair of columns, upper and lower, so the two are exported
            // together or not at all. The bracket shows the band's own setting, not stdPeriod.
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
        if ((stdType & 16) && parabolicSettings) {
            const ChartSettingsParabolic &s = *parabolicSettings;
            const PARABOLICData r = ChartCalc::calcPARABOLIC(series, s.initPeriod, s.maxPeriod, s.accelerationPeriod);
            Block b("CSCD_Para");
            // These two titles are the bare labels, with no setting in brackets.
            if (s.showBuy)
                b.add(key("CSCD_ParaBuy"), r.buyPoints, n, false, d);
            if (s.showSell)
                b.add(key("CSCD_ParaSell"), r.sellPoints, n, false, d);
            b.finishInto(out);
        }
        if ((stdType & 32) && envelopSettings) {
            const ChartSettingsEnvelop &s = *envelopSettings;
            // The period is handed over as a double, while the title below prints it as a whole
            // number.
            const ENVELOPData r = ChartCalc::calcENVELOP(series, 0, S, double(s.stdPeriod), s.PreAPeriod, s.PreBPeriod);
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
        if ((stdType & 64) && gmmaSettings) {
            const ChartSettingsGMMA &g = *gmmaSettings;
            // The numbered settings fields are gathered into arrays so that loops can handle them.
            // Entry i of a flag array and of its period array must describe the same line, and i +
            // 1 is the number in its title key.
            const bool shortShown[6] = {g.showShort1, g.showShort2, g.showShort3,
                                        g.showShort4, g.showShort5, g.showShort6};
            const int shortPeriod[6] = {g.short1Period, g.short2Period, g.short3Period,
                                        g.short4Period, g.short5Period, g.short6Period};
            const bool longShown[6] = {g.showLong1, g.showLong2, g.showLong3, g.showLong4, g.showLong5, g.showLong6};
            const int longPeriod[6] = {g.long1Period, g.long2Period, g.long3Period,
                                       g.long4Period, g.long5Period, g.long6Period};
            Block b("CSCD_GMMA");
            // For i = 0 the key is CSCD_GMMAShort1. It is put together at run time as a QString,
            // so the title is formatted here instead of through titled, which takes a literal.
            // Hidden lines are not calculated.
            for (int i = 0; i < 6; ++i)
                if (shortShown[i])
                    b.add(platform::format(QStringLiteral("%@[%d]"),
                                           localizedString(QStringLiteral("CSCD_GMMAShort%1").arg(i + 1)),
                                           shortPeriod[i]),
                          ChartCalc::calcGMMA(series, shortPeriod[i], 0, S), n, true, d);
            // The long group comes after the whole short group, so the columns run from Short1 to
            // Short6 and then from Long1 to Long6, less the hidden ones.
            for (int i = 0; i < 6; ++i)
                if (longShown[i])
                    b.add(platform::format(QStringLiteral("%@[%d]"),
                                           localizedString(QStringLiteral("CSCD_GMMALong%1").arg(i + 1)),
                                           longPeriod[i]),
                          ChartCalc::calcGMMA(series, longPeriod[i], 0, S), n, true, d);
            b.finishInto(out);
        }
        if ((stdType & 128) && spanSettings) {
            const ChartSettingsSpan &s = *spanSettings;
            const SpanModelData r = ChartCalc::calcSpanModel(series, s.spanAPeriod, s.spanBPeriod, s.spanChikouPeriod);
            Block b("CSCD_Span");
            if (s.showSpanA)
                b.add(titled("CSCD_SpanA", s.spanAPeriod), r.arrSpanALine, n, false, d);
            if (s.showSpanB)
                b.add(titled("CSCD_SpanB", s.spanBPeriod), r.arrSpanBLine, n, false, d);
            if (s.showSpanChikouLine)
                b.add(titled("CSCD_SpanChikouLine", s.spanChikouPeriod), r.arrIchikouLine, n, false, d);
            b.finishInto(out);
        }
        if ((stdType & 256) && sbollSettings) {
            const ChartSettingsSBoll &s = *sbollSettings;
            const SuperBollingerData r =
                ChartCalc::calcSuperBollingerData(series, s.sbollTPPeriod, s.sbollChikouLinePeriod);
            // bollingerLines may be missing. An empty record then stands in for it, and the
            // columns that are shown still appear, filled with kChartNoValue by Block::add.
            const BollingerData lines = r.bollingerLines ? *r.bollingerLines : BollingerData();
            // The bracket of a band title holds the band's fixed number, not a period from the
            // settings: both the plus 2 and the minus 2 line end with [2].
            const auto band = [](const char *k, int number) {
                return platform::format(QStringLiteral("%@[%d]"), key(k), number);
            };
            Block b("CSCD_SBoll");
            if (s.showSBollTP)
                b.add(titled("CSCD_SBollTP", s.sbollTPPeriod), lines.stdPoints, n, false, d);
            // The bands reuse the fields of the Bollinger record: A, B and C stand for bands 1, 2
            // and 3, with the first array of each pair on the plus side and the second on the
            // minus side.
            if (s.showSBollPlus1)
                b.add(band("CSCD_SBollPlus1", 1), lines.preA1Points, n, false, d);
            if (s.showSBollMinus1)
                b.add(band("CSCD_SBollMinus1", 1), lines.preA2Points, n, false, d);
            if (s.showSBollPlus2)
                b.add(band("CSCD_SBollPlus2", 2), lines.preB1Points, n, false, d);
            if (s.showSBollMinus2)
                b.add(band("CSCD_SBollMinus2", 2), lines.preB2Points, n, false, d);
            if (s.showSBollPlus3)
                b.add(band("CSCD_SBollPlus3", 3), lines.preC1Points, n, false, d);
            if (s.showSBollMinus3)
                b.add(band("CSCD_SBollMinus3", 3), lines.preC2Points, n, false, d);
            if (s.showSBollChikouLine)
                b.add(titled("CSCD_SBollChikouLine", s.sbollChikouLinePeriod), r.arrIchikouLine, n, false, d);
            b.finishInto(out);
        }
        if ((stdType & 512) && hlSettings) {
            const ChartSettingsHL &s = *hlSettings;
            // Tested before the calculation, so that nothing is computed when all three lines are
            // hidden.
            if (s.showHBand || s.showLBand || s.showIntermedia) {
                const HLData r = ChartCalc::calcHL(series, s.periodHBand, s.periodLBand);
                Block b("CSCD_HL");
                if (s.showHBand)
                    b.add(platform::format(QStringLiteral("%@[%ld]"), key("CSCD_HLShowHBand"), long(s.periodHBand)),
                          r.arrHBand, n, true, d);
                if (s.showLBand)
                    b.add(platform::format(QStringLiteral("%@[%ld]"), key("CSCD_HLShowLBand"), long(s.periodLBand)),
                          r.arrLBand, n, true, d);
                if (s.showIntermedia)
                    b.add(key("CSCD_HLShowIntermedia"), r.arrIntermedia, n, true, d);
                b.finishInto(out);
            }
        }
        // The price pane ends here and never looks at techType.
        return out;
    }

    // Unlike stdType this is a single choice, not a set of bits: 129 is an indicator of its own
    // and not 128 and 1 together. At most one block results, and none when the settings of the
    // chosen indicator are null.
    switch (techType) {
    case 1:
        if (stoSettings) {
            const ChartSettingsStochastic &s = *stoSettings;
            const StochasticData r = ChartCalc::calcStochastic(series, s.kPeriod, s.dPeriod, s.sdPeriod);
            Block b("CSCD_STO");
            if (s.showK)
                b.add(titled("%K", s.kPeriod), r.kPoints, n, false, d);
            if (s.showD)
                b.add(titled("%D", s.dPeriod), r.dPoints, n, false, d);
            if (s.showSD)
                b.add(titled("Slow%D", s.sdPeriod), r.sdPoints, n, false, d);
            b.finishInto(out);
        }
        break;
    case 2:
        if (rsiSettings) {
            Block b("CSCD_RSI");
            // threeLines supplies the moving-average title keys here too; only the block name
            // tells that the columns belong to this indicator.
            threeLines(b, *rsiSettings, n, false, d, [&](int p) { return ChartCalc::calcRSI(series, p); });
            b.finishInto(out);
        }
        break;
    case 4:
        if (rateDeviationSettings) {
            Block b("CSCD_Rate");
            threeLines(b, *rateDeviationSettings, n, false, d,
                       [&](int p) { return ChartCalc::calcROD(series, 0, S, p); });
            b.finishInto(out);
        }
        break;
    case 8:
        if (pciSettings) {
            const ChartSettingPsychological &s = *pciSettings;
            const PCIData r = ChartCalc::calcPCI(series, s.PCI, s.percentPCI, s.slowPCI);
            Block b("CSCD_Psy");
            if (s.showPCI)
                b.add(titled("PCI", s.PCI), r.pciPoints, n, false, d);
            if (s.showPercentPCI)
                b.add(titled("%PCI", s.percentPCI), r.pciPercentPoints, n, false, d);
            if (s.showSlowPCI)
                b.add(titled("Slow%PCI", s.slowPCI), r.pciSlowPercentPoints, n, false, d);
            b.finishInto(out);
        }
        break;
    case 16:
        if (dmiSettings) {
            const ChartSettingsDMI &s = *dmiSettings;
            const DMIData r = ChartCalc::calcDMI(series, s.tr, s.pdi, s.mdi, s.adx, s.adxr);
            Block b("CSCD_DMI");
            if (s.showPDI)
                b.add(titled("+DI", s.pdi), r.pdiPoints, n, false, d);
            if (s.showMDI)
                b.add(titled("-DI", s.mdi), r.mdiPoints, n, false, d);
            if (s.showADX)
                b.add(titled("ADX", s.adx), r.adxPoints, n, false, d);
            if (s.showADXR)
                b.add(titled("ADXR", s.adxr), r.adxrPoints, n, false, d);
            b.finishInto(out);
        }
        break;
    case 32:
        if (rciSettings) {
            Block b("CSCD_RCI");
            threeLines(b, *rciSettings, n, false, d, [&](int p) { return ChartCalc::calcRCI(series, p); });
            b.finishInto(out);
        }
        break;
    case 64:
        if (rocSettings) {
            Block b("CSCD_ROC");
            threeLines(b, *rocSettings, n, false, d, [&](int p) { return ChartCalc::calcROC(series, 0, S, p); });
            b.finishInto(out);
        }
        break;
    case 128:
        if (macdSettings) {
            const ChartSettingsMACD &s = *macdSettings;
            // The signal period is the middle argument, between the short and the long one.
            const MACDData r = ChartCalc::calcMACD(series, s.shortEMA, s.signal, s.longEMA);
            Block b("CSCD_MACD");
            // Both periods go into the title, so 12 and 26 end it with [12-26].
            if (s.showMACD)
                b.add(platform::format(QStringLiteral("%@[%d-%d]"), key("CSCD_MACD"), s.shortEMA, s.longEMA),
                      r.mMacdVal, n, false, d);
            if (s.showSignal)
                b.add(titled("Chart_Macd_Signal", s.signal), r.mSignalVal, n, false, d);
            if (s.showBar)
                b.add(key("CSCD_Bar"), r.mSeperationVal, n, false, d);
            b.finishInto(out);
        }
        break;
    case 129:
        if (rviSettings) {
            const ChartSettingsRVI &s = *rviSettings;
            const RVIData r = ChartCalc::calcRVI(series, s.offset);
            Block b("CSCD_RVI");
            if (s.showRVI)
                b.add(titled("CSCD_RVI", s.offset), r.rviPoints, n, false, d);
            if (s.showSignal)
                b.add(titled("CSCD_RVISignal", s.offset), r.signalPoints, n, false, d);
            b.finishInto(out);
        }
        break;
    case 512:
        if (willamSettings) {
            Block b("CSCD_Willam");
            // Each value x is turned into 100 - x before export, so 30 becomes 70. Entries without
            // a value are left out of this, as the subtraction would turn the marker into an
            // ordinary-looking number.
            threeLines(b, *willamSettings, n, false, d, [&](int p) {
                ChartValues v = ChartCalc::calcWillam(series, p, 0, S);
                for (double &x : v)
                    if (hasChartValue(x))
                        x = 100 - x;
                return v;
            });
            b.finishInto(out);
        }
        break;
    case 1024:
        // With a single line there is a single flag, so it is tested together with the settings
        // and a hidden line costs no calculation.
        if (uosiSettings && uosiSettings->showUOSI) {
            const ChartSettingUOSI &s = *uosiSettings;
            Block b("CSCD_UOSI");
            b.add(platform::format(QStringLiteral("%@[%d-%d-%d]"), key("U-OSI"), s.uosiValue1, s.uosiValue2,
                                   s.uosiValue3),
                  ChartCalc::calcUosi(series, s.uosiValue1, s.uosiValue2, s.uosiValue3), n, false, d);
            b.finishInto(out);
        }
        break;
    // Any other techType gives an empty list, not an error.
    default:
        break;
    }
    return out;
}
