/*
 * Saves the records of the open order windows, re-creates windows from them at start and shows
 * them over a given window. The open windows are read from the window registry, while the waiting
 * records, factories, handlers and the re-created package window sit in one process-wide state
 * behind a mutex. The factories and the all-close handler have to be set before loadSetting, which
 * skips a record whose kind has no factory. Factories, the handler and the main window provider
 * are copied under the lock and called after it is released, so they can call back into this
 * class.
 */
#include "core/OrderDialogsSetting.h"

#include <QHash>
#include <QMutex>
#include <utility>
#include "core/Log.h"
#include "core/SettingInfo.h"
#include "core/WindowRegistry.h"

namespace {

// Main-thread state; the mutex only keeps a stray caller from corrupting it.
// The open windows themselves are in the window registry.
struct Registry
{
    // Recursive, so that a window destroyed while resetForTesting holds the lock can still call a
    // function here from the same thread.
    QRecursiveMutex mutex;
    QList<platform::ObjectPtr> waiting;
    // A shared owner: the window outlives removeOrderDialog and is let go when loadSetting
    // re-creates another or resetForTesting runs.
    OrderWindowPtr packageWindow;
    QHash<qint32, OrderDialogsSetting::Factory> factories;
    std::function<void(const OrderWindowPtr &)> allCloseHandler;
    std::function<QObject *()> mainWindow;
};

Registry &registry()
{
    // Built on the first call, so a factory registered during static initialization already finds
    // it constructed.
    static Registry r;
    return r;
}

// The gate for both registerFactory and loadSetting. ChangeOrder (1) and the -1 of a record
// without a kind fall to the default and are refused.
bool isRecreatedKind(qint32 kind)
{
    switch (kind) {
    case OrderDialogKind::NewOrder:
    case OrderDialogKind::QuickOrder:
    case OrderDialogKind::AllCloseOrder:
    case OrderDialogKind::QuickOrderLarge:
    case OrderDialogKind::QuickOrderHorizontal:
    case OrderDialogKind::PackageOrder:
    case OrderDialogKind::RepeatOrder:
        return true;
    default:
        return false;
    }
}

// The registry's class of the windows of each kind; a class's kind is its
// first line.
constexpr std::pair<qint32, WindowClass> kWindowClasses[] = {
    {OrderDialogKind::NewOrder, WindowClass::Order},
    {OrderDialogKind::ChangeOrder, WindowClass::ChangeOrder},
    {OrderDialogKind::ChangeOrder, WindowClass::ChangeRepeatDesignatedOrder},
    {OrderDialogKind::QuickOrder, WindowClass::QuickOrder},
    {OrderDialogKind::QuickOrderLarge, WindowClass::QuickOrder},
    {OrderDialogKind::QuickOrderHorizontal, WindowClass::QuickOrder},
    {OrderDialogKind::AllCloseOrder, WindowClass::AllCloseOrder},
    {OrderDialogKind::PackageOrder, WindowClass::PackageOrder},
    {OrderDialogKind::RepeatOrder, WindowClass::RepeatDesignatedOrder},
};

} // namespace

// The first matching line wins: kind 1 has two lines and gives ChangeOrder, not
// ChangeRepeatDesignatedOrder.
WindowClass OrderDialogsSetting::windowClassOfDialogType(qint32 dialogType)
{
    for (const auto &[kind, windowClass] : kWindowClasses)
        if (kind == dialogType)
            return windowClass;
    return WindowClass::OtherWindow;
}

// Not a full inverse of windowClassOfDialogType: kinds 2, 4 and 5 share the QuickOrder class, so
// kind 5 goes to QuickOrder and comes back as 2. Code that needs the layout must ask the window's
// own dialogType.
qint32 OrderDialogsSetting::dialogTypeOfWindowClass(WindowClass windowClass)
{
    for (const auto &[kind, c] : kWindowClasses)
        if (c == windowClass)
            return kind;
    return -1;
}

bool OrderDialogsSetting::registerFactory(qint32 dialogType, Factory factory)
{
    if (!isRecreatedKind(dialogType))
        return false;
    Registry &r = registry();
    QMutexLocker l(&r.mutex);
    // A second factory for the same kind replaces the first.
    r.factories.insert(dialogType, std::move(factory));
    return true;
}

void OrderDialogsSetting::setAllCloseOrderDlgHandler(std::function<void(const OrderWindowPtr &)> handler)
{
    Registry &r = registry();
    QMutexLocker l(&r.mutex);
    r.allCloseHandler = std::move(handler);
}

void OrderDialogsSetting::setMainWindowProvider(std::function<QObject *()> provider)
{
    Registry &r = registry();
    QMutexLocker l(&r.mutex);
    r.mainWindow = std::move(provider);
}

QList<OrderWindowPtr> OrderDialogsSetting::getListOfOrderDialog()
{
    // The shared pointers in the list keep each window alive while a caller walks it, even if one
    // of the calls closes a window.
    return WindowRegistry::shared().snapshot()->all<OrderWindowRestorable>();
}

bool OrderDialogsSetting::addOrderDialog(const OrderWindowPtr &window)
{
    if (!window)
        return false;
    WindowRegistry &windows = WindowRegistry::shared();
    // Makes a repeated call harmless: loadSetting calls this for every window it gets, including
    // those that added themselves while their factory ran.
    if (windows.snapshot()->contains(window.get()))
        return true; // opened already, by itself or by its adapter
    const WindowClass windowClass = windowClassOfDialogType(window->dialogType());
    if (windows.open<OrderWindowRestorable>(windowClass, window))
        return true;
    writeLog(QStringLiteral("[OrderDialogs]"),
             QStringLiteral("no room for another window of kind %1").arg(window->dialogType()), false);
    return false;
}

void OrderDialogsSetting::removeOrderDialog(const OrderWindowRestorable *window)
{
    WindowRegistry::shared().close(window);
}

QList<platform::ObjectPtr> OrderDialogsSetting::getTempListOfOrderDialog()
{
    Registry &r = registry();
    QMutexLocker l(&r.mutex);
    return r.waiting;
}

void OrderDialogsSetting::addTempOrderDialog(const platform::ObjectPtr &record)
{
    if (!record)
        return;
    Registry &r = registry();
    QMutexLocker l(&r.mutex);
    r.waiting.append(record);
}

platform::ObjectPtr OrderDialogsSetting::getTempOrderDialog(qint32 dialogType)
{
    Registry &r = registry();
    QMutexLocker l(&r.mutex);
    // dialogTypeOfRecord answers -1 for a record without a kind, so without this test a request
    // for -1 would match one.
    if (dialogType < 0)
        return nullptr; // records that name no kind are never taken
    // Oldest first: with two waiting records of kind 6, a request for 6 takes the earlier one and
    // leaves the other for the next request.
    for (qsizetype i = 0; i < r.waiting.size(); ++i) {
        if (dialogTypeOfRecord(r.waiting.at(i)) == dialogType)
            return r.waiting.takeAt(i);
    }
    return nullptr;
}

qint32 OrderDialogsSetting::dialogTypeOfRecord(const platform::ObjectPtr &record)
{
    // The cast of a null pointer is null, so an empty record answers -1 just like one that does
    // not implement OrderDialogKind.
    const auto *kind = dynamic_cast<const OrderDialogKind *>(record.get());
    return kind ? kind->orderDialogType() : -1;
}

void OrderDialogsSetting::saveSetting()
{
    QList<platform::ObjectPtr> records;
    for (const OrderWindowPtr &window : getListOfOrderDialog()) {
        // A window that answers no record is left out, so the saved list can be shorter than the
        // list of open windows.
        if (auto record = window->orderParamSettingForSave())
            records.append(record);
    }
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (!store)
        return;
    store->saveCurrentOrder(records);
    store->saveSettingModalWindowIsHidden(getTempListOfOrderDialog());
}

void OrderDialogsSetting::loadSetting()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (!store)
        return;
    const auto records = store->getCurrentOrder();
    for (const platform::ObjectPtr &record : records.value_or(QList<platform::ObjectPtr>())) {
        const qint32 kind = dialogTypeOfRecord(record);
        if (!isRecreatedKind(kind))
            continue; // change windows are saved but never come back
        Factory factory;
        std::function<void(const OrderWindowPtr &)> allCloseHandler;
        {
            // The lock covers only the copying; the factory below builds a window that may call
            // addOrderDialog or the waiting list itself.
            Registry &r = registry();
            QMutexLocker l(&r.mutex);
            factory = r.factories.value(kind);
            allCloseHandler = r.allCloseHandler;
        }
        if (!factory) {
            writeLog(QStringLiteral("[OrderDialogs]"),
                     QStringLiteral("no window of kind %1 to re-create").arg(kind), false);
            continue;
        }
        const OrderWindowPtr window = factory(record);
        if (!window)
            continue;
        // The handler gets the window before it is added to the open list, and so also when the
        // registry has no room for it.
        if (kind == OrderDialogKind::AllCloseOrder && allCloseHandler)
            allCloseHandler(window);
        if (kind == OrderDialogKind::PackageOrder) {
            Registry &r = registry();
            QMutexLocker l(&r.mutex);
            r.packageWindow = window;
        }
        addOrderDialog(window);
    }
    const auto waiting = store->getSettingModalWindowIsHidden();
    Registry &r = registry();
    QMutexLocker l(&r.mutex);
    // The stored list replaces the one in memory, including records added while the windows above
    // were created; with nothing stored the list ends up empty.
    r.waiting.clear();
    for (const platform::ObjectPtr &record : waiting.value_or(QList<platform::ObjectPtr>()))
        if (record)
            r.waiting.append(record);
}

void OrderDialogsSetting::showOrderDlgOnWindow(QObject *window)
{
    // Without a given window or a provider, the windows are shown with a null sender.
    if (!window) {
        std::function<QObject *()> mainWindow;
        {
            Registry &r = registry();
            QMutexLocker l(&r.mutex);
            mainWindow = r.mainWindow;
        }
        if (mainWindow)
            window = mainWindow();
    }
    for (const OrderWindowPtr &w : getListOfOrderDialog())
        w->showWindow(window);
}

bool OrderDialogsSetting::isShowAllCloseOrderDlgCtrl()
{
    for (const OrderWindowPtr &w : getListOfOrderDialog())
        if (w->dialogType() == OrderDialogKind::AllCloseOrder)
            return true;
    return false;
}

OrderWindowPtr OrderDialogsSetting::packageWindow()
{
    Registry &r = registry();
    QMutexLocker l(&r.mutex);
    // Null until loadSetting has re-created a package-order window; one added through
    // addOrderDialog alone is not reported here.
    return r.packageWindow;
}

void OrderDialogsSetting::resetForTesting()
{
    Registry &r = registry();
    QMutexLocker l(&r.mutex);
    WindowRegistry::shared().clear();
    r.waiting.clear();
    r.packageWindow.reset();
    r.factories.clear();
    r.allCloseHandler = nullptr;
    r.mainWindow = nullptr;
}
