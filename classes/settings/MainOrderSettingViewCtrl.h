#pragma once
// The order settings window: the thirteen pages of the user's order
// preferences beside a list of their titles, OK and Cancel. It edits a
// working copy of the shared order settings (made when the window is made,
// after the stored quit setting has been read back into them); every page
// shares the copy. The page shown first is the one the opener asks for
// (0 the menu and the order windows' gear menus, 1 the rate list, 2 the
// rate panel, 7 the quick-order windows, 12 the margin status bar).
//
// A page writes the copy when the user leaves it and at OK (updateSettings).
// OK puts the copy in force (copyDataToInstance), re-lays out the rate
// lists and rate panels of every tab (and the position summaries and the
// positions-and-orders screens when the one-click, close-and-reverse or
// lock switches changed), refreshes the margin status bar and the login
// line, posts the notifications (OrderSettingNotifications), asks the
// service for the day's profit and loss when no today's dealings screen is
// open (on the push dispatch's summary queue, never on the GUI thread; the
// reply reaches the data cache and the bar later), closes, and tells the user when order windows are open that
// they keep their old values. Cancel, or closing the window, drops the
// copy; what the pages applied elsewhere meanwhile (the margin bar's
// colours, the foreground notifications) stays. The window writes no file:
// the central save stores the shared settings. Modal; GUI thread only.
#include <QList>
#include <QRect>
#include <memory>
#include "mainwindow/api/SingleDialog.h"

class AlertDlgCtrl;
class BaseOrderSettingViewCtrl;
class OrderSettings;
class QListWidget;
class QPushButton;
class QScrollArea;

class MainOrderSettingViewCtrl : public SingleDialog
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 13;
    enum Page {
        InitValuePage,
        RateListPage,
        RatePanelPage,
        OrderOperatorPage,
        CurencyPairPage,
        PIPOrderPage,
        LotNumberPage,
        QuickOrderPage,
        ForeGroundPage,
        TrendLinePage,
        ExitPage,
        AlertPage,
        MarginStatusBarPage
    };

    explicit MainOrderSettingViewCtrl(int initialSettingViewCtrlIdx = 0, QWidget *parent = nullptr);
    ~MainOrderSettingViewCtrl() override;

    // Centred over the parent's window and run modally; returns when closed.
    void show(QWidget *parent);
    // Shows the page (0 to 12).
    void selectViewAtIndex(int index);
    void pushOKButton();
    void pushCancelButton();

    int initialSettingViewCtrlIdx() const { return m_initialSettingViewCtrlIdx; }
    const std::shared_ptr<OrderSettings> &orderSettings() const { return m_orderSettings; }
    const QList<BaseOrderSettingViewCtrl *> &arrSettingScreen() const { return m_arrSettingScreen; }
    BaseOrderSettingViewCtrl *currentViewController() const { return m_currentViewController; }
    template <class Page>
    Page *page() const
    {
        for (BaseOrderSettingViewCtrl *p : m_arrSettingScreen)
            if (auto *typed = qobject_cast<Page *>(p))
                return typed;
        return nullptr;
    }
    QRect childViewFrame() const { return m_childViewFrame; }
    QListWidget *listItemSetting() const { return m_listItemSetting; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    // The notice shown after OK while order windows were open (null when none).
    AlertDlgCtrl *orderWarningDlg() const { return m_orderWarningDlg.get(); }
    bool oneClickinitial() const { return m_oneClickinitial; }

    // The page titles' keys, in page order.
    static QList<const char *> pageTitleKeys();
    // Some window that takes its values from the order settings when it
    // opens is open (order, quick-order, change, settlement, package and
    // swap-point windows).
    static bool isAnyOrderWindowOpen();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void windowDidLoad();
    void layoutWindow();
    void requestProfitLossSummary();

    int m_initialSettingViewCtrlIdx = 0;
    std::shared_ptr<OrderSettings> m_orderSettings;
    QList<BaseOrderSettingViewCtrl *> m_arrSettingScreen;
    BaseOrderSettingViewCtrl *m_currentViewController = nullptr;
    QRect m_childViewFrame;
    bool m_oneClickinitial = false;
    bool m_oneClickDotenOrderInitial = false;
    bool m_positionLockInitial = false;
    bool m_swapPointTransferInitial = false;
    QListWidget *m_listItemSetting = nullptr;
    QScrollArea *m_pageArea = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    std::unique_ptr<AlertDlgCtrl> m_orderWarningDlg;
};
