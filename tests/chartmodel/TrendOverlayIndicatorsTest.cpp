// Ichimoku, span model, HL band, parabolic SAR and Heikin-Ashi bars, against
// values worked by hand on short series.
#include "ChartCalcTestSupport.h"

namespace {

using namespace charttest;

// Four bars (open, high, low, close), oldest first, behind two empty slots:
// index 2 is the newest bar, 5 the oldest.
ChartSlots fourBars()
{
    return barsOf({{9, 10, 8, 9}, {9, 12, 9, 11}, {11, 13, 10, 12}, {12, 15, 11, 14}}, 2);
}

// Bars of rising prices: slot i has the close 1000 - i.
ChartSlots risingBars(int bars, int emptyFront)
{
    ChartSlots s(emptyFront);
    for (int i = 0; i < bars; ++i) {
        const double c = 1000 - i;
        s.append(CandleData(c - 1, c + 1, c, c, 0));
    }
    return s;
}

std::pair<int, int> valuedRange(const ChartValues &line)
{
    int first = -1, last = -1;
    for (size_t i = 0; i < line.size(); ++i) {
        if (!std::isnan(line[i])) {
            if (first < 0)
                first = int(i);
            last = int(i);
        }
    }
    return {first, last};
}

TEST(Ichimoku, LinesAndShiftedSpansOnAShortSeries)
{
    // Standard 2, turning 1, shift 2 (spans one slot newer), span-2 window 3, lag 2.
    const IchimokuData d = ChartCalc::calcIchimoku(fourBars(), 2, 1, 2, 3, 2);
    expectLine(d.arrStandardLine, 6, {{2, 12.5}, {3, 11}, {4, 10}}, "standard");
    expectLine(d.arrTurningLine, 6, {{2, 13}, {3, 11.5}, {4, 10.5}, {5, 9}}, "turning");
    expectLine(d.arrDelayLine, 6, {{3, 14}, {4, 12}, {5, 11}}, "lagging");
    expectLine(d.arr1stPrecedingSpan, 6, {{1, 12.75}, {2, 11.25}, {3, 10.25}}, "span 1");
    expectLine(d.arr2ndPrecedingSpan, 6, {{1, 12}, {2, 10.5}}, "span 2");

    // The windowed form over the whole series: the same values, in arrays of
    // count + shift entries; its lagging line tests only the lag.
    const IchimokuData w = ChartCalc::calcIchimoku(fourBars(), 0, 6, 2, 1, 2, 3, 2);
    expectLine(w.arrStandardLine, 7, {{2, 12.5}, {3, 11}, {4, 10}}, "windowed standard");
    expectLine(w.arrDelayLine, 7, {{3, 14}, {4, 12}, {5, 11}}, "windowed lagging");
    expectLine(w.arr1stPrecedingSpan, 7, {{1, 12.75}, {2, 11.25}, {3, 10.25}}, "windowed span 1");
    expectLine(w.arr2ndPrecedingSpan, 7, {{1, 12}, {2, 10.5}}, "windowed span 2");
}

TEST(Ichimoku, ShiftOfTheDefaultParameters)
{
    struct Case
    {
        int bars;
        std::pair<int, int> span1, span2;
    };
    const Case cases[] = {
        // 26 future slots, 200 bars: shift 25; span 1 computed at 26 lands at 1.
        {200, {1, 175}, {1, 149}},
        // 40 bars: shift 40 - 26 + 1 = 15, span 2 never has its 52 bars.
        {40, {11, 25}, {-1, -1}},
    };
    for (const Case &c : cases) {
        const ChartSlots s = risingBars(c.bars, 26);
        const IchimokuData d = ChartCalc::calcIchimoku(s, 26, 9, 26, 52, 26);
        EXPECT_EQ(valuedRange(d.arr1stPrecedingSpan), c.span1) << c.bars;
        EXPECT_EQ(valuedRange(d.arr2ndPrecedingSpan), c.span2) << c.bars;
        // The lagging line: the close 25 slots newer, from index 51 on.
        EXPECT_EQ(valuedRange(d.arrDelayLine).first, 51) << c.bars;
        for (int i = 51; i < s.size(); ++i)
            EXPECT_EQ(d.arrDelayLine[size_t(i)], s[i - 25] ? s[i - 25]->close : kChartNoValue);
    }
}

TEST(Ichimoku, ShortWindowNeverWritesOutsideItsArrays)
{
    // count < max(S, T) + shift: the shift turns negative and the arrays are
    // shorter than the window.
    const IchimokuData w = ChartCalc::calcIchimoku(fourBars(), 0, 6, 5, 3, 4, 3, 2);
    EXPECT_EQ(w.arrStandardLine.size(), size_t(6 - 4));
    EXPECT_EQ(w.arr1stPrecedingSpan.size(), size_t(6 - 4));
    EXPECT_EQ(ChartCalc::calcIchimoku(fourBars(), 0, 2, 26, 9, 26, 52, 26).arrTurningLine.size(), size_t(0));
}

TEST(SpanModel, SpansStayAtTheSlotTheyAreComputedFor)
{
    // Turning 1, span B 3, standard 2 (also the lag).
    const SpanModelData d = ChartCalc::calcSpanModel(fourBars(), 1, 3, 2);
    expectLine(d.arrKijunLine, 6, {{2, 12.5}, {3, 11}, {4, 10}}, "standard");
    expectLine(d.arrTenkanLine, 6, {{2, 13}, {3, 11.5}, {4, 10.5}, {5, 9}}, "turning");
    expectLine(d.arrIchikouLine, 6, {{3, 14}, {4, 12}, {5, 11}}, "lagging");
    expectLine(d.arrSpanALine, 6, {{2, 12.75}, {3, 11.25}, {4, 10.25}}, "span A");
    expectLine(d.arrSpanBLine, 6, {{2, 12}, {3, 10.5}}, "span B");
}

TEST(HLBand, ExtremesOfTheBarsBeforeEachBar)
{
    // Highs 6, 7, 5, 4 and lows 1, 2, 3, 0.5, oldest first.
    const ChartSlots s = barsOf({{3, 6, 1, 3}, {3, 7, 2, 3}, {4, 5, 3, 4}, {1, 4, 0.5, 1}});
    struct Case
    {
        qint64 h, l;
        Expected upper, lower, middle;
    };
    const Case cases[] = {
        // The newest bar's own high (4) does not count; the third-oldest slot
        // has no three bars before it.
        {3, 3, {{0, 7}}, {{0, 1}}, {{0, 4}}},
        {1, 2, {{0, 5}, {1, 7}, {2, 6}}, {{0, 2}, {1, 1}}, {{0, 3.5}, {1, 4}}},
        {0, 1, {}, {{0, 3}, {1, 2}, {2, 1}}, {}},
        {qint64(1) << 40, 1, {}, {{0, 3}, {1, 2}, {2, 1}}, {}},
    };
    for (const Case &c : cases) {
        const HLData d = ChartCalc::calcHL(s, c.h, c.l);
        expectLine(d.arrHBand, 4, c.upper, "upper");
        expectLine(d.arrLBand, 4, c.lower, "lower");
        expectLine(d.arrIntermedia, 4, c.middle, "middle");
    }
    // An empty slot has no band, nor does a window reaching an empty slot.
    ChartSlots gap = s;
    gap.insert(0, std::nullopt);
    expectLine(ChartCalc::calcHL(gap, 1, 1).arrHBand, 5, {{1, 5}, {2, 7}, {3, 6}});
}

TEST(ParabolicSar, SeedFromTheFourOldestBarsThenStopAndReverse)
{
    const Bar rising[] = {
        {10, 11, 9, 10}, {10, 12, 10, 11.5}, {11.5, 13, 11, 12.5}, {12.5, 14, 12, 13.5}, {13.5, 15, 13, 14.5}};
    auto six = [&](Bar newest) { return barsOf({rising[0], rising[1], rising[2], rising[3], rising[4], newest}, 1); };
    // Up from the seed (close 13.5 above the mean 11.875): EP 14, SAR 9, AF 0.02.
    // Slot 2: 9 + 5 x 0.02 = 9.1; EP 15, AF 0.04. Slot 1: 9.1 + 5.9 x 0.04 = 9.336.
    {
        const PARABOLICData d = ChartCalc::calcPARABOLIC(six({14.5, 16, 14, 15.5}), 0.02, 0.2, 0.02);
        expectLine(d.buyPoints, 7, {{2, 9.1}, {1, 9.336}}, "buy");
        expectLine(d.sellPoints, 7, {}, "sell");
    }
    // The newest bar falls through 9.336: the stop that was hit, and the new
    // SAR at the highest high (15) of the rising trend.
    {
        const PARABOLICData d = ChartCalc::calcPARABOLIC(six({14.5, 14.6, 9, 9.2}), 0.02, 0.2, 0.02);
        expectLine(d.buyPoints, 7, {{2, 9.1}, {1, 9.336}}, "buy");
        expectLine(d.sellPoints, 7, {{1, 15}}, "sell");
    }
    // Five bars are not enough.
    const PARABOLICData five =
        ChartCalc::calcPARABOLIC(barsOf({rising[0], rising[1], rising[2], rising[3], rising[4]}), 0.02, 0.2, 0.02);
    EXPECT_TRUE(allNoValue(five.buyPoints) && allNoValue(five.sellPoints));
}

TEST(HeikinAshi, AveragedBarsCutToTheDigits)
{
    EXPECT_DOUBLE_EQ(truncateToDigits(1.2349999, 3), 1.234);
    EXPECT_DOUBLE_EQ(truncateToDigits(1.2349999999, 3), 1.235);

    ChartSlots s = barsOf({{1, 4, 0, 3}, {3, 6, 2, 5}, {5, 9, 4, 6}}, 1);
    s[1]->highTurningPoint = true;
    s[1]->date = 300;
    s[2]->sDate = QStringLiteral("10:00");
    const auto ha = ChartCalc::calcHeiken(s, 2);
    ASSERT_TRUE(ha);
    ASSERT_EQ(ha->size(), 4);
    EXPECT_FALSE((*ha)[0]); // the empty future slot
    EXPECT_FALSE((*ha)[3]); // the oldest bar has no Heikin-Ashi bar
    // Slot 2: open = mean of the oldest bar (2), close = its own mean (4).
    const CandleData &b2 = *(*ha)[2];
    EXPECT_EQ(b2.open, 2);
    EXPECT_EQ(b2.close, 4);
    EXPECT_EQ(b2.high, 6);
    EXPECT_EQ(b2.low, 2);
    EXPECT_EQ(b2.sDate, QStringLiteral("10:00"));
    // Slot 1: open = (2 + 4) / 2, close = its mean 6; its own high and low and marks.
    const CandleData &b1 = *(*ha)[1];
    EXPECT_EQ(b1.open, 3);
    EXPECT_EQ(b1.close, 6);
    EXPECT_EQ(b1.high, 9);
    EXPECT_EQ(b1.low, 4);
    EXPECT_TRUE(b1.highTurningPoint);
    EXPECT_EQ(b1.date, 300);

    // An empty slot at 2 leaves it and every newer slot empty.
    const auto future = ChartCalc::calcHeiken(closesOf({1, 2, 3}, 3), 2);
    ASSERT_TRUE(future);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE((*future)[i]);
    EXPECT_TRUE((*future)[4]);
    EXPECT_FALSE(ChartCalc::calcHeiken(closesOf({1}), 2));
    EXPECT_FALSE(ChartCalc::calcHeiken(ChartSlots{CandleData(), std::nullopt}, 2));
}

} // namespace
