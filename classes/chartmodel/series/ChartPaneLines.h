#pragma once
// What the recalc of one chart pane computes from its bars: the columns of
// the bars, the close line and Heikin-Ashi bars of the price pane and every
// indicator's series (one value per slot; empty or none: not computed).
// Part of ChartViewData and guarded by its lock like the rest of it; only
// the recalc and the indicator rows it runs write here.
#include <optional>
#include "chartmodel/calc/ChartCalc.h"

struct ChartPaneLines
{
    // The closes, highs and lows of the bars as the last recalc that
    // computed the series made them (the walks of the moving averages and
    // the Bollinger bands read these).
    ChartBarColumns barColumns;
    ChartValues priLine;
    std::optional<ChartSlots> heikenData;

    ChartValues smaShortData, smaMediumData, smaLongData;
    ChartValues emaShortData, emaMediumData, emaLongData;
    ChartValues gmmaShortData[6], gmmaLongData[6];
    ChartValues rsiShortData, rsiMediumData, rsiLongData;
    ChartValues rciDataShort, rciDataMedium, rciDataLong;
    ChartValues rocDataShort, rocDataMedium, rocDataLong;
    ChartValues rodDataShort, rodDataMedium, rodDataLong;
    ChartValues willamShortData, willamMediumData, willamLongData;
    ChartValues uosiData;
    std::optional<IchimokuData> ichiData;
    std::optional<BollingerData> bollData;
    std::optional<StochasticData> stoData;
    std::optional<PARABOLICData> parabolicData;
    std::optional<ENVELOPData> envelopData;
    std::optional<SpanModelData> spanData;
    std::optional<SuperBollingerData> sbollData;
    std::optional<HLData> hlData;
    std::optional<DMIData> dmiData;
    std::optional<PCIData> pciData;
    std::optional<MACDData> macdData;
    std::optional<RVIData> rviData;
};
