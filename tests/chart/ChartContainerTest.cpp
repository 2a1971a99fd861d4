// The chart container on its own: the bar range and its controls, dragging
// and the price-axis zoom, the pane stack from short saved fractions, the
// context menus, and the CSV file.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QDir>
#include <QMenu>
#include <QFile>
#include <QTemporaryDir>
#include "ChartViewTestSupport.h"
#include "chart/container/ChartPrinting.h"
#include "core/FileErrorText.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "platform/Bundle.h"
#include "platform/TextEncoding.h"
#include "support/Overlap.h"
#include "ui/widgets/CVNSplitView.h"
#include "ui/widgets/SliderCustom.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"

namespace {

using testsupport::waitFor;

const ChartTime kNewest = tokyo("2026.01.13.10.00.00");

class MenuScreen : public ChartViewContainerDelegate
{
public:
    void chartSelectMenuCrossline(bool on, bool needRedraw) override { crossline.append({on, needRedraw}); }
    QList<std::pair<bool, bool>> crossline;
};

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class ChartContainerTest : public ChartPaneTest
{
protected:
    void SetUp() override
    {
        ChartPaneTest::SetUp();
        settings->setAshi(QStringLiteral("60"));
        settings->unitCount = 100;
        for (int slot = 1; slot <= 8; ++slot)
            settings->setTechTypeForSlot(slot, 0);
        settings->crosslineEnable = false;
    }
    // A container of the settings, its first load over (no service runs).
    std::unique_ptr<ChartViewContainer> makeContainer(QSizeF size = QSizeF(1000, 700))
    {
        auto c = std::make_unique<ChartViewContainer>(QRectF(QPointF(), size), settings);
        c->setAttribute(Qt::WA_DontShowOnScreen);
        c->menus().setMenusPopUp(false);
        c->show();
        EXPECT_TRUE(waitFor([&] { return c->firstLoaded(); }));
        return c;
    }
    static void install(ChartViewContainer &c, int bars)
    {
        c.loading().installBars(makeBars(bars, 150, 60, kNewest));
        EXPECT_TRUE(testsupport::settleLayouts(&c));
    }
};

TEST_F(ChartContainerTest, BarRangeAndItsControls)
{
    auto c = makeContainer();
    // Three bars with 100 slots shown: 97 empty slots, nowhere to scroll.
    install(*c, 3);
    EXPECT_EQ(c->range().gapDistance(), 97);
    EXPECT_EQ(c->loading().candleArr().size(), 100);
    EXPECT_EQ(c->range().slider()->maximum(), 0);

    // At 10 bars shown there is no empty slot; 20 from the newest end shows 10.
    install(*c, 300);
    c->range().setUnitCount(10);
    c->range().setUnitStart(0);
    EXPECT_EQ(c->range().gapDistance(), 0);
    c->range().increaseCount();
    EXPECT_EQ(c->range().unitCount(), 20);
    EXPECT_EQ(c->range().unitStart(), 0);
    EXPECT_EQ(c->range().gapDistance(), 10);
    const ChartSlots shown = c->chart()->data()->bars().candleArr();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(shown[i].has_value()) << i;
    EXPECT_TRUE(shown[10].has_value());
    // The slider: value 0 the oldest slots, its maximum the newest end.
    EXPECT_EQ(c->range().slider()->maximum(), 310 - 20);
    EXPECT_EQ(c->range().slider()->value(), c->range().slider()->maximum());

    // The count stays within 10 and 1000; an unlisted count is kept as text.
    c->range().decreaseCount();
    c->range().decreaseCount();
    EXPECT_EQ(c->range().unitCount(), 10);
    c->range().setUnitCount(1000);
    c->range().increaseCount();
    EXPECT_EQ(c->range().unitCount(), 1000);
    c->range().setUnitCount(15);
    EXPECT_EQ(c->range().controls().unitCountCb->currentText(), QStringLiteral("15"));
    c->range().increaseCount();
    EXPECT_EQ(c->range().unitCount(), 25);
    c->range().setUnitCount(15);
    c->range().decreaseCount();
    EXPECT_EQ(c->range().unitCount(), 10);

    // A window at the oldest end stays there when a shorter series comes.
    c->range().setUnitCount(100);
    c->range().slider()->setValue(0);
    c->range().changePosition();
    EXPECT_EQ(c->range().unitStart(), 390 - 100);
    install(*c, 200);
    EXPECT_EQ(c->range().unitStart(), 290 - 100);
    EXPECT_EQ(c->range().slider()->value(), 0);

    // Dragging 40 points to the left shows 10 newer slots; the panes follow.
    c->dragChartByDeltaX(-40, 0);
    EXPECT_EQ(c->range().unitStart(), 180);
    EXPECT_EQ(c->chart()->unitStart(), 180);
    EXPECT_EQ(c->range().slider()->value(), 10);
    // 3 points are less than a slot.
    c->dragChartByDeltaX(3, 0);
    EXPECT_EQ(c->range().unitStart(), 180);
}

// What a drag moves: horizontally a slot for every 4 points, the part of a
// slot left over dropped, nothing past either end; vertically, in free
// direction, the shown prices by the drag's height in the pane's scale,
// the range kept as wide and pinned at 0 below and 99999.999 above.
TEST_F(ChartContainerTest, ADragMovesBySlotsOfFourPointsAndThePricesWithinTheirLimits)
{
    auto c = makeContainer();
    install(*c, 300);
    SliderCustom *slider = c->range().slider();
    ASSERT_GT(slider->maximum(), 100);
    slider->setValue(100);
    c->range().changePosition();
    // The slider's value lowered by the slots a drag of dx points moves.
    const struct
    {
        double dx;
        int moved;
    } horizontal[] = {{3, 0}, {-3, 0}, {3.99, 0}, {4, 1}, {7.9, 1}, {8, 2}, {-8, -2}, {-11, -2}, {41, 10}};
    for (const auto &drag : horizontal) {
        SCOPED_TRACE(drag.dx);
        const int before = slider->value();
        c->dragChartByDeltaX(drag.dx, 0);
        EXPECT_EQ(slider->value(), before - drag.moved);
        EXPECT_EQ(c->chart()->unitStart(), c->range().unitStart());
    }
    for (int end : {slider->minimum(), slider->maximum()}) {
        slider->setValue(end);
        c->range().changePosition();
        const int start = c->range().unitStart();
        c->dragChartByDeltaX(end == slider->minimum() ? 40 : -40, 0);
        EXPECT_EQ(slider->value(), end) << "already at the end";
        EXPECT_EQ(c->range().unitStart(), start);
    }

    // Free direction: a drag of dy points moves the prices by dy / scale.
    settings->directionMode = ChartSettings::DirectionFree;
    const struct
    {
        double low, high; // the fixed range before
        double shift;     // dy / scale
        double newLow, newHigh;
    } vertical[] = {
        {100, 110, 2, 102, 112},
        {100, 110, -2, 98, 108},
        {99990, 99999, 0.5, 99990.5, 99999.5},
        {99990, 99999, 10, 99990.999, 99999.999}, // pinned above
        {99990, 99999.999, 1, 99990, 99999.999},
        {1, 11, -5, 0, 10}, // pinned below
        {0, 10, -1, 0, 10},
    };
    for (const auto &drag : vertical) {
        SCOPED_TRACE(testing::Message() << drag.low << " to " << drag.high << " by " << drag.shift);
        auto axis = std::make_shared<ChartSettingsPriceAxisScale>();
        axis->scaleType = 1;
        axis->minVal = drag.low;
        axis->maxVal = drag.high;
        axis->code = settings->code();
        settings->setPriceAxisScaleSettings(axis);
        c->chart()->setPriceAxisScaleSettings(axis);
        c->chart()->recalc();
        const double scale = c->chart()->scale();
        ASSERT_GT(scale, 0);
        c->dragChartByDeltaX(0, drag.shift * scale);
        for (const auto &moved : {settings->priceAxisScaleSettings(), c->chart()->priceAxisScaleSettings()}) {
            ASSERT_TRUE(moved);
            EXPECT_EQ(moved->scaleType, 1);
            EXPECT_NEAR(moved->minVal, drag.newLow, 1e-6);
            EXPECT_NEAR(moved->maxVal, drag.newHigh, 1e-6);
        }
    }
}

// The strip under the panes keeps its controls apart at any width a frame
// gives the chart, the value text beside them in either language; a click
// on the bar-count box's text opens its list, as one on its arrow does.
TEST_F(ChartContainerTest, TheStripsControlsStayApartAtEveryWidth)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    for (int language : {0, 1}) {
        store->setLanguageType(language);
        auto c = makeContainer(QSizeF(1000, 400));
        install(*c, 300);
        for (int width : {1000, 640, 420, 300, 220}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << width << " wide");
            c->resize(width, 400);
            ASSERT_TRUE(testsupport::settleLayouts(c.get()));
            EXPECT_EQ(testsupport::describeOverlaps(testsupport::overlappingControls(c.get())), QString());
            const ChartRangeControls::Controls &ui = c->range().controls();
            for (const QWidget *control :
                 std::initializer_list<const QWidget *>{ui.unitCountCb, ui.incBut, ui.decBut, ui.slider})
                EXPECT_TRUE(c->rect().contains(control->geometry())) << control->metaObject()->className();
        }
    }
    // A click on the box's text opens the list.
    auto c = makeContainer(QSizeF(640, 400));
    QComboBox *box = c->range().controls().unitCountCb;
    const QPoint text = box->mapTo(c.get(), box->lineEdit()->geometry().center());
    QWidget *under = c->childAt(text);
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(c.get(), text));
    EXPECT_TRUE(waitFor([&] { return box->view()->isVisible(); }));
    box->hidePopup();
}

TEST_F(ChartContainerTest, PriceAxisZoomNarrowsThePricePaneOnly)
{
    settings->techType1 = 2;
    auto c = makeContainer();
    install(*c, 300);
    const double low = c->chart()->data()->view().min, high = c->chart()->data()->view().max;
    c->changePriceAxis(9, true);
    const double step = (c->chart()->getMaxCurrent() - c->chart()->getMinCurrent()) / 45;
    EXPECT_NEAR(c->chart()->data()->view().min, c->chart()->getMinCurrent() + 9 * step, 1e-9);
    EXPECT_NEAR(c->chart()->data()->view().max, c->chart()->getMaxCurrent() - 9 * step, 1e-9);
    EXPECT_GT(c->chart()->data()->view().min, low);
    EXPECT_LT(c->chart()->data()->view().max, high);
    ASSERT_NE(c->stack().techChart(1), nullptr);
    EXPECT_EQ(c->stack().techChart(1)->data()->view().min, 0);
    EXPECT_EQ(c->stack().techChart(1)->data()->view().max, 100);
}

TEST_F(ChartContainerTest, ShortSavedFractionsAreCompletedFromTheDefaults)
{
    settings->techType1 = 2;
    settings->techType2 = 128;
    settings->techType3 = 16;
    settings->setPercentArray(QList<double>{0.6});
    settings->setPercentArray2(QList<double>{1.0});
    auto c = makeContainer(QSizeF(1000, 900));
    install(*c, 300);
    const QList<ChartView *> panes = c->stack().stackedTechCharts();
    ASSERT_EQ(panes.size(), 3);
    int sum = 0;
    for (ChartView *pane : panes) {
        EXPECT_GT(pane->height(), 30) << pane->data()->view().techType;
        sum += pane->height();
    }
    EXPECT_LE(sum, c->stack().splitter2()->height());
    EXPECT_GT(c->chart()->height(), 100);
    // The recorded fractions have one entry per pane.
    ASSERT_TRUE(c->settings()->percentArray2().has_value());
    EXPECT_EQ(c->settings()->percentArray2()->size(), 3);
}

// A pane added to a shown chart is recorded with the share it is given, at
// once (the split views lay out what they were given later), and a chart
// made of the saved record shows it with that share at its first drawing.
TEST_F(ChartContainerTest, AnAddedPaneIsSavedWithItsShareAndComesBackWithIt)
{
    auto c = makeContainer();
    ASSERT_TRUE(c->stack().stackedTechCharts().isEmpty());
    auto edited = settings->copyWithZone();
    edited->techType1 = ChartSettings::TechRSI;
    c->applySetting(edited);
    const auto shares = c->settings()->percentArray();
    ASSERT_TRUE(shares.has_value());
    ASSERT_EQ(shares->size(), 2);
    EXPECT_NEAR(shares->at(1), 0.2, 0.02);
    EXPECT_NEAR(shares->at(0) + shares->at(1), 1.0, 1e-9);

    settings = c->settings()->copyWithZone();
    auto again = makeContainer();
    ASSERT_TRUE(testsupport::settleLayouts(again.get()));
    const QList<ChartView *> panes = again->stack().stackedTechCharts();
    ASSERT_EQ(panes.size(), 1);
    EXPECT_NEAR(double(panes.at(0)->height()) / again->stack().splitter()->height(), shares->at(1), 0.02);
}

TEST_F(ChartContainerTest, ContextMenus)
{
    MenuScreen screen;
    auto c = makeContainer();
    c->setDelegate(&screen);
    install(*c, 300);
    c->menus().initMenuPopup();
    QMenu *menu = c->menus().menuChart();

    // The price of a right click titles the buy, sell and alert items.
    c->chartRightMouseDown(nullptr, 1.23456, c->loading().candleArr()[120]);
    EXPECT_EQ(c->menus().menuItem(menu, ChartViewContainer::TagBuyAt)->text(),
              QStringLiteral("1.235 ") + localizedString(QStringLiteral("CMW_BUY_CURRENT_MENU")));
    EXPECT_TRUE(c->menus().menuItem(menu, ChartViewContainer::TagAlertAt)->isEnabled());
    EXPECT_TRUE(c->menus().menuItem(menu, ChartViewContainer::TagComment)->isEnabled());
    // Beside the bars only the comment item is greyed out.
    c->chartRightMouseDown(nullptr, 150, std::nullopt);
    EXPECT_TRUE(c->menus().menuItem(menu, ChartViewContainer::TagAlertAt)->isEnabled());
    EXPECT_FALSE(c->menus().menuItem(menu, ChartViewContainer::TagComment)->isEnabled());
    // A tick chart greys out both.
    c->setInterval(std::nullopt, false);
    c->chartRightMouseDown(nullptr, 150, c->loading().candleArr()[120]);
    EXPECT_FALSE(c->menus().menuItem(menu, ChartViewContainer::TagAlertAt)->isEnabled());
    EXPECT_FALSE(c->menus().menuItem(menu, ChartViewContainer::TagComment)->isEnabled());

    // The cross-line item asks the screen to switch it off while ticked;
    // the tick follows in the chart and settings menus.
    c->updateMenuCrossline(true);
    c->menus().menuSelectedItem(ChartViewContainer::TagCrossline);
    ASSERT_EQ(screen.crossline.size(), 1);
    EXPECT_EQ(screen.crossline[0], std::make_pair(false, true));
    c->updateMenuCrossline(false);
    EXPECT_FALSE(c->menus().menuItem(menu, ChartViewContainer::TagCrossline)->isChecked());
    EXPECT_FALSE(c->menus().menuItem(c->menus().getMenuChartSettings(), ChartViewContainer::TagCrossline)->isChecked());
    c->menus().menuSelectedItem(ChartViewContainer::TagCrossline);
    EXPECT_EQ(screen.crossline.last(), std::make_pair(true, true));

    // The gear menu has no general-settings item; the two others have it.
    EXPECT_EQ(c->menus().menuItem(c->getGearMenu(), ChartViewContainer::TagGeneralSettings), nullptr);
    EXPECT_NE(c->menus().menuItem(menu, ChartViewContainer::TagGeneralSettings), nullptr);
    EXPECT_NE(c->menus().menuItem(c->menus().getMenuChartSettings(), ChartViewContainer::TagGeneralSettings), nullptr);
}

// Chosen with the mouse (a checkable item flips its own tick before it
// reports), the cross-line and trend-line items switch the chart once, and
// every menu, the frame's gear menu too, ticks them as the chart is.
TEST_F(ChartContainerTest, EveryMenuTicksTheCrossAndTrendLinesAsTheChartIs)
{
    class Screen : public ChartViewContainerDelegate
    {
    public:
        ChartViewContainer *chart = nullptr;
        int trendline = 0;
        void chartSelectMenuCrossline(bool on, bool needRedraw) override { chart->setCrosslineEnabled(on, needRedraw); }
        void chartSelectMenuTrendline() override { ++trendline; }
    } screen;
    auto c = makeContainer();
    screen.chart = c.get();
    c->setDelegate(&screen);
    install(*c, 50);
    c->menus().initMenuPopup();
    c->setCrosslineEnabled(true, false);
    // The gear menu is made after the cross line was switched on.
    QMenu *gear = c->getGearMenu();
    const QList<std::pair<const char *, QMenu *>> menus = {
        {"chart", c->menus().menuChart()}, {"settings", c->menus().getMenuChartSettings()}, {"gear", gear}};
    const auto ticks = [&](int tag) {
        QList<bool> out;
        for (const auto &[name, menu] : menus)
            out.append(c->menus().menuItem(menu, tag)->isChecked());
        return out;
    };
    EXPECT_EQ(ticks(ChartViewContainer::TagCrossline), QList<bool>({true, true, true}));
    bool crossline = true;
    bool trendline = false;
    int trendlineChoices = 0;
    for (const auto &[name, menu] : menus) {
        SCOPED_TRACE(name);
        c->menus().menuItem(menu, ChartViewContainer::TagCrossline)->trigger();
        crossline = !crossline;
        EXPECT_EQ(c->getCrosslineEnabled(), crossline);
        EXPECT_EQ(ticks(ChartViewContainer::TagCrossline), QList<bool>(3, crossline));
        c->menus().menuItem(menu, ChartViewContainer::TagTrendline)->trigger();
        trendline = !trendline;
        EXPECT_EQ(screen.trendline, ++trendlineChoices);
        EXPECT_EQ(ticks(ChartViewContainer::TagTrendline), QList<bool>(3, trendline));
    }
}

// The cover over a loading chart speaks the chosen language.
TEST_F(ChartContainerTest, TheLoadingCoverIsInTheChosenLanguage)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    for (int language : {0, 1}) {
        store->setLanguageType(language);
        auto c = makeContainer();
        QStringList texts;
        for (const QLabel *label : c->findChildren<QLabel *>())
            texts.append(label->text());
        EXPECT_TRUE(texts.contains(localizedStringForLanguage(QStringLiteral("CMW_NOW_LOADING"), language)))
            << language;
        if (language == 0) {
            EXPECT_FALSE(texts.contains(QStringLiteral("Now loading...")));
        }
    }
    store->setLanguageType(0);
}

// The CSV save panel opens where the lists' export opens: in the user's
// documents, not in the folder the program was started from.
TEST_F(ChartContainerTest, TheCsvPanelOpensInTheDocumentsFolder)
{
    auto c = makeContainer();
    install(*c, 10);
    QString shownFolder;
    QTimer::singleShot(0, [&] {
        auto *panel = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!panel)
            return;
        shownFolder = panel->directory().absolutePath();
        panel->reject();
    });
    EXPECT_EQ(ChartPrinting::openCSVDlg(*c, nullptr), std::nullopt);
    EXPECT_EQ(shownFolder, QDir(platform::StandardFolders::documentsFolder()).absolutePath());
}

TEST_F(ChartContainerTest, CsvFile)
{
    // A pair text that needs quoting.
    pairs.add(QStringLiteral("7"), QStringLiteral("EUR,\"X\""), QStringLiteral("10000"), QStringLiteral("3"));
    settings->setCode(QStringLiteral("7"));
    auto c = makeContainer();
    install(*c, 40);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.csv"));
    ASSERT_EQ(c->exportCSV(path, platform::TextEncoding::UTF8StringEncoding), std::nullopt);
    QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), 2 + 40);
    EXPECT_EQ(lines[0], QStringLiteral("\"EUR,\"\"X\"\"\",,,,"));
    EXPECT_EQ(lines[1].count(u','), 4);
    const ChartSlots bars = c->loading().candleArr();
    const CandleData &newest = *bars[c->loading().candleArr().size() - 40];
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(",%1,%2,%3,%4")
                                      .arg(newest.open, 0, 'f', 3)
                                      .arg(newest.high, 0, 'f', 3)
                                      .arg(newest.low, 0, 'f', 3)
                                      .arg(newest.close, 0, 'f', 3)))
        << lines[2].toStdString();

    // A path that cannot be written: the file and the reason in the user's
    // language (never the system's words), and no file.
    const QString bad = dir.filePath(QStringLiteral("missing/folder/x.csv"));
    const std::optional<QString> error = c->exportCSV(bad, platform::TextEncoding::UTF8StringEncoding);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error,
              localizedString(QStringLiteral("CMW_CSV_WRITE_ERROR")) + u'\n' + bad + u'\n'
                  + fileErrorReason(QFileDevice::OpenError));
    EXPECT_FALSE(QFile::exists(bad));

    // Ichimoku projects 25 slots ahead of 300 bars, 5 ahead of 30, none of 20.
    auto ichi = settings->ichiSettings();
    ichi->stdLine = 26;
    ichi->turnLine = 9;
    ichi->precedind1stLine = 26;
    c->containerSettings().setStdType(4);
    for (const auto &[count, future] : {std::pair{300, 25}, std::pair{30, 5}, std::pair{20, 0}}) {
        install(*c, count);
        const QString file = dir.filePath(QStringLiteral("ichimoku-%1.csv").arg(count));
        ASSERT_EQ(c->exportCSV(file, platform::TextEncoding::UTF8StringEncoding), std::nullopt);
        lines = linesOf(file);
        ASSERT_EQ(lines.size(), 2 + future + count) << count;
        for (int i = 0; i < future; ++i)
            EXPECT_TRUE(lines[2 + i].startsWith(QStringLiteral("-----,-----,-----,-----,-----,"))) << count << " " << i;
        EXPECT_FALSE(lines[2 + future].startsWith(QStringLiteral("-----"))) << count;
    }
}
