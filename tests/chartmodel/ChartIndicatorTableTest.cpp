// The indicator table: one row per kind in kind order, each overlay's code
// its own stdType bit in bit order, each technical type found by its code,
// and the pages and outline rows of the settings window where the settings
// window and the pane's legend expect them.
#include <gtest/gtest.h>
#include <QSet>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/series/ChartIndicators.h"
#include "chartmodel/indicators/ChartSettingPsychological.h"
#include "chartmodel/indicators/ChartSettingsDMI.h"
#include "chartmodel/indicators/ChartSettingsSpan.h"
#include "chartmodel/indicators/ChartSettingsStochastic.h"
#include "chartmodel/series/CSVData.h"
#include "chartmodel/series/ChartViewData.h"
#include "chartmodel/IndicatorSeries.h"
#include "chartmodel/series/ChartIndicatorRows_p.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"

namespace {

TEST(ChartIndicatorTable, OneRowAKindFoundByItsCode)
{
    const auto table = chartIndicatorTable();
    ASSERT_EQ(table.size(), size_t(kChartIndicatorKindCount));
    int previousBit = 0;
    QSet<qint32> pages;
    for (size_t i = 0; i < table.size(); ++i) {
        const ChartIndicatorRow &row = table[i];
        EXPECT_EQ(int(row.kind), int(i));
        EXPECT_EQ(&chartIndicator(row.kind), &row);
        if (row.isOverlay()) {
            EXPECT_EQ(row.code, previousBit ? previousBit * 2 : 1) << row.titleKey;
            previousBit = row.code;
            EXPECT_EQ(chartOverlayOfBit(row.code), &row);
            EXPECT_EQ(chartTechnicalOfType(row.code) == &row, false);
        } else {
            EXPECT_EQ(chartTechnicalOfType(row.code), &row) << row.titleKey;
        }
        for (int slot = 1; slot <= (row.isOverlay() ? 1 : kChartTechnicalSlotCount); ++slot) {
            EXPECT_GT(row.pageCode(slot), 0);
            EXPECT_FALSE(pages.contains(row.pageCode(slot))) << row.titleKey << " slot " << slot;
            pages.insert(row.pageCode(slot));
        }
        // Every row answers every question.
        for (const void *f :
             {(const void *)row.record, (const void *)row.setRecord, (const void *)row.defaultRecord,
              (const void *)row.bringIntoRange, (const void *)row.putPaneRecord, (const void *)row.paneRecord,
              (const void *)row.setPaneRecord, (const void *)row.compute, (const void *)row.extendRange,
              (const void *)row.legend, (const void *)row.csv, (const void *)row.shapes})
            EXPECT_NE(f, nullptr) << row.titleKey;
    }
    EXPECT_EQ(chartOverlayOfBit(3), nullptr);
    EXPECT_EQ(chartTechnicalOfType(0), nullptr);
    EXPECT_EQ(chartTechnicalOfType(256), nullptr);
}

// Each row's title is in both strings tables, and the template dialogs'
// summary of a chart setting (ChartSettingsSummaries.cpp, which cannot
// read this table) names the kind by it: a row added without its texts or
// its summary entry fails here.
TEST(ChartIndicatorTable, TitlesInBothLanguagesAndInTheSummaries)
{
    const auto settings = ChartSettings::initDefautValueWithBlackBG();
    for (const ChartIndicatorRow &row : chartIndicatorTable()) {
        const QString key = QString::fromLatin1(row.titleKey);
        for (int language : {0, 1})
            EXPECT_NE(localizedStringForLanguage(key, language), key) << row.titleKey << " language " << language;
        if (row.isOverlay()) {
            settings->stdType = row.code;
            EXPECT_EQ(settings->getStdChartText(), localizedString(key)) << row.titleKey;
        } else {
            EXPECT_EQ(ChartSettings::getTechChartText(row.code), localizedString(key)) << row.titleKey;
        }
    }
}

// The outline rows the pane's legend opens: overlays 2 to 11 by bit, the
// technical indicators 14 to 25 and 14 more per slot after the first.
TEST(ChartIndicatorTable, OutlineRowsOfThePanesLegend)
{
    const struct
    {
        bool overlay;
        int code, slot, row;
    } cases[] = {
        {true, 1, 1, 2},     {true, 2, 1, 3},      {true, 4, 1, 4},        {true, 8, 1, 5},
        {true, 16, 1, 6},    {true, 32, 1, 7},     {true, 64, 1, 8},       {true, 128, 1, 9},
        {true, 256, 1, 10},  {true, 512, 1, 11},   {false, 1, 1, 14},      {false, 2, 1, 15},
        {false, 4, 1, 16},   {false, 8, 1, 17},    {false, 16, 1, 18},     {false, 32, 1, 19},
        {false, 64, 1, 20},  {false, 128, 1, 21},  {false, 512, 1, 22},    {false, 1024, 1, 23},
        {false, 129, 1, 24}, {false, 2048, 1, 25}, {false, 2, 3, 15 + 28}, {false, 2048, 8, 25 + 98},
    };
    for (const auto &c : cases) {
        const ChartIndicatorRow *row = c.overlay ? chartOverlayOfBit(c.code) : chartTechnicalOfType(c.code);
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(row->outlineRow(c.slot), c.row) << c.code << " slot " << c.slot;
    }
}

// A row's records are the chart settings' own objects of the slot.
TEST(ChartIndicatorTable, RecordsOfTheSlots)
{
    const auto settings = ChartSettings::initDefautValueWithBlackBG();
    const ChartIndicatorRow &rsi = chartIndicator(ChartIndicatorKind::RSI);
    EXPECT_EQ(rsi.record(*settings, 3), platform::ObjectPtr(settings->rsiSettings3()));
    const auto fresh = rsi.defaultRecord();
    rsi.setRecord(*settings, 3, fresh);
    EXPECT_EQ(settings->rsiSettings3(), fresh);
    EXPECT_NE(settings->rsiSettings4(), fresh);
    rsi.setRecord(*settings, 3, settings->smaSettings()); // another class: ignored
    EXPECT_EQ(settings->rsiSettings3(), fresh);
    const ChartIndicatorRow &sma = chartIndicator(ChartIndicatorKind::SMA);
    EXPECT_EQ(sma.record(*settings, 5), platform::ObjectPtr(settings->smaSettings()));
}

// A row's record reaches its own field of a pane and no other; a record of
// another class leaves it, none clears it.
TEST(ChartIndicatorTable, PaneRecordOfEachRowIsItsOwnField)
{
    for (const ChartIndicatorRow &row : chartIndicatorTable()) {
        ChartViewData pane(row.isOverlay() ? ChartViewData::PricePane : ChartViewData::TechnicalPane, nullptr);
        const auto fresh = row.defaultRecord();
        row.setPaneRecord(pane, fresh);
        EXPECT_EQ(row.paneRecord(pane), fresh) << row.titleKey;
        for (const ChartIndicatorRow &other : chartIndicatorTable())
            if (&other != &row) {
                EXPECT_EQ(other.paneRecord(pane), nullptr) << row.titleKey << " reached " << other.titleKey;
            }
        // (Several records derive from the moving averages' and the
        // Bollinger bands'; the Parabolic SAR's and the DMI's from none.)
        const ChartIndicatorRow &stranger = chartIndicator(
            row.kind == ChartIndicatorKind::Parabolic ? ChartIndicatorKind::DMI : ChartIndicatorKind::Parabolic);
        row.setPaneRecord(pane, stranger.defaultRecord());
        EXPECT_EQ(row.paneRecord(pane), fresh) << row.titleKey;
        row.setPaneRecord(pane, nullptr);
        EXPECT_EQ(row.paneRecord(pane), nullptr) << row.titleKey;
    }
}

// The price pane takes the overlays' records, a technical pane those of its
// slot; neither takes the other half's.
TEST(ChartIndicatorTable, PaneTakesOnlyItsOwnHalfOfTheRecords)
{
    const auto settings = ChartSettings::initDefautValueWithBlackBG();
    ChartViewData price(ChartViewData::PricePane, nullptr);
    ChartViewData technical(ChartViewData::TechnicalPane, nullptr);
    price.takeIndicatorRecords(*settings, 3);
    technical.takeIndicatorRecords(*settings, 3);
    for (const ChartIndicatorRow &row : chartIndicatorTable()) {
        const ChartViewData &own = row.isOverlay() ? price : technical;
        const ChartViewData &other = row.isOverlay() ? technical : price;
        ASSERT_NE(row.record(*settings, 3), nullptr) << row.titleKey;
        EXPECT_EQ(row.paneRecord(own), row.record(*settings, 3)) << row.titleKey;
        EXPECT_EQ(row.paneRecord(other), nullptr) << row.titleKey;
        if (!row.isOverlay()) {
            EXPECT_NE(row.paneRecord(own), row.record(*settings, 4)) << row.titleKey;
        }
    }
}

// The indicators whose lines are each a series of their own: every shown
// line is one legend entry, one CSV column and (but the span model's
// cloud) one drawn line, in the same order; the legend's value at a bar is
// the column's, and no two lines read the same series.
TEST(ChartIndicatorTable, LinesOfTheirOwnAreOneEntryColumnAndShapeEach)
{
    const struct
    {
        ChartIndicatorKind kind;
        std::function<platform::ObjectPtr()> record;
        QStringList names, columns;
        int shapes;
    } cases[] = {
        {ChartIndicatorKind::Stochastics,
         [] {
             auto r = std::make_shared<ChartSettingsStochastic>();
             r->kPeriod = 9, r->dPeriod = 3, r->sdPeriod = 5;
             r->showK = r->showD = r->showSD = true;
             return r;
         },
         {"%K", "%D", "Slow%D"},
         {"%K[9]", "%D[3]", "Slow%D[5]"},
         3},
        {ChartIndicatorKind::Psychological,
         [] {
             auto r = std::make_shared<ChartSettingPsychological>();
             r->PCI = 12, r->percentPCI = 6, r->slowPCI = 4;
             r->showPCI = r->showSlowPCI = true; // the middle one off
             return r;
         },
         {"PCI", "Slow%PCI"},
         {"PCI[12]", "Slow%PCI[4]"},
         2},
        {ChartIndicatorKind::DMI,
         [] {
             auto r = std::make_shared<ChartSettingsDMI>();
             r->tr = r->pdi = r->mdi = 14, r->adx = 9, r->adxr = 7;
             r->showPDI = r->showMDI = r->showADX = r->showADXR = true;
             return r;
         },
         {"+DI", "-DI", "ADX", "ADXR"},
         {"+DI[14]", "-DI[14]", "ADX[9]", "ADXR[7]"},
         4},
        {ChartIndicatorKind::Span,
         [] {
             auto r = std::make_shared<ChartSettingsSpan>();
             r->spanAPeriod = 9, r->spanBPeriod = 52, r->spanChikouPeriod = 26;
             r->showSpanA = r->showSpanB = r->showSpanChikouLine = true;
             return r;
         },
         {localizedString(QStringLiteral("CSCD_SpanA")), localizedString(QStringLiteral("CSCD_SpanB")),
          localizedString(QStringLiteral("CSCD_SpanChikouLine"))},
         {localizedString(QStringLiteral("CSCD_SpanA")) + "[9]", localizedString(QStringLiteral("CSCD_SpanB")) + "[52]",
          localizedString(QStringLiteral("CSCD_SpanChikouLine")) + "[26]"},
         2},
    };
    const ChartSlots bars = charttest::randomSeries({"walk", 7, 300, 0, 150, 0.004, true, 3});
    for (const auto &c : cases) {
        const ChartIndicatorRow &row = chartIndicator(c.kind);
        ChartViewData pane(row.isOverlay() ? ChartViewData::PricePane : ChartViewData::TechnicalPane, nullptr);
        pane.bars().setCandleArr(bars);
        pane.bars().setValidDataCount(int(bars.size()));
        pane.bars().setUnitCount(100);
        pane.setDecimalDigit(3);
        row.isOverlay() ? pane.setStdType(row.code) : pane.setTechType(row.code);
        row.setPaneRecord(pane, c.record());
        pane.recalc();

        const qsizetype at = 40;
        const ChartLegendLine legend = row.legend(pane, at);
        QList<CSVData> blocks;
        row.csv(pane, bars, blocks);
        ChartIndicatorShapes shapes;
        row.shapes(pane, shapes);
        ASSERT_EQ(blocks.size(), 1) << row.titleKey;
        const CSVData &block = blocks.first();
        QStringList names;
        for (const ChartLegendEntry &e : legend.entries)
            names.append(e.name);
        EXPECT_EQ(names, c.names) << row.titleKey;
        EXPECT_EQ(block.arrInfo(), c.columns) << row.titleKey;
        EXPECT_EQ(shapes.size(), c.shapes) << row.titleKey;
        const QList<QVariantList> columns = block.arrPoints();
        ASSERT_EQ(columns.size(), c.columns.size()) << row.titleKey;
        // (As texts: a line's values before its first are NaN, never equal.)
        QList<QStringList> texts;
        for (const QVariantList &column : columns) {
            texts.append(QStringList());
            for (const QVariant &value : column)
                texts.last().append(value.toString());
        }
        for (qsizetype l = 0; l < columns.size() && l < legend.entries.size(); ++l) {
            EXPECT_NEAR(columns[l][at].toDouble(), legend.entries[l].value, 1e-9) << row.titleKey << " line " << l;
            for (qsizetype other = 0; other < l; ++other)
                EXPECT_NE(texts[other], texts[l]) << row.titleKey << " lines " << other << " and " << l;
        }
    }
}

// The legend's two-decimal numbers are what the general formatter's
// "%1.2f" writes, ties of the binary value (x.125, x.375, ...) and their
// neighbours, signs, huge, tiny and non-finite values included.
TEST(ChartIndicatorLegendText, TwoDecimalsAsTheGeneralFormatWritesThem)
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.005,
                                  0.015,
                                  0.025,
                                  0.125,
                                  0.375,
                                  0.625,
                                  0.875,
                                  -0.125,
                                  -0.375,
                                  1.005,
                                  2.675,
                                  0.995,
                                  9.995,
                                  99.995,
                                  1.125,
                                  2.5,
                                  20,
                                  0.1,
                                  0.3,
                                  1e-3,
                                  4.9e-324,
                                  1e15 + 0.125,
                                  123456789.125,
                                  1e22,
                                  -1e22,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  inf,
                                  -inf,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN()};
    for (int k = -4000; k <= 4000; ++k) {
        const double tie = k / 8.0;
        values.push_back(tie);
        values.push_back(std::nextafter(tie, inf));
        values.push_back(std::nextafter(tie, -inf));
    }
    for (int k = 0; k <= 20000; ++k) {
        values.push_back(k / 1000.0);
        values.push_back(k / 200.0);
    }
    for (double v : values)
        ASSERT_EQ(chartrows::dec2(v), platform::format(QStringLiteral("%1.2f"), v)) << v;
}

} // namespace
