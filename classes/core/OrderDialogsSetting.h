#pragma once
// The memory of the open order windows (new-order, repeat-order,
// change-order, the three quick-order layouts, the package-order and the
// all-close window): saving their parameter records with the settings,
// re-creating them at the next start and showing them over the main window,
// and the waiting list of records of closed package-order windows.
//
// The windows live in the window layers; they meet this memory through the
// two small interfaces below and register a factory per window kind. The
// list of open windows is the window registry's (WindowRegistry::shared()):
// every open entry that offers OrderWindowRestorable, in opening order.
// Everything runs on the main thread.
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include "platform/KeyedArchive.h"

enum class WindowClass : int;

// The kind of order window a saved parameter record belongs to. The order
// windows' parameter record implements it (its dialogType field).
class OrderDialogKind
{
public:
    enum : qint32 {
        NewOrder = 0,
        ChangeOrder = 1,
        QuickOrder = 2,
        AllCloseOrder = 3,
        QuickOrderLarge = 4,
        QuickOrderHorizontal = 5,
        PackageOrder = 6,
        RepeatOrder = 7,
    };
    virtual ~OrderDialogKind() = default;
    virtual qint32 orderDialogType() const = 0;
};

// What the registry needs of an open order window.
class OrderWindowRestorable
{
public:
    virtual ~OrderWindowRestorable() = default;
    // The window's kind (OrderDialogKind values).
    virtual qint32 dialogType() const = 0;
    // The record to save, refreshed from the window's current inputs and
    // state (getOrderParamSetting, then orderParameSetting). A package-order
    // window answers the local setting of its package view instead.
    virtual platform::ObjectPtr orderParamSettingForSave() = 0;
    // Shows the window over the given one (the main window, or nothing).
    virtual void showWindow(QObject *sender) = 0;
};
using OrderWindowPtr = std::shared_ptr<OrderWindowRestorable>;

class OrderDialogsSetting
{
public:
    // Creates the window of one kind from its saved record, without showing
    // it. The windows of kinds 0, 2, 4, 5 and 7 add themselves to the
    // open-window list; the registry adds the all-close and package-order
    // windows (and any window that did not add itself).
    using Factory = std::function<OrderWindowPtr(const platform::ObjectPtr &record)>;
    // Kinds 0, 2 to 7; kind 1 (change windows) and others are never re-created.
    static bool registerFactory(qint32 dialogType, Factory factory);
    // Receives the re-created all-close window (the main window controller).
    static void setAllCloseOrderDlgHandler(std::function<void(const OrderWindowPtr &)> handler);
    // The main window, used when showOrderDlgOnWindow is given none.
    static void setMainWindowProvider(std::function<QObject *()> provider);

    // The open-window list (a snapshot), and the windows' own entry and exit.
    // A window opened already (by its push adapter, for one) is not added
    // again; false when its class has no room for it (it is then not listed).
    static QList<OrderWindowPtr> getListOfOrderDialog();
    static bool addOrderDialog(const OrderWindowPtr &window);
    static void removeOrderDialog(const OrderWindowRestorable *window);

    // The waiting list of records of closed package-order windows.
    static QList<platform::ObjectPtr> getTempListOfOrderDialog();
    static void addTempOrderDialog(const platform::ObjectPtr &record);
    // The first waiting record of the kind, removed from the list; nothing
    // when there is none.
    static platform::ObjectPtr getTempOrderDialog(qint32 dialogType);

    // Stores each open window's record (in list order) and the waiting list
    // in the settings store.
    static void saveSetting();
    // Re-creates the windows from the stored records and takes the stored
    // waiting list.
    static void loadSetting();
    // Shows every open window over the given window (or the main window).
    static void showOrderDlgOnWindow(QObject *window);
    static bool isShowAllCloseOrderDlgCtrl();

    // The package-order window re-created at start, kept alive here.
    static OrderWindowPtr packageWindow();

    // The window registry's class of the windows of a kind (OtherWindow for
    // a kind of none), and the kind of a class's windows (-1 for none).
    static WindowClass windowClassOfDialogType(qint32 dialogType);
    static qint32 dialogTypeOfWindowClass(WindowClass windowClass);

    // The kind of a saved record; -1 for a record that names none.
    static qint32 dialogTypeOfRecord(const platform::ObjectPtr &record);

    // Tests only: forgets every window (the whole window registry), record,
    // factory and handler.
    static void resetForTesting();
};
