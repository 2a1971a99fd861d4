#pragma once
// What the order windows and the one-click orders need of the rest of the
// program: the service client their orders go through, the main window they
// attach to, and the few requests the main window and the menu answer. The
// application installs an implementation once the session and the main
// window exist; until then this base answers: no service client (an order
// is not sent), the main window and the chart comment list as the window
// requests give them (none yet: an order window stands alone), no
// window-management menu, and the allowable-spread alert shown by itself.
//
// GUI thread, unless a request says otherwise.
#include <QString>

class Calculation;
class QWidget;
class WebService;

class OrderWindowServices
{
public:
    virtual ~OrderWindowServices() = default;

    // The service client of the session; null while there is none. Any thread.
    virtual WebService *service() { return nullptr; }

    // ---- The main window ----
    // The window the order windows attach to: while attached, an order
    // window is its child window, kept above it. Null: none yet, and the
    // order windows stand on their own. The base asks the window requests.
    virtual QWidget *mainWindow();
    // The main window is in full-screen mode (a detached order window then
    // stays its child).
    virtual bool isFullscreenMode() { return false; }
    // The allowable-spread alert over the window, without blocking ("do not
    // show again" turns it off in the order settings). The base shows it on
    // its own.
    virtual void showAllowableSpreadAlert(QWidget *window);
    // The chart comment and alert list, modal over the main window (the
    // base asks the window requests).
    virtual void showCommentChartListDlg();
    // Closes every open pop-up date picker.
    virtual void closeAllPopupDatePickerWindow() {}

    // ---- The menu ----
    // The window-management entry of an order window: added with its tag
    // (5900 to 5902) and title, retitled, removed.
    virtual void addStateMenuNormalOrderWithIndex(int tag, const QString &title)
    {
        (void)tag;
        (void)title;
    }
    virtual void addStateMenuQuickOrderWithIndex(int tag, const QString &title)
    {
        (void)tag;
        (void)title;
    }
    virtual void removeNormalOrderMenuAtIndex(int tag) { (void)tag; }
    // The order settings window on the page (modal).
    virtual void openOrderSettingScreenWithInitialViewCtrlIdx(int index) { (void)index; }

    // ---- After an order request got no reply ----
    // Reads the customer's orders and positions from the service again, so
    // the lists show whether the order went through. Runs on the order's
    // queue (never the GUI thread). The base reads them into the data cache
    // through service(), under the lock of calculation().
    virtual void reloadOrdersAndPositions();
    // The calculation of the push dispatch, which changes the same lists as
    // executions come in; null while there is none. Any thread.
    virtual Calculation *calculation() { return nullptr; }
};

// The installed services, or the base. Never null.
OrderWindowServices *orderWindowServices();
// Installs them (nullptr restores the base). Not owned.
void setOrderWindowServices(OrderWindowServices *services);
