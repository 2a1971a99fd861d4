// Which overlay indicator of the price pane lies under a point.
#include "chart/pane/ChartView.h"

int ChartView::detectTechLineContainsPoint(const QPointF &p) const
{
    platform::Locker lock(*d->synchronizedCandleArr);
    const ChartViewData &v = *d;
    if (v.chartView != ChartViewData::PricePane)
        return 0;
    const int s = v.startDis, c = v.countDis;
    const auto line = [&](const ChartValues &values) { return isPolylineRangeContainsPoint(values, s, c, p); };
    const auto pair = [&](const ChartValues &upper, const ChartValues &lower, bool fill) {
        return isEnvelopPreLineContainsPoint(upper, lower, s, c, fill, p);
    };
    const auto band = [&](const ChartValues &a, const ChartValues &b, bool fill, bool show1, bool show2) {
        return isAreaContainsPoint(a, b, s, c, fill, show1, show2, p);
    };
    const auto three = [&](const auto &r, const ChartValues &a, const ChartValues &b, const ChartValues &cc) {
        return (r.showShort && line(a)) || (r.showMedium && line(b)) || (r.showLong && line(cc));
    };
    for (int bit : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512}) {
        if (!(v.stdType & bit))
            continue;
        bool hit = false;
        switch (bit) {
        case 1:
            hit = v.smaSettings && three(*v.smaSettings, v.smaShortData, v.smaMediumData, v.smaLongData);
            break;
        case 2:
            hit = v.emaSettings && three(*v.emaSettings, v.emaShortData, v.emaMediumData, v.emaLongData);
            break;
        case 4:
            if (v.ichiSettings && v.ichiData) {
                const auto &r = *v.ichiSettings;
                const auto &i = *v.ichiData;
                hit = (r.showStdLine && line(i.arrStandardLine)) || (r.showTurnLine && line(i.arrTurningLine))
                    || band(i.arr1stPrecedingSpan, i.arr2ndPrecedingSpan, r.showFill, r.showPre1Line, r.showPre2Line)
                    || (r.showDelayLine && line(i.arrDelayLine));
            }
            break;
        case 8:
            if (v.bollSettings && v.bollData) {
                const auto &r = *v.bollSettings;
                const auto &b = *v.bollData;
                hit = (r.showPreA && pair(b.preA1Points, b.preA2Points, r.showPreAFill))
                    || (r.showPreB && pair(b.preB1Points, b.preB2Points, r.showPreBFill))
                    || (r.showPreC && pair(b.preC1Points, b.preC2Points, r.showPreCFill))
                    || (r.showStd && line(b.stdPoints));
            }
            break;
        case 16:
            if (v.parabolicSettings && v.parabolicData)
                hit = (v.parabolicSettings->showBuy && line(v.parabolicData->buyPoints))
                    || (v.parabolicSettings->showSell && line(v.parabolicData->sellPoints));
            break;
        case 32:
            if (v.envelopSettings && v.envelopData) {
                const auto &r = *v.envelopSettings;
                const auto &e = *v.envelopData;
                hit = (r.showStd && line(e.stdPoints))
                    || (r.showPreA && pair(e.preAUpPoints, e.preADownPoints, r.showPreAFill))
                    || (r.showPreB && pair(e.preBUpPoints, e.preBDownPoints, r.showPreBFill));
            }
            break;
        case 64:
            if (v.gmmaSettings) {
                const auto &g = *v.gmmaSettings;
                const bool shortShown[6] = {g.showShort1, g.showShort2, g.showShort3,
                                            g.showShort4, g.showShort5, g.showShort6};
                const bool longShown[6] = {g.showLong1, g.showLong2, g.showLong3,
                                           g.showLong4, g.showLong5, g.showLong6};
                for (int n = 0; n < 6 && !hit; ++n)
                    hit = shortShown[n] && line(v.gmmaShortData[n]);
                for (int n = 0; n < 6 && !hit; ++n)
                    hit = longShown[n] && line(v.gmmaLongData[n]);
            }
            break;
        case 128:
            if (v.spanSettings && v.spanData) {
                const auto &r = *v.spanSettings;
                hit =
                    band(v.spanData->arrSpanALine, v.spanData->arrSpanBLine, r.showSpanCloud, r.showSpanA, r.showSpanB)
                    || (r.showSpanChikouLine && line(v.spanData->arrIchikouLine));
            }
            break;
        case 256:
            if (v.sbollSettings && v.sbollData && v.sbollData->bollingerLines) {
                const auto &r = *v.sbollSettings;
                const auto &l = *v.sbollData->bollingerLines;
                hit = band(l.preC1Points, l.preB1Points, r.showSBollFillPlus3, r.showSBollPlus3, false)
                    || band(l.preB1Points, l.preA1Points, r.showSBollFillPlus2, r.showSBollPlus2, false)
                    || band(l.preA1Points, l.stdPoints, r.showSBollFillPlus1, r.showSBollPlus1, false)
                    || band(l.stdPoints, l.preA2Points, r.showSBollFillMinus1, r.showSBollTP, false)
                    || band(l.preA2Points, l.preB2Points, r.showSBollFillMinus2, r.showSBollMinus1, false)
                    || band(l.preB2Points, l.preC2Points, r.showSBollFillMinus3, r.showSBollMinus2, r.showSBollMinus3)
                    || (r.showSBollChikouLine && line(v.sbollData->arrIchikouLine));
            }
            break;
        case 512:
            if (v.hlSettings && v.hlData)
                hit = (v.hlSettings->showHBand && line(v.hlData->arrHBand))
                    || (v.hlSettings->showLBand && line(v.hlData->arrLBand))
                    || (v.hlSettings->showIntermedia && line(v.hlData->arrIntermedia));
            break;
        default:
            break;
        }
        if (hit)
            return bit;
    }
    return 0;
}
