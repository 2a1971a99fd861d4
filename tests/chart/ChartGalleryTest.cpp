// Pictures of every chart type in both themes, with overlays, technical
// panes and trend lines, left in the test output folder to be looked at.
#include <gtest/gtest.h>
#include <QDir>
#include <bit>
#include "ChartViewTestSupport.h"
#include "chartmodel/series/ChartViewData.h"
#include "support/TestOutput.h"
#include "ui/widgets/CVNSplitView.h"
#include "support/Wait.h"

namespace {

using testsupport::waitFor;

// Renders each chart type offscreen in a dark and a white theme, saves a PNG of each and checks
// the pane height, legend lines and technical pane count. The fixture registers one pair, and the
// bars, trend lines and settings all refer to its code "1". The trend lines go into a shared
// singleton once, before the first container exists, while colors, settings and container are set
// up anew for the pictures. Data follows one path: wait for the first load, install the bars,
// settle the layouts, then grab.
class ChartGalleryTest : public ChartStoreTest
{
protected:
    void SetUp() override
    {
        ChartStoreTest::SetUp();
        pairs.add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
    }
    FakePairLookup pairs;
};

// Anchors the lines to real bar dates and prices, so slots 20, 40, 70 and 90 must be filled; the
// 400 bars of the caller cover them.
TrendlineData::TrendLines galleryLines(const ChartSlots &bars)
{
    const auto line = [](int type, const MyPointStruct &a, const MyPointStruct &b, const QColor &color) {
        auto l = TrendLine::initWithStart(a, color, type, QStringLiteral("1"), 0, 1.0, 0, 60);
        // The factory takes only the start point, so the end is set afterwards.
        l->pEnd = b;
        l->showAllInterval = true;
        return l;
    };
    const CandleData &recent = *bars[20];
    const CandleData &older = *bars[90];
    TrendlineData::TrendLines lines;
    lines.append(line(TrendLine::TypeStraight, chartPoint(older.date, older.low), chartPoint(recent.date, recent.high),
                      QColor(255, 200, 0)));
    // Both ends take the same close, which keeps the line level.
    lines.append(line(TrendLine::TypeHorizontal, chartPoint(older.date, recent.close),
                      chartPoint(recent.date, recent.close), QColor(0, 200, 255)));
    lines.append(line(TrendLine::TypeFiboRetracement, chartPoint(bars[70]->date, bars[70]->high),
                      chartPoint(bars[40]->date, bars[40]->low), QColor(255, 100, 200)));
    return lines;
}

} // namespace

TEST_F(ChartGalleryTest, EveryChartTypeInBothThemesWithIndicatorsAndTrendLines)
{
    const ChartSlots bars = makeBars(400, 150.0, 60, tokyo("2026.01.13.10.00.00"));
    TrendlineData::getInstance()->setListOfTrendLines(galleryLines(bars));
    const QString folder = testsupport::testOutputDir() + QStringLiteral("/chart-gallery");
    QDir().mkpath(folder);
    const char *names[] = {"candles", "line", "bid-ask", "heikin-ashi"};
    for (const bool white : {false, true}) {
        // The color table is reset and reloaded before the settings and views of this theme are
        // created.
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(white ? QStringLiteral("white") : QStringLiteral("blue"));
        for (int type = 0; type < 4; ++type) {
            auto settings =
                white ? ChartSettings::initDefautValueWithWhiteBG() : ChartSettings::initDefautValueWithBlackBG();
            settings->setCode(QStringLiteral("1"));
            settings->setAshi(QStringLiteral("60"));
            settings->priType = type;
            settings->bid = true;
            settings->ask = type == 2;
            settings->unitCount = 120;
            // One bit for each overlay: type 0 gives 1 + 8 + 4 = 13, three overlays, and type 3
            // gives 256 + 512 = 768, two.
            settings->stdType =
                type == 0 ? (1 | 8 | 4) : (type == 1 ? (2 | 128 | 16) : (type == 2 ? (2 | 64) : (256 | 512)));
            settings->crosslineEnable = false;
            settings->techType1 = 128;
            settings->techType2 = type % 2 ? 1 : 2;
            settings->techType3 = type == 3 ? 2048 : 16;
            ChartViewContainer container(QRectF(0, 0, 1100, 760), settings);
            // Set before show(), so the widget gets its show and layout handling without a window
            // appearing.
            container.setAttribute(Qt::WA_DontShowOnScreen);
            container.show();
            ASSERT_TRUE(waitFor([&] { return container.firstLoaded(); }));
            container.loading().installBars(bars);
            ASSERT_TRUE(testsupport::settleLayouts(&container));
            ASSERT_EQ(container.range().validDataCount(), 400);
            const QImage picture = container.grab().toImage();
            const QString path =
                folder + QStringLiteral("/%1-%2.png").arg(white ? "white" : "blue", QString::fromLatin1(names[type]));
            ASSERT_TRUE(picture.save(path)) << path.toStdString();
            // Every pane has its plot and every overlay its legend line.
            EXPECT_GT(container.chart()->points().getBoundsChart().height(), 100) << names[type];
            // The expected count follows from the bits: type 2 has 2 + 64 = 66, hence two legend
            // entries.
            EXPECT_EQ(container.chart()->data()->arrChartTypeInfoRect.size(),
                      std::popcount(unsigned(settings->stdType)))
                << names[type];
            EXPECT_EQ(container.stack().stackedTechCharts().size(), 3);
        }
    }
}
