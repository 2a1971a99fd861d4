/*
 * Shows one settings page at a time beside a list of titles, and puts the edits in force on OK.
 * The row number ties the parts together: it indexes the title keys, the page array and the Page
 * enum, so the three must keep the same order. The constructor takes the working copy, makes the
 * pages on it, and then windowDidLoad builds the widgets and selects the first page. Each later
 * change of page goes through selectViewAtIndex, which lets the page being left write its edits
 * first. pushOKButton saves the page still on view, copies the working copy to the shared
 * settings, and then tells the other screens.
 */
#include "settings/MainOrderSettingViewCtrl.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <algorithm>

#include "core/SettingInfo.h"
#include "core/WindowRegistry.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/NotificationCenter.h"
#include "push/dispatch/PushManager.h"
#include "settings/ChoiceSettingViewCtrl.h"
#include "settings/DeleteMenuSettingTrendLineViewCtrl.h"
#include "settings/InitValueSettingViewCtrl.h"
#include "settings/LotNumberSettingViewCtrl.h"
#include "settings/MarginStatusBarSettingViewCtrl.h"
#include "settings/OrderMethodSettingViewCtrl.h"
#include "settings/OrderOperatorSettingViewCtrl.h"
#include "settings/OrderSettingNotifications.h"
#include "settings/PerPairSettingViewCtrl.h"
#include "settings/QuickOrderSettingViewCtrl.h"
#include "settings/SettingsPageKit.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"

using namespace settingskit;

namespace {

// Layout measures in pixels. kButtonArea is what the list and the page leave free of the window's
// height: in a window 700 high they get 700 - 52 = 648 and, starting at 5, end at 653, above the
// buttons.
constexpr int kListRowHeight = 22;
constexpr int kMargin = 10;
constexpr int kButtonArea = 52;

} // namespace

// The position of a key is the row of its title and the index of its page, so a new page needs its
// entry at the same place here, in the Page enum and in m_arrSettingScreen, and kPageCount raised.
QList<const char *> MainOrderSettingViewCtrl::pageTitleKeys()
{
    return {"ORD_STG_menu_item_initial",
            "ORD_STG_menu_item_rate_list",
            "ORD_STG_menu_item_rate_panel",
            "ORD_STG_menu_item_order_operation",
            "ORD_STG_menu_item_curencypair",
            "ORD_STG_menu_item_pip",
            "ORD_STG_menu_item_lot",
            "ORD_STG_menu_item_quick_order",
            "ORD_STG_menu_item_foreground",
            "ORD_Delete_Setting_menu_Trendline_New",
            "ORD_STG_menu_item_quit",
            "ORD_STG_menu_item_alert",
            "ORD_STG_margin_status_bar_menu_item"};
}

// An index outside 0 to kPageCount - 1 falls back to the first page: 12 is kept, while 13 and -1
// become 0.
MainOrderSettingViewCtrl::MainOrderSettingViewCtrl(int initialSettingViewCtrlIdx, QWidget *parent)
    : SingleDialog(WindowClass::OtherWindow, parent),
      m_initialSettingViewCtrlIdx(
          initialSettingViewCtrlIdx >= 0 && initialSettingViewCtrlIdx < kPageCount ? initialSettingViewCtrlIdx : 0)
{
    setObjectName(QStringLiteral("MainOrderSettingViewCtrl"));
    // The working copy starts from the stored quit setting.
    if (SettingInfo *store = SettingInfo::existingSettingInfo())
        store->getQuitSetting();
    m_orderSettings = OrderSettings::copyDataFromInstance();
    const auto op = m_orderSettings->orderOperation();
    // These four switches are remembered as they were at opening; pushOKButton compares them with
    // the edited copy to decide which further screens need a new layout.
    m_oneClickinitial = op->oneClick;
    m_oneClickDotenOrderInitial = op->oneClickDotenOrder;
    m_positionLockInitial = op->positionLock;
    m_swapPointTransferInitial = op->swapPointTransfer;
    // The pages are made without a parent, in the order of the Page enum, and share the one
    // working copy. They must exist before windowDidLoad, which selects the first page from this
    // list.
    m_arrSettingScreen = {new InitValueSettingViewCtrl(m_orderSettings),
                          new OrderMethodRateListSettingViewCtrl(m_orderSettings),
                          new OrderMethodRatePanelSettingViewCtrl(m_orderSettings),
                          new OrderOperatorSettingViewCtrl(m_orderSettings),
                          new CurencyPairSettingViewCtrl(m_orderSettings),
                          new PIPOrderSettingViewCtrl(m_orderSettings),
                          new LotNumberSettingViewCtrl(m_orderSettings),
                          new QuickOrderSettingViewCtrl(m_orderSettings),
                          new ForeGroundSettingViewCtrl(m_orderSettings),
                          new DeleteMenuSettingTrendLineViewCtrl(m_orderSettings),
                          new ExitSettingViewCtrl(m_orderSettings),
                          new AlertSettingViewCtrl(m_orderSettings),
                          new MarginStatusBarSettingViewCtrl(m_orderSettings)};
    windowDidLoad();
}

MainOrderSettingViewCtrl::~MainOrderSettingViewCtrl()
{
    // The pages the scroll area does not hold are the window's to delete.
    if (m_pageArea)
        m_pageArea->takeWidget();
    // takeWidget has given the shown page back without a parent, so the whole list can be deleted
    // here in the same way.
    qDeleteAll(m_arrSettingScreen);
}

// Builds the title list, the page area and the buttons, and selects the first page last, because
// selectViewAtIndex and layoutWindow use all of these widgets without a null check.
void MainOrderSettingViewCtrl::windowDidLoad()
{
    if (const QPixmap icon = bundleImageNamed(QStringLiteral("app_icon")); !icon.isNull())
        setWindowIcon(icon);
    setWindowTitle(text("ORD_STG_window_title"));
    paintWindowBackground(this);

    m_listItemSetting = new QListWidget(this);
    m_listItemSetting->setObjectName(QStringLiteral("listItemSetting"));
    m_listItemSetting->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listItemSetting->setUniformItemSizes(true);
    setPageListColours(m_listItemSetting, labelColour());
    for (const char *key : pageTitleKeys()) {
        auto *item = new QListWidgetItem(text(key), m_listItemSetting);
        item->setSizeHint(QSize(0, kListRowHeight));
    }

    m_pageArea = new QScrollArea(this);
    m_pageArea->setObjectName(QStringLiteral("pageArea"));
    // The area stretches the page to its own size; otherwise the page would keep the size it had
    // when it was put in.
    m_pageArea->setWidgetResizable(true);
    m_pageArea->setFrameShape(QFrame::NoFrame);
    // An unfilled viewport lets the background painted on the window show behind the page.
    m_pageArea->viewport()->setAutoFillBackground(false);

    m_okButton = new QPushButton(text("ORD_STG_button_ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(text("ORD_STG_button_cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // A push button in a dialog is auto-default and would take the Enter key while it has the
    // focus; switching that off for Cancel leaves Enter to OK.
    m_cancelButton->setAutoDefault(false);
    connect(m_okButton, &QPushButton::clicked, this, [this] { pushOKButton(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { pushCancelButton(); });
    // A click or a key in the list shows the page of the row; the list keeps
    // no empty selection.
    connect(m_listItemSetting, &QListWidget::currentRowChanged, this, [this](int row) {
        // Going back to the row of the shown page emits the signal again, this time with a valid
        // row; selectViewAtIndex then returns early because that page is already current.
        if (row < 0)
            m_listItemSetting->setCurrentRow(
                m_currentViewController ? int(m_arrSettingScreen.indexOf(m_currentViewController)) : 0);
        else
            selectViewAtIndex(row);
    });

    // The font is set before the titles are measured, so that the width of the list fits the font
    // it is drawn in.
    ApplicationFont::applyAppFont(this);
    // The list as wide as its longest title.
    const QFontMetrics metrics(m_listItemSetting->font());
    int widest = 0;
    for (const char *key : pageTitleKeys())
        widest = std::max(widest, metrics.horizontalAdvance(text(key)));
    // The list is never narrower than 170: a longest title of 120 gives 156 and so 170, one of 200
    // gives 236.
    m_listItemSetting->setFixedWidth(std::max(170, widest + 36));
    setMinimumSize(760, 540);
    // The size is set before the first page is selected, since layoutWindow works from the
    // window's current rectangle.
    resize(940, 700);
    selectViewAtIndex(m_initialSettingViewCtrlIdx);
}

void MainOrderSettingViewCtrl::show(QWidget *parent)
{
    runModal(parent);
}

// Swaps the page in the area for the one at the index. It serves both the list's signal and direct
// callers; an index out of range or the page already shown changes nothing.
void MainOrderSettingViewCtrl::selectViewAtIndex(int index)
{
    if (index < 0 || index >= kPageCount)
        return;
    if (m_listItemSetting->currentRow() != index) {
        // On a direct call the list has to follow. Its signals are blocked meanwhile, or
        // currentRowChanged would enter this function a second time.
        const QSignalBlocker block(m_listItemSetting);
        m_listItemSetting->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    BaseOrderSettingViewCtrl *next = m_arrSettingScreen.at(index);
    if (m_currentViewController == next)
        return;
    if (m_currentViewController) {
        // The page being left writes to the shared copy before the next one is shown.
        m_currentViewController->updateSettings();
        // setWidget deletes the widget the area still holds, so the old page must be taken out
        // first to stay usable for a later visit.
        m_pageArea->takeWidget();
        m_currentViewController->hide();
    }
    m_currentViewController = next;
    next->view();
    m_pageArea->setWidget(next);
    next->show();
    // Runs once m_currentViewController is the new page, because the height of the area depends on
    // which page that is.
    layoutWindow();
    next->viewIsAddedToSuperView();
}

// Places the widgets by hand. In a window of 940 by 700 with a list 170 wide, the page starts at x
// 190 and is 940 - 190 - 10 = 740 wide; with buttons 90 wide, OK starts at 840 and Cancel at 742.
void MainOrderSettingViewCtrl::layoutWindow()
{
    const QRect content = rect();
    m_listItemSetting->setGeometry(kMargin, 5, m_listItemSetting->width(), content.height() - kButtonArea);
    // The page hangs 5 points below the top, right of the list; the per-pair
    // pages reach down to the buttons' band, the others are as high as they
    // need (the area scrolls them when the window is lower).
    const int x = m_listItemSetting->geometry().right() + 1 + 20 - kMargin;
    const int width = content.width() - x - kMargin;
    int height = content.height() - kButtonArea;
    const bool perPair = qobject_cast<PerPairSettingViewCtrl *>(m_currentViewController) != nullptr;
    // The lower of the two heights wins: with 648 available, a page asking for 400 gets 402 and
    // one asking for 900 gets 648.
    if (m_currentViewController && !perPair)
        height = std::min(height, m_currentViewController->sizeHint().height() + 2);
    m_childViewFrame = QRect(x, 5, std::max(0, width), std::max(0, height));
    m_pageArea->setGeometry(m_childViewFrame);
    const QSize ok = m_okButton->sizeHint();
    const QSize cancel = m_cancelButton->sizeHint();
    // Both buttons take the width of the wider one, and at least 90, so that longer translated
    // captions still fit.
    const int buttonWidth = std::max({ok.width(), cancel.width(), 90});
    const int y = content.height() - kMargin - ok.height();
    m_okButton->setGeometry(content.width() - kMargin - buttonWidth, y, buttonWidth, ok.height());
    m_cancelButton->setGeometry(m_okButton->x() - 8 - buttonWidth, y, buttonWidth, cancel.height());
}

void MainOrderSettingViewCtrl::resizeEvent(QResizeEvent *event)
{
    SingleDialog::resizeEvent(event);
    layoutWindow();
    // The page is told after layoutWindow, when the area around it already has its new geometry.
    if (m_currentViewController) {
        m_currentViewController->superViewDidResize();
        m_currentViewController->resetFrameTable();
    }
}

// Works on one snapshot of the window registry and stops at the first listed class that has a
// window open.
bool MainOrderSettingViewCtrl::isAnyOrderWindowOpen()
{
    const auto snapshot = WindowRegistry::shared().snapshot();
    for (WindowClass c :
         {WindowClass::Order, WindowClass::QuickOrder, WindowClass::RepeatDesignatedOrder, WindowClass::ChangeOrder,
          WindowClass::ChangeRepeatDesignatedOrder, WindowClass::ChangeCloseOrder, WindowClass::PackageOrder,
          WindowClass::AllCloseOrder, WindowClass::CloseOrder, WindowClass::PackageCloseOrder,
          WindowClass::MultiCloseOrder, WindowClass::SwapPointTransfer})
        if (snapshot->count(c) > 0)
            return true;
    return false;
}

void MainOrderSettingViewCtrl::pushOKButton()
{
    // Pages left earlier wrote their edits in selectViewAtIndex; the one still shown has not, and
    // must do so before the copy is put in force.
    if (m_currentViewController)
        m_currentViewController->updateSettings();
    m_orderSettings->copyDataToInstance();

    // The screens that read the changed settings lay themselves out anew.
    const auto op = m_orderSettings->orderOperation();
    // Rate lists and rate panels are laid out after every OK, the others only on a change: if just
    // the position lock was switched, three kinds are updated.
    QList<ScreenKind> types = {ScreenKind::RateList, ScreenKind::RatePanel};
    if (op->oneClick != m_oneClickinitial)
        types << ScreenKind::PositionSummary << ScreenKind::PositionAndOrderList;
    if (op->oneClickDotenOrder != m_oneClickDotenOrderInitial)
        types << ScreenKind::PositionSummary << ScreenKind::PositionAndOrderList;
    if (op->positionLock != m_positionLockInitial || op->swapPointTransfer != m_swapPointTransferInitial)
        types << ScreenKind::PositionAndOrderList;
    for (ScreenKind type : std::as_const(types))
        screenRequests().updateScreenLayoutOfType(type, ScreenRequests::Tabs::Every);

    // The page on view at OK decides which of these two notifications goes out; with any other
    // page shown, neither does.
    auto &center = platform::NotificationCenter::defaultCenter();
    if (qobject_cast<QuickOrderSettingViewCtrl *>(m_currentViewController))
        center.postNotificationName(OrderSettingNotifications::changeQuickOrderSetting);
    else if (qobject_cast<LotNumberSettingViewCtrl *>(m_currentViewController))
        center.postNotificationName(OrderSettingNotifications::changeLotNumberSetting);

    shellRequests().refreshMarginStatusBar();
    // With such a screen open, the notification takes the place of this window's own request for
    // the summary.
    if (screenRequests().checkExistScreen(ScreenKind::DealingAuto))
        center.postNotificationName(OrderSettingNotifications::changeCalendarBase);
    else
        requestProfitLossSummary();
    center.postNotificationName(OrderSettingNotifications::changeOrderOperationSetting);
    shellRequests().setLoginInfo(m_orderSettings->orderInitial()->crossOrder == 1);
    // The dialog ends before the notice appears, so the notice belongs to the main window. It is
    // held in a member, which keeps it alive after this function returns.
    accept();

    if (isAnyOrderWindowOpen()) {
        m_orderWarningDlg =
            std::make_unique<AlertDlgCtrl>(text("ORD_STG_order_window_notice_title"),
                                           text("ORD_STG_order_window_notice_message"), QStringLiteral("OK"));
        m_orderWarningDlg->showAlertWindow(shellRequests().window());
    }
}

void MainOrderSettingViewCtrl::requestProfitLossSummary()
{
    // On the push dispatch's summary queue with the period the shared
    // settings now hold; the GUI thread goes on at once (the window closes
    // while the service answers). The reply, empty on failure, replaces the
    // cache's summary on the GUI thread, and the bar shows it; nothing of the
    // window is touched by then.
    PushManager *push = sessionServices().pushManager();
    // Without a push manager no request is made, and the refresh already done in pushOKButton is
    // the only one.
    if (!push)
        return;
    push->queueProfitLossSummary([] { shellRequests().refreshMarginStatusBar(); });
}

// Neither updateSettings nor copyDataToInstance runs here, so the edits of the shown page are not
// even written to the working copy.
void MainOrderSettingViewCtrl::pushCancelButton()
{
    reject();
}
