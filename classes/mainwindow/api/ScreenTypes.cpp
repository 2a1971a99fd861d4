#include "mainwindow/api/ScreenTypes.h"

#include <QHash>
#include <QMutex>
#include "core/Log.h"
#include "core/ScreenKind.h"
#include "mainwindow/PlaceholderScreen.h"
#include "platform/Assert.h"

namespace {

using KR = ScreenType::KeptRecord;
using Op = ScreenType::Opening;
using MU = ScreenType::MenuUpdate;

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

// A row with its class name, one default size for every menu font size,
// its per-tab limit and its menu item. Its name in the string tables is
// "MW_screen_" and its number.
ScreenType entry(ScreenKind kind, const char *className, QSize size, int perTab, int menuTag, int itemTag)
{
    ScreenType t;
    t.type = int(kind);
    t.className = QString::fromLatin1(className);
    t.titleKey = QStringLiteral("MW_screen_%1").arg(t.type);
    for (QSize &s : t.defaultSizes)
        s = size;
    t.perTab = perTab;
    t.menuTag = menuTag;
    t.itemTag = itemTag;
    return t;
}

// The history screens share the tab's limit of histories (their group is
// the first history kind's number).
ScreenType history(ScreenKind kind, const char *className)
{
    ScreenType t = entry(kind, className, {785, 356}, 0, 0, 0);
    t.group = int(ScreenKind::DealingHistory);
    t.keptRecord = KR::Kept;
    t.closeReplacesRecord = true;
    t.isHistory = true;
    // The gear menu prints the list; the screen sets the gear's tooltip.
    t.chrome = chrome(true, false, -1, -1, true);
    return t;
}

// The information screens (news, swap points, trading conditions).
ScreenType information(ScreenKind kind, const char *className, QSize size, int itemTag)
{
    ScreenType t = entry(kind, className, size, 1, 533, itemTag);
    t.opening = Op::RememberedWhenZooming;
    t.addWithSelectedTabValue = true;
    // The swap-point list and the trading conditions print from their
    // gear menus, whose tooltips they set.
    if (kind != ScreenKind::News)
        t.chrome = chrome(true, false, -1, -1, true);
    return t;
}

// The row of every kind. The switch names each kind once and has no
// default, so a kind without its row does not build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
ScreenType row(ScreenKind kind)
{
    switch (kind) {
    case ScreenKind::OrderList: {
        // The list screens' gear menus hold their own items (printing),
        // their paint menus open the list screens' colours (page 3).
        ScreenType t = entry(kind, "OrderListViewCtr", {670, 148}, 1, 533, 5332);
        t.closeReplacesRecord = true;
        t.chrome = chrome(true, true, -1, 3, true);
        return t;
    }
    case ScreenKind::PositionAndOrderList: {
        // Its open command leaves its item to the menu's update.
        ScreenType t = entry(kind, "PositionAndOrderListCtr", {670, 221}, 1, 533, 5333);
        t.menuUpdate = MU::Never;
        t.keptRecord = KR::Kept;
        t.closeReplacesRecord = true;
        t.chrome = chrome(true, true, -1, 3, true);
        return t;
    }
    case ScreenKind::Chart: {
        // Its item is the Chart menu's "add"; each chart has its own entry.
        ScreenType t = entry(kind, "ChartViewCtr", {616, 392}, ScreenTypes::kChartsPerTab, 544, 5440);
        t.allTabs = ScreenTypes::kChartsInAllTabs;
        t.menuUpdate = MU::Never;
        t.isChart = true;
        // The chart's gear menu is its settings menu, its paint menu opens
        // its design; the screen sets the gear's tooltip.
        t.chrome = chrome(true, true, -1, -1, true);
        return t;
    }
    case ScreenKind::RateList: {
        ScreenType t = entry(kind, "RateListViewCtr", {354, 202}, 1, 533, 5331);
        t.keptRecord = KR::Kept;
        t.closeReplacesRecord = true;
        t.chrome = chrome(true, true, 1, 3);
        return t;
    }
    case ScreenKind::RatePanel: {
        ScreenType t = entry(kind, "RatePanelViewCtr", {565, 435}, 1, 533, 5330);
        t.opening = Op::RememberedFloating;
        t.chrome = chrome(true, true, 2, 0);
        return t;
    }
    case ScreenKind::MarginStatus: {
        ScreenType t = entry(kind, "MarginStatusViewCtrl", {800, 300}, 1, 533, 5335);
        t.defaultSizes[1] = {880, 336};
        t.defaultSizes[2] = {980, 367};
        t.defaultSizes[3] = {1080, 411};
        t.defaultSizes[4] = {1330, 486};
        t.opening = Op::RememberedWhenZooming;
        t.addWithSelectedTabValue = true;
        t.chrome = chrome(true, false, -1, -1, true, true);
        return t;
    }
    case ScreenKind::DealingHistory:
        return history(kind, "DealingHistoryViewCtrl");
    case ScreenKind::OrderHistory:
        return history(kind, "OrderHistoryCtrl");
    case ScreenKind::TransferHistory:
        return history(kind, "TransferHistoryViewCtr");
    case ScreenKind::PositionSummary: {
        ScreenType t = entry(kind, "PositionGatherWinCtr", {354, 167}, 1, 533, 5334);
        t.keptRecord = KR::Kept;
        t.closeReplacesRecord = true;
        t.chrome = chrome(true, true, -1, 3, true);
        return t;
    }
    case ScreenKind::News:
        return information(kind, "NewsListViewCtr", {584, 436}, 5336);
    case ScreenKind::SwapPointList:
        return information(kind, "OperationCalendarViewCtrl", {368, 388}, 5338);
    case ScreenKind::TradingConditions:
        return information(kind, "TradeConditionListViewCtr", {613, 496}, 5339);
    case ScreenKind::DealingAuto: {
        ScreenType t = entry(kind, "DealingHistoryAutoViewCtrl", {785, 356}, 1, 577, 5778);
        t.keptRecord = KR::Kept;
        t.closeReplacesRecord = true;
        t.menuUpdate = MU::WhenAdded;
        t.chrome = chrome(true, false, -1, -1, true);
        return t;
    }
    }
    return ScreenType(); // no kind: never asked
}
#pragma GCC diagnostic pop

QList<ScreenType> makeTable()
{
    QList<ScreenType> table;
    for (ScreenKind kind : kScreenKinds)
        table.append(row(kind));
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
    // A factory for a number with no row would never be asked: its screen
    // would open as a placeholder, or not at all.
    if (!isScreenType(type)) {
        writeLog(QStringLiteral("[ScreenTypes]"),
                 QStringLiteral("a screen factory for type %1, which has no row in the screen-type table").arg(type),
                 true);
        CVN_ASSERT(isScreenType(type), return );
    }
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
