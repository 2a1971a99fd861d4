#pragma once
// Shared pieces of the chart pane and container tests: bars of a pair with
// 3 decimals, a pair table, recording owners, and a pane with the records
// of a settings record, the way a container hands them over.
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <random>
#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/ChartTestSupport.h"
#include "support/FakePairLookup.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainerDelegate.h"
#include "chart/pane/ChartViewDelegate.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"
#include "platform/NotificationCenter.h"
#include "support/Wait.h"

// Bars of a random walk around `start`, index 0 the newest (at `newest`),
// each `minutes` long; the same seed gives the same bars.
inline ChartSlots makeBars(int count, double start, int minutes, ChartTime newest, unsigned seed = 7)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> step(0.0, 0.05);
    QList<CandleData> newestFirst;
    double close = start;
    for (int i = 0; i < count; ++i) {
        const double open = close;
        close = std::round((open + step(random)) * 1000) / 1000;
        const double high = std::max(open, close) + std::round(std::abs(step(random)) * 500) / 1000;
        const double low = std::min(open, close) - std::round(std::abs(step(random)) * 500) / 1000;
        CandleData bar(low, high, open, close, newest - double(count - 1 - i) * minutes * 60);
        bar.dateMax = bar.date + minutes * 60;
        bar.bidOpen = open;
        bar.bidHigh = high;
        bar.bidLow = low;
        bar.bidClose = close;
        bar.askOpen = open + 0.006;
        bar.askHigh = high + 0.006;
        bar.askLow = low + 0.006;
        bar.askClose = close + 0.006;
        newestFirst.prepend(bar);
    }
    return chartSlotsFromBars(newestFirst);
}

// One bar of explicit prices.
inline CandleData bar(double open, double high, double low, double close, ChartTime start, int minutes = 60)
{
    CandleData b(low, high, open, close, start);
    b.dateMax = start + minutes * 60;
    b.bidOpen = open;
    b.bidHigh = high;
    b.bidLow = low;
    b.bidClose = close;
    b.askOpen = open + 0.01;
    b.askHigh = high + 0.01;
    b.askLow = low + 0.01;
    b.askClose = close + 0.01;
    return b;
}

// A chart point of a bar time.
inline MyPointStruct chartPoint(ChartTime time, double price)
{
    return MyPointStruct{time - kChartPointEpochOffset, price, 0, 0, 0, -1};
}

// Recording owners of a pane and of a container.
class RecordingPaneOwner : public ChartViewDelegate
{
public:
    void dragChartByDeltaX(double dx, double dy) override { drags.append({dx, dy}); }
    void chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order) override { changedOrders.append(order); }
    void openChartSettingsDlgWithChartType(int type, ChartView *) override { settingsOpened.append(type); }
    void resetChartScaleType() override { ++resets; }
    void saveInfoHiden(ChartView *) override { ++legendToggles; }
    bool showTurningPointAlert(const QString &message) override
    {
        alerts.append(message);
        return acceptAlerts;
    }
    void chartRightMouseDown(QMouseEvent *, double value, const ChartSlot &) override { rightClicks.append(value); }

    QList<QPointF> drags;
    QList<std::shared_ptr<OrderSearchDtos>> changedOrders;
    QList<int> settingsOpened;
    int resets = 0;
    int legendToggles = 0;
    QStringList alerts;
    bool acceptAlerts = true;
    QList<double> rightClicks;
};

class RecordingScreen : public ChartViewContainerDelegate
{
public:
    void chartOrderChanged(const std::shared_ptr<OrderSearchDtos> &order, bool isPriceChanged) override
    {
        changes.append({order, isPriceChanged});
    }
    void chartSelectMenuBuyAt(double value, double current) override { buyAt.append({value, current}); }
    QList<std::pair<std::shared_ptr<OrderSearchDtos>, bool>> changes;
    QList<std::pair<double, double>> buyAt;
};

// The tool state of one chart, kept in a record.
class ToolState : public TrendLineToolBarViewDelegate
{
public:
    ToolState()
        : state(std::make_shared<SettingTrendLineToolBarView>())
    {
    }
    std::shared_ptr<SettingTrendLineToolBarView> getSettingTrendLineToolBarView() override { return state; }
    void setTrendLineOption(int option) override { state->trendLineOption = option; }
    int getTrendLineOption() override { return state->trendLineOption; }
    void setMagnet() override { state->isMagnet = !state->isMagnet; }
    bool isMagnet() override { return state->isMagnet; }
    void setIsOpen(bool open) override { state->isOpen = open; }
    bool isOpen() override { return state->isOpen; }
    void setTrendLineColor(const QColor &color) override { state->chooseTrendLineColor(color); }
    QColor getTrendLineColor() override { return state->trendLineColor.value_or(QColor(255, 255, 255)); }
    void handleToolDialogChanged() override
    {
        ++changes;
        if (pane)
            pane->handleToolDialogChanged();
    }
    int getLineWidth() override { return state->lineWidth; }
    void setLineWidth(int width) override { state->lineWidth = width; }
    int getLineStyle() override { return state->lineStyle; }
    void setLineStyle(int style) override { state->lineStyle = style; }

    std::shared_ptr<SettingTrendLineToolBarView> state;
    ChartView *pane = nullptr;
    int changes = 0;
};

// The records of a settings record into a pane, as the container hands them.
inline void applySettings(ChartView &pane, ChartSettings &s, int slot = 1)
{
    pane.data()->takeSettingsRecords(s, slot);
}

// A pane of fixed size with bars and a window, its series computed.
inline void loadPane(ChartView &pane, const ChartSlots &bars, int unitStart, int unitCount)
{
    int valid = 0;
    for (const ChartSlot &s : bars)
        if (s)
            ++valid;
    pane.setCandleArr(bars);
    pane.setValidDataCount(valid);
    pane.setUnitStart(unitStart);
    pane.setUnitCount(unitCount);
    // One pass measures the geometry the range uses.
    QImage scratch(pane.size(), QImage::Format_ARGB32);
    QPainter painter(&scratch);
    pane.drawing().drawWithPainter(painter);
    painter.end();
    pane.recalc();
}

// The pane drawn into a picture of its size.
inline QImage paneImage(ChartView &pane)
{
    QImage image(pane.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pane.drawing().drawWithPainter(painter);
    painter.end();
    return image;
}

// The texts a pass of the pane draws, in drawing order.
inline QStringList textsOf(ChartView &pane)
{
    pane.drawing().setRecordsTexts(true);
    paneImage(pane);
    const QStringList texts = pane.drawing().drawnTexts();
    pane.drawing().setRecordsTexts(false);
    return texts;
}

// The colour of the picture at a pane point (y up).
inline QColor pixelAt(const QImage &image, double x, double y)
{
    return image.pixelColor(int(std::floor(x)), int(std::floor(image.height() - y)));
}

// A mouse event at a pane point (y up) of the pane.
inline void sendMouse(ChartView &pane, QEvent::Type type, const QPointF &panePoint, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF local(panePoint.x(), pane.height() - panePoint.y());
    QMouseEvent event(type, local, pane.mapToGlobal(local), button, buttons, modifiers);
    QCoreApplication::sendEvent(&pane, &event);
}

// Bars of explicit (low, high) pairs, oldest first, one `minutes` apart and
// ending at `newest`; open and close at the middle unless `closes` gives them.
inline ChartSlots barsOfRanges(const QList<std::pair<double, double>> &oldestFirst, ChartTime newest, int minutes = 60,
                               qsizetype emptyFront = 0)
{
    QList<CandleData> list;
    for (qsizetype i = 0; i < oldestFirst.size(); ++i) {
        const auto [low, high] = oldestFirst[i];
        const double middle = (low + high) / 2;
        list.prepend(
            bar(middle, high, low, middle, newest - double(oldestFirst.size() - 1 - i) * minutes * 60, minutes));
    }
    return chartSlotsFromBars(list, emptyFront);
}

// Panes of pair "1" (USD/JPY, 3 digits) with the records of a settings record.
class ChartPaneTest : public ChartStoreTest
{
protected:
    void SetUp() override
    {
        ChartStoreTest::SetUp();
        pairs.add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        settings = ChartSettings::initDefautValueWithBlackBG();
        settings->setCode(QStringLiteral("1"));
        settings->stdType = 0;
    }
    // A price pane (techType 0) or a technical pane of the type.
    std::unique_ptr<ChartView> makePane(int techType = 0, int ashi = 60, QSize size = QSize(800, 500))
    {
        auto pane = std::make_unique<ChartView>(QRectF(0, 0, size.width(), size.height()), techType ? 1 : 0);
        applySettings(*pane, *settings);
        pane->setCode(QStringLiteral("1"));
        pane->setAshi(ashi);
        if (techType) {
            pane->setTechType(techType);
        } else {
            pane->setStdType(settings->stdType);
            pane->setPriType(settings->priType);
        }
        return pane;
    }
    FakePairLookup pairs;
    std::shared_ptr<ChartSettings> settings;
};
