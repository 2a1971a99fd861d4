#pragma once
// Shared pieces of the chart model's tests: a settings store and theme of
// their own, a pane of fixed geometry for the drawn objects, and pictures to
// draw into and read back.
#include <QImage>
#include <QList>
#include <QPainter>
#include <cmath>
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/ChartOrderData.h"
#include "chartmodel/drawn/ChartPositionData.h"
#include "chartmodel/model/ChartRecordsRegistry.h"
#include "chartmodel/drawn/ChartViewInterface.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "chartmodel/drawn/TrendlineData.h"
#include "chartmodel/templates/ChartTemplateStore.h"
#include "core/StoreTestSupport.h"
#include "core/settings/OrderSettings.h"
#include "support/QtWarnings.h"
#include "appearance/ColorDataBases.h"

// A settings store under a temporary folder, the blue theme, and every
// process-wide chart list forgotten before and after.
class ChartStoreTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        installChartRecords();
        useBlueTheme();
        forgetShared();
        // A user settings root, as after the settings were restored at start.
        SettingInfo *store = SettingInfo::getSettingInfo();
        ASSERT_NE(store, nullptr);
        store->setUserSetting(UserSetting::initWithDefault());
    }
    void TearDown() override
    {
        forgetShared();
        StoreTest::TearDown();
    }
    static void useBlueTheme()
    {
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(QStringLiteral("blue"));
    }
    static void forgetShared()
    {
        OrderSettings::resetSharedInstanceForTesting();
        TrendlineData::reset();
        ChartAlertData::resetForTesting();
        ChartCommentData::resetForTesting();
        ChartOrderData::resetForTesting();
        ChartPositionData::resetForTesting();
        SettingTrendLineToolBarView::resetSharedInstanceForTesting();
        ChartTemplateStore::saveTemplatesToFile(false);
    }
};

// A pane 600 x 400 points whose plot starts at (5, 5) and is 500 x 300:
// minX 5, maxX 505, minY 5, maxY 305. A bar is 60 s and 10 points wide,
// time 0 sits at x 10; price 100 sits at minY and one price unit is 10
// points, so 130 is maxY. The conversions are exact (no snapping to bars).
class FixedChartView : public ChartViewInterface
{
public:
    static constexpr double kMinX = 5, kMaxX = 505, kMinY = 5, kMaxY = 305;
    static constexpr double kPaneWidth = 600, kPaneHeight = 400;

    static double xOf(double date) { return 10 + date / 60 * 10; }
    static double yOf(double price) { return 5 + (price - 100) * 10; }
    static MyPointStruct at(double date, double price) { return MyPointStruct{date, price, 0, 0, 0, -1}; }
    // The chart point under a pane point.
    static MyPointStruct pointAt(double x, double y) { return at((x - 10) / 10 * 60, 100 + (y - 5) / 10); }

    QPointF getLocationFromMyPoint(const MyPointStruct &p) const override { return QPointF(xOf(p.date), yOf(p.price)); }
    MyPointStruct getMyPointFromPoint(const QPointF &plot) const override
    {
        return pointAt(plot.x() + marginLeft(), plot.y() + marginBottom());
    }
    MyPointStruct reCalcMyPointFromMyPoint(const MyPointStruct &p) const override { return p; }
    QRectF getBoundsChart() const override { return QRectF(kMinX, kMinY, kMaxX - kMinX, kMaxY - kMinY); }
    double marginLeft() const override { return 5; }
    double marginBottom() const override { return 5; }
    double getDateOfNextCandleFromDate(double date) const override { return date + 60; }
    double getDateOfPreviousCandleFromDate(double date) const override { return date - 60; }
    int getDecimalDigit() const override { return digits; }
    QString getStrFromDate(double date) const override { return QStringLiteral("T%1").arg(date); }
    QRectF frame() const override { return QRectF(0, 0, kPaneWidth, kPaneHeight); }

    struct Text
    {
        QString text;
        double x, y;
    };
    // Records every text before drawing it.
    void drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                      const QFont &font, const QColor &color) const override
    {
        texts.append({string, x, y});
        ChartViewInterface::drawStringAtPointWithContext(context, string, x, y, font, color);
    }
    QStringList textsDrawn() const
    {
        QStringList out;
        for (const auto &t : texts)
            out.append(t.text);
        return out;
    }

    int digits = 2;
    mutable QList<Text> texts;
};

// A white picture of the pane with a context on it. A warning of Qt while a
// canvas lives (drawing after finish(), an unbalanced save) fails the test.
class PaneCanvas
{
    testsupport::QtWarningsFail m_warnings; // first in, last out

public:
    explicit PaneCanvas(int width = 600, int height = 400)
        : image(width, height, QImage::Format_ARGB32),
          m_painter((image.fill(Qt::white), &image)),
          context(m_painter, height)
    {
    }
    QImage &finish()
    {
        if (m_painter.isActive())
            m_painter.end();
        return image;
    }
    // Any pixel other than white at pane point (x, y), looking at the two
    // device rows and columns around it.
    bool inkAt(double x, double y)
    {
        finish();
        const int col = int(std::floor(x));
        const int row = int(std::floor(image.height() - y));
        for (int r = row - 1; r <= row; ++r)
            for (int c = col - 1; c <= col; ++c)
                if (r >= 0 && c >= 0 && r < image.height() && c < image.width()
                    && (image.pixel(c, r) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
        return false;
    }
    // The colour at pane point (x, y) (the device pixel whose centre it is nearest).
    QColor colorAt(double x, double y)
    {
        finish();
        return image.pixelColor(int(std::floor(x)), int(std::floor(image.height() - y)));
    }
    // Pixels other than white in a pane rectangle (y up).
    int inkIn(const QRectF &paneRect)
    {
        finish();
        int count = 0;
        const int top = int(std::floor(image.height() - paneRect.y() - paneRect.height()));
        const int bottom = int(std::ceil(image.height() - paneRect.y()));
        for (int r = std::max(0, top); r < std::min(image.height(), bottom); ++r)
            for (int c = std::max(0, int(paneRect.x()));
                 c < std::min(image.width(), int(paneRect.x() + paneRect.width())); ++c)
                if ((image.pixel(c, r) & 0xFFFFFF) != 0xFFFFFF)
                    ++count;
        return count;
    }

    QImage image;

private:
    QPainter m_painter;

public:
    ChartContext context;
};
