#include "mainwindow/api/ScreenTypes.h"

#include <QHash>
#include <QMutex>
#include "mainwindow/PlaceholderScreen.h"

namespace {

using KR = ScreenType::KeptRecord;
using Op = ScreenType::Opening;

ScreenType::Chrome chrome(bool gear, bool paint, int orderSettingsPage, int designSettingsPage,
                          bool ownGearTooltip = false, bool display = false)
{
    ScreenType::Chrome c;
    c.gear = gear;
    c.paint = paint;
    c.orderSettingsPage = orderSettingsPage;
    c.designSettingsPage = designSettingsPage;
    c.ownGearTooltip = ownGearTooltip;
    c.display = display;
    return c;
}

ScreenType entry(int type, const char *className, const char *titleKey, QSize size, int perTab, int menuTag,
                 int itemTag)
{
    ScreenType t;
    t.type = type;
    t.className = QString::fromLatin1(className);
    t.titleKey = QString::fromLatin1(titleKey);
    for (QSize &s : t.defaultSizes)
        s = size;
    t.perTab = perTab;
    t.menuTag = menuTag;
    t.itemTag = itemTag;
    return t;
}

QList<ScreenType> makeTable()
{
    QList<ScreenType> table;
    // The list screens' gear menus hold their own items (printing), their
    // paint menus open the list screens' colours (page 3).
    ScreenType orders = entry(0, "OrderListViewCtr", "MW_screen_0", {670, 148}, 1, 533, 5332);
    orders.chrome = chrome(true, true, -1, 3, true);
    table.append(orders);
    ScreenType positions = entry(1, "PositionAndOrderListCtr", "MW_screen_1", {670, 221}, 1, 0, 0);
    positions.keptRecord = KR::Kept;
    positions.chrome = chrome(true, true, -1, 3, true);
    table.append(positions);
    ScreenType chart = entry(2, "ChartViewCtr", "MW_screen_2", {616, 392}, ScreenTypes::kChartsPerTab, 0, 0);
    chart.allTabs = ScreenTypes::kChartsInAllTabs;
    // The chart's gear menu is its settings menu, its paint menu opens its
    // design; the screen sets the gear's tooltip.
    chart.chrome = chrome(true, true, -1, -1, true);
    table.append(chart);
    ScreenType rateList = entry(3, "RateListViewCtr", "MW_screen_3", {354, 202}, 1, 533, 5331);
    rateList.keptRecord = KR::Kept;
    rateList.chrome = chrome(true, true, 1, 3);
    table.append(rateList);
    ScreenType ratePanel = entry(4, "RatePanelViewCtr", "MW_screen_4", {565, 435}, 1, 533, 5330);
    ratePanel.opening = Op::RememberedFloating;
    ratePanel.chrome = chrome(true, true, 2, 0);
    table.append(ratePanel);
    ScreenType margin = entry(5, "MarginStatusViewCtrl", "MW_screen_5", {800, 300}, 1, 533, 5335);
    margin.defaultSizes[1] = {880, 336};
    margin.defaultSizes[2] = {980, 367};
    margin.defaultSizes[3] = {1080, 411};
    margin.defaultSizes[4] = {1330, 486};
    margin.opening = Op::RememberedWhenZooming;
    margin.addWithSelectedTabValue = true;
    margin.chrome = chrome(true, false, -1, -1, true, true);
    table.append(margin);
    const char *histories[][2] = {{"DealingHistoryViewCtrl", "MW_screen_6"},
                                  {"OrderHistoryCtrl", "MW_screen_7"},
                                  {"TransferHistoryViewCtr", "MW_screen_8"}};
    for (int i = 0; i < 3; ++i) {
        ScreenType history = entry(6 + i, histories[i][0], histories[i][1], {785, 356}, 0, 0, 0);
        history.group = 6;
        history.keptRecord = KR::Kept;
        history.isHistory = true;
        // The gear menu prints the list; the screen sets the gear's tooltip.
        history.chrome = chrome(true, false, -1, -1, true);
        table.append(history);
    }
    ScreenType summary = entry(9, "PositionGatherWinCtr", "MW_screen_9", {354, 167}, 1, 533, 5334);
    summary.keptRecord = KR::Kept;
    summary.chrome = chrome(true, true, -1, 3, true);
    table.append(summary);
    const struct
    {
        int type;
        const char *className;
        QSize size;
        int itemTag;
    } infos[] = {{10, "NewsListViewCtr", {584, 436}, 5336},
                 {11, "OperationCalendarViewCtrl", {368, 388}, 5338},
                 {12, "TradeConditionListViewCtr", {613, 496}, 5339}};
    for (const auto &info : infos) {
        ScreenType t = entry(info.type, info.className, qPrintable(QStringLiteral("MW_screen_%1").arg(info.type)),
                             info.size, 1, 533, info.itemTag);
        t.opening = Op::RememberedWhenZooming;
        t.addWithSelectedTabValue = true;
        // The swap-point list and the trading conditions print from their
        // gear menus, whose tooltips they set.
        if (info.type != 10)
            t.chrome = chrome(true, false, -1, -1, true);
        table.append(t);
    }
    ScreenType dealingAuto = entry(14, "DealingHistoryAutoViewCtrl", "MW_screen_14", {785, 356}, 1, 577, 5778);
    dealingAuto.keptRecord = KR::Kept;
    dealingAuto.menuUpdateWhenRefocused = false;
    dealingAuto.chrome = chrome(true, false, -1, -1, true);
    table.append(dealingAuto);
    return table;
}

struct Registrations
{
    QMutex mutex;
    QHash<int, ScreenTypes::Factory> factories;
    ScreenTypes::ChartSettingsApplier chartSettings;
};

Registrations &registrations()
{
    static Registrations r;
    return r;
}

} // namespace

QSize ScreenType::defaultSize(int menuFontSizeIndex) const
{
    // Indexes outside 0-3 take the largest size.
    const int i = menuFontSizeIndex >= 0 && menuFontSizeIndex < 4 ? menuFontSizeIndex : 4;
    return defaultSizes[i];
}

const QList<ScreenType> &ScreenTypes::all()
{
    static const QList<ScreenType> table = makeTable();
    return table;
}

const ScreenType *ScreenTypes::find(int type)
{
    for (const ScreenType &t : all())
        if (t.type == type)
            return &t;
    return nullptr;
}

NSBaseViewController *ScreenTypes::make(int type)
{
    if (!isScreenType(type))
        return nullptr;
    Factory factory;
    {
        Registrations &r = registrations();
        QMutexLocker l(&r.mutex);
        factory = r.factories.value(type);
    }
    if (factory)
        if (NSBaseViewController *screen = factory())
            return screen;
    return new PlaceholderScreen(type);
}

void ScreenTypes::registerScreenFactory(int type, Factory factory)
{
    if (!isScreenType(type))
        return;
    Registrations &r = registrations();
    QMutexLocker l(&r.mutex);
    r.factories.insert(type, std::move(factory));
}

void ScreenTypes::unregisterScreenFactory(int type)
{
    Registrations &r = registrations();
    QMutexLocker l(&r.mutex);
    r.factories.remove(type);
}

bool ScreenTypes::hasRegisteredFactory(int type)
{
    Registrations &r = registrations();
    QMutexLocker l(&r.mutex);
    return r.factories.contains(type);
}

void ScreenTypes::setChartSettingsApplier(ChartSettingsApplier applier)
{
    Registrations &r = registrations();
    QMutexLocker l(&r.mutex);
    r.chartSettings = std::move(applier);
}

void ScreenTypes::applyChartSettings(NSBaseViewController *chart, const platform::ObjectPtr &settings)
{
    ChartSettingsApplier applier;
    {
        Registrations &r = registrations();
        QMutexLocker l(&r.mutex);
        applier = r.chartSettings;
    }
    if (applier && chart)
        applier(chart, settings);
    else if (chart && settings)
        chart->setLocalSetting(settings); // the placeholder keeps them
}
