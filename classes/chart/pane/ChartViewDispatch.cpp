// Which series a pane draws, in which order, with which operation and which
// colours, line types and switches of its settings records: the grids first,
// then, clipped to the plotting rectangle, the bars and every indicator that
// is switched on.
#include <QPainter>
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/pane/ChartViewColors.h"

using chartcolors::colorOf;
using chartcolors::withAlpha;

void ChartView::drawGridWithContext(ChartContext &context)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (v.hChart <= 0)
        return;
    if (v.generalSettings && v.generalSettings->showVerMiniScale)
        drawVerMiniScaleWithContext(context);
    drawHorizontalLineWithContext(context);
    drawDateLineWithContext(context);
}

void ChartView::drawChartWithContext(ChartContext &context, bool withGrid)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (v.hChart <= 0)
        return;
    if (withGrid)
        drawGridWithContext(context);
    QPainter &painter = context.painter();
    painter.save();
    painter.setClipRect(context.toDevice(QRectF(v.xChart, v.yChart, v.wChart, v.hChart)), Qt::IntersectClip);
    ChartContextStateSaver saver(context);
    if (v.chartView == ChartViewData::PricePane)
        drawPriceIndicators(context);
    else
        drawTechnicalIndicators(context);
    painter.restore();
}

void ChartView::drawTechnicalIndicators(ChartContext &context)
{
    ChartViewData &v = *d;
    const int s = v.startDis, c = v.countDis;
    const auto line = [&](const ChartValues &values, const OptionalColor &color, int type) {
        drawPolylineRangeWithContext(context, values, colorOf(color), type, s, c);
    };
    const auto three = [&](const auto &r, const ChartValues &a, const ChartValues &b, const ChartValues &cc) {
        if (r.showShort)
            line(a, r.shortColor, r.shortLineType);
        if (r.showMedium)
            line(b, r.mediumColor, r.mediumLineType);
        if (r.showLong)
            line(cc, r.longColor, r.longLineType);
    };
    switch (v.techType) {
    case 1:
        if (v.stoSettings && v.stoData) {
            const auto &r = *v.stoSettings;
            if (r.showK)
                line(v.stoData->kPoints, r.kColor, r.kLineType);
            if (r.showD)
                line(v.stoData->dPoints, r.dColor, r.dLineType);
            if (r.showSD)
                line(v.stoData->sdPoints, r.sdColor, r.sdLineType);
        }
        break;
    case 2:
        if (v.rsiSettings)
            three(*v.rsiSettings, v.rsiShortData, v.rsiMediumData, v.rsiLongData);
        break;
    case 4:
        if (v.rateDeviationSettings)
            three(*v.rateDeviationSettings, v.rodDataShort, v.rodDataMedium, v.rodDataLong);
        break;
    case 8:
        if (v.pciSettings && v.pciData) {
            const auto &r = *v.pciSettings;
            if (r.showPCI)
                line(v.pciData->pciPoints, r.pciColor, r.pciLineType);
            if (r.showPercentPCI)
                line(v.pciData->pciPercentPoints, r.perPCIColor, r.perPCILineType);
            if (r.showSlowPCI)
                line(v.pciData->pciSlowPercentPoints, r.slowPCIColor, r.slowPCILineType);
        }
        break;
    case 16:
        if (v.dmiSettings && v.dmiData) {
            const auto &r = *v.dmiSettings;
            if (r.showPDI)
                line(v.dmiData->pdiPoints, r.pdiColor, r.pdiLineType);
            if (r.showMDI)
                line(v.dmiData->mdiPoints, r.mdiColor, r.mdiLineType);
            if (r.showADX)
                line(v.dmiData->adxPoints, r.adxColor, r.adxLineType);
            if (r.showADXR)
                line(v.dmiData->adxrPoints, r.adxrColor, r.adxrLineType);
        }
        break;
    case 32:
        if (v.rciSettings)
            three(*v.rciSettings, v.rciDataShort, v.rciDataMedium, v.rciDataLong);
        break;
    case 64:
        if (v.rocSettings)
            three(*v.rocSettings, v.rocDataShort, v.rocDataMedium, v.rocDataLong);
        break;
    case 128:
        if (v.macdSettings && v.macdData) {
            const auto &r = *v.macdSettings;
            if (r.showBar)
                drawMACDBarWithContext(context, v.macdData->mSeperationVal, colorOf(r.borderBarUpColor),
                                       withAlpha(r.fillBarUpColor, 0.3), colorOf(r.borderBarDownColor),
                                       withAlpha(r.fillBarDownColor, 0.3), s, c);
            if (r.showMACD)
                line(v.macdData->mMacdVal, r.macdColor, r.macdLineType);
            if (r.showSignal)
                line(v.macdData->mSignalVal, r.signalColor, r.signalLineType);
        }
        break;
    case 129:
        if (v.rviSettings && v.rviData) {
            const auto &r = *v.rviSettings;
            if (r.showRVI)
                line(v.rviData->rviPoints, r.rviColor, r.rviLineType);
            if (r.showSignal)
                line(v.rviData->signalPoints, r.signalColor, r.signalLineType);
        }
        break;
    case 512:
        if (v.willamSettings)
            three(*v.willamSettings, v.willamShortData, v.willamMediumData, v.willamLongData);
        break;
    case 1024:
        if (v.uosiSettings && v.uosiSettings->showUOSI)
            line(v.uosiData, v.uosiSettings->uosiColor, v.uosiSettings->uosiLineType);
        break;
    case 2048:
        if (v.heikenSettings && v.heikenData) {
            const auto &r = *v.heikenSettings;
            drawCandleWithContext(context, *v.heikenData, colorOf(r.candleUpBorderColor), colorOf(r.candleUpFillColor),
                                  colorOf(r.candleDownBorderColor), colorOf(r.candleDownFillColor),
                                  colorOf(r.candleNoChangeColor), r.showUpFill, r.showDownFill, s, c);
        }
        break;
    default:
        break;
    }
}

void ChartView::drawPriceIndicators(ChartContext &context)
{
    ChartViewData &v = *d;
    const int s = v.startDis, c = v.countDis;
    const auto line = [&](const ChartValues &values, const OptionalColor &color, int type) {
        drawPolylineRangeWithContext(context, values, colorOf(color), type, s, c);
    };
    const auto band = [&](const ChartValues &upper, const ChartValues &lower, const OptionalColor &color, bool fill,
                          int type) {
        drawEnvelopPreLineWithContext(context, upper, lower, colorOf(color), withAlpha(color, 0.3), fill, type, s, c);
    };
    const auto three = [&](const auto &r, const ChartValues &a, const ChartValues &b, const ChartValues &cc) {
        if (r.showShort)
            line(a, r.shortColor, r.shortLineType);
        if (r.showMedium)
            line(b, r.mediumColor, r.mediumLineType);
        if (r.showLong)
            line(cc, r.longColor, r.longLineType);
    };

    // Bollinger bands and the envelope under the bars.
    if ((v.stdType & 8) && v.bollSettings && v.bollData) {
        const auto &r = *v.bollSettings;
        const auto &b = *v.bollData;
        if (r.showPreA)
            band(b.preA1Points, b.preA2Points, r.PreAColor, r.showPreAFill, r.preALineType);
        if (r.showPreB)
            band(b.preB1Points, b.preB2Points, r.PreBColor, r.showPreBFill, r.PreBLineType);
        if (r.showPreC)
            band(b.preC1Points, b.preC2Points, r.PreCColor, r.showPreCFill, r.PreCLineType);
        if (r.showStd)
            line(b.stdPoints, r.stdColor, r.stdLineType);
    }
    if ((v.stdType & 32) && v.envelopSettings && v.envelopData) {
        const auto &r = *v.envelopSettings;
        const auto &e = *v.envelopData;
        if (r.showStd)
            line(e.stdPoints, r.stdColor, r.stdLineType);
        if (r.showPreA)
            band(e.preAUpPoints, e.preADownPoints, r.PreAColor, r.showPreAFill, r.preALineType);
        if (r.showPreB)
            band(e.preBUpPoints, e.preBDownPoints, r.PreBColor, r.showPreBFill, r.PreBLineType);
    }

    // The bars.
    if (v.primarySettings) {
        const auto &r = *v.primarySettings;
        switch (v.priType) {
        case 0:
            drawCandleWithContext(context, v.candleArr, colorOf(r.candleUpBorderColor), colorOf(r.candleUpFillColor),
                                  colorOf(r.candleDownBorderColor), colorOf(r.candleDownFillColor),
                                  colorOf(r.candleNoChangeColor), r.showUpFill, r.showDownFill, s, c);
            break;
        case 1:
            line(v.priLine, r.lineColor, r.lineType);
            break;
        case 2:
            drawBidAskLineWithContext(context, colorOf(r.lineBidColor), colorOf(r.lineAskColor),
                                      withAlpha(r.lineFillColor, 0.3), r.showLineFill, r.lineAskType, r.lineBidType, s,
                                      c);
            break;
        case 3:
            if (v.heikenData)
                drawCandleWithContext(context, *v.heikenData, colorOf(r.candleUpBorderColor),
                                      colorOf(r.candleUpFillColor), colorOf(r.candleDownBorderColor),
                                      colorOf(r.candleDownFillColor), colorOf(r.candleNoChangeColor), r.showUpFill,
                                      r.showDownFill, s, c);
            break;
        default:
            break;
        }
    }

    if ((v.stdType & 1) && v.smaSettings)
        three(*v.smaSettings, v.smaShortData, v.smaMediumData, v.smaLongData);
    if ((v.stdType & 2) && v.emaSettings)
        three(*v.emaSettings, v.emaShortData, v.emaMediumData, v.emaLongData);
    if ((v.stdType & 64) && v.gmmaSettings) {
        const auto &g = *v.gmmaSettings;
        const bool shortShown[6] = {g.showShort1, g.showShort2, g.showShort3, g.showShort4, g.showShort5, g.showShort6};
        const OptionalColor shortColor[6] = {g.short1Color, g.short2Color, g.short3Color,
                                             g.short4Color, g.short5Color, g.short6Color};
        const int shortType[6] = {g.short1LineType, g.short2LineType, g.short3LineType,
                                  g.short4LineType, g.short5LineType, g.short6LineType};
        const bool longShown[6] = {g.showLong1, g.showLong2, g.showLong3, g.showLong4, g.showLong5, g.showLong6};
        const OptionalColor longColor[6] = {g.long1Color, g.long2Color, g.long3Color,
                                            g.long4Color, g.long5Color, g.long6Color};
        const int longType[6] = {g.long1LineType, g.long2LineType, g.long3LineType,
                                 g.long4LineType, g.long5LineType, g.long6LineType};
        for (int i = 0; i < 6; ++i)
            if (shortShown[i])
                line(v.gmmaShortData[i], shortColor[i], shortType[i]);
        for (int i = 0; i < 6; ++i)
            if (longShown[i])
                line(v.gmmaLongData[i], longColor[i], longType[i]);
    }
    if ((v.stdType & 128) && v.spanSettings && v.spanData) {
        const auto &r = *v.spanSettings;
        drawAreaWithContext(context, v.spanData->arrSpanALine, v.spanData->arrSpanBLine, colorOf(r.spanAColor),
                            colorOf(r.spanBColor), withAlpha(r.spanCloud2Color, 0.3), withAlpha(r.spanCloud1Color, 0.3),
                            r.spanALineType, r.spanBLineType, r.showSpanCloud, r.showSpanA, r.showSpanB, s, c);
        if (r.showSpanChikouLine)
            line(v.spanData->arrIchikouLine, r.spanChikouColor, r.spanChikouLineType);
    }
    if ((v.stdType & 256) && v.sbollSettings && v.sbollData && v.sbollData->bollingerLines) {
        const auto &r = *v.sbollSettings;
        const auto &l = *v.sbollData->bollingerLines;
        const auto area = [&](const ChartValues &a, const ChartValues &b, const OptionalColor &c1,
                              const OptionalColor &c2, const OptionalColor &fill, int type1, int type2, bool showFill,
                              bool show1, bool show2) {
            drawAreaWithContext(context, a, b, colorOf(c1), colorOf(c2), withAlpha(fill, 0.3), withAlpha(fill, 0.3),
                                type1, type2, showFill, show1, show2, s, c);
        };
        area(l.preC1Points, l.preB1Points, r.sbollPlus3Color, r.sbollPlus2Color, r.sbollFillPlus3Color,
             r.sbollPlus3LineType, r.sbollPlus3LineType, r.showSBollFillPlus3, r.showSBollPlus3, false);
        area(l.preB1Points, l.preA1Points, r.sbollPlus2Color, r.sbollPlus1Color, r.sbollFillPlus2Color,
             r.sbollPlus2LineType, r.sbollPlus2LineType, r.showSBollFillPlus2, r.showSBollPlus2, false);
        area(l.preA1Points, l.stdPoints, r.sbollPlus1Color, r.sbollTPColor, r.sbollFillPlus1Color, r.sbollPlus1LineType,
             r.sbollPlus1LineType, r.showSBollFillPlus1, r.showSBollPlus1, false);
        area(l.stdPoints, l.preA2Points, r.sbollTPColor, r.sbollMinus1Color, r.sbollFillMinus1Color, r.sbollTPLineType,
             r.sbollTPLineType, r.showSBollFillMinus1, r.showSBollTP, false);
        area(l.preA2Points, l.preB2Points, r.sbollMinus1Color, r.sbollMinus2Color, r.sbollFillMinus2Color,
             r.sbollMinus1LineType, r.sbollMinus1LineType, r.showSBollFillMinus2, r.showSBollMinus1, false);
        area(l.preB2Points, l.preC2Points, r.sbollMinus2Color, r.sbollMinus3Color, r.sbollFillMinus3Color,
             r.sbollMinus2LineType, r.sbollMinus3LineType, r.showSBollFillMinus3, r.showSBollMinus2, r.showSBollMinus3);
        if (r.showSBollChikouLine)
            line(v.sbollData->arrIchikouLine, r.sbollChikouLineColor, r.sbollChikouLineType);
    }
    if ((v.stdType & 512) && v.hlSettings && v.hlData) {
        const auto &r = *v.hlSettings;
        if (r.showHBand)
            line(v.hlData->arrHBand, r.colorHBand, r.lineTypeHBand);
        if (r.showLBand)
            line(v.hlData->arrLBand, r.colorLBand, r.lineTypeLBand);
        if (r.showIntermedia)
            line(v.hlData->arrIntermedia, r.colorIntermedia, r.lineTypeIntermedia);
    }
    if ((v.stdType & 4) && v.ichiSettings && v.ichiData) {
        const auto &r = *v.ichiSettings;
        if (r.showStdLine)
            line(v.ichiData->arrStandardLine, r.stdColor, r.stdLineType);
        if (r.showTurnLine)
            line(v.ichiData->arrTurningLine, r.turnColor, r.turnLineType);
        drawAreaWithContext(context, v.ichiData->arr1stPrecedingSpan, v.ichiData->arr2ndPrecedingSpan,
                            colorOf(r.precedind1stLineColor), colorOf(r.precedind2stLineColor),
                            withAlpha(r.fillColor1, 0.3), withAlpha(r.fillColor2, 0.3), r.precedind1stLineType,
                            r.precedind2ndLineType, r.showFill, r.showPre1Line, r.showPre2Line, s, c);
        if (r.showDelayLine)
            line(v.ichiData->arrDelayLine, r.delayColor, r.delayLineType);
    }
    if ((v.stdType & 16) && v.parabolicSettings && v.parabolicData) {
        const auto &r = *v.parabolicSettings;
        if (r.showBuy)
            drawPolylineRangeIncludeBrokenWithContext(context, v.parabolicData->buyPoints, colorOf(r.buyColor),
                                                      r.buyLineType, s, c);
        if (r.showSell)
            drawPolylineRangeIncludeBrokenWithContext(context, v.parabolicData->sellPoints, colorOf(r.sellColor),
                                                      r.sellLineType, s, c);
    }
}
