// The change-order window: opening, the class's windows, loading the
// order's rows, the frame of a change, and sending the change.
#include "orders/change/ChangeOrderWinCtrl.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <memory>
#include <optional>

#include "WebService/MarketConditionLookup.h"
#include "WebService/WebService.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "orders/change/BaseChangeOrderViewCtrl.h"
#include "orders/change/ChangeOrderPageHost.h"
#include "orders/window/OrderSubmission.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "orders/common/OrderWindowColors.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "push/cache/CommonUtils.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/BoxStacking.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/CustomOrderTypeView.h"
#include "platform/SessionWork.h"

namespace {

// Both texts are localization keys, looked up here. Without a target the box goes over the shell's
// main window.
void alertOver(QObject *target, const char *titleKey, const char *messageKey)
{
    AlertDlgCtrl box(localizedString(QString::fromLatin1(titleKey)), localizedString(QString::fromLatin1(messageKey)));
    box.showAlertWindowWithTarget(target ? target : shellRequests().window());
}

// Unset for an empty list or a null first row, so two such lists compare as the same order.
OptionalText firstOrderId(const QList<ChangeOrderWinCtrl::OrderRow> &rows)
{
    return rows.isEmpty() || !rows.first() ? std::nullopt : rows.first()->orderId;
}

// Missing order operation settings count as the condition not being offered.
bool offersBidAskStopLoss()
{
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    return operation && operation->bidAskStopLoss;
}

// Read when the service has accepted a change, so a setting altered while the window was open
// takes effect.
bool dealAcceptance()
{
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    return operation && operation->dealAcceptance;
}

} // namespace

// ---------------------------------------------------------------- opening

ChangeOrderWinCtrl *ChangeOrderWinCtrl::showOpenOrder(const std::shared_ptr<OpenOrderParam> &param, QObject *target,
                                                      bool contentChanged)
{
    return openChangeWindow(param, target, contentChanged, WindowClass::ChangeOrder,
                            [] { return new ChangeOrderWinCtrl(); });
}

// All checks come before make(), so a refused request creates no window. The caller gets null for
// every refusal and cannot tell from it which rule applied; where the user needs a reason, a box
// has already been shown here.
ChangeOrderWinCtrl *ChangeOrderWinCtrl::openChangeWindow(const std::shared_ptr<OpenOrderParam> &param, QObject *target,
                                                         bool contentChanged, WindowClass windowClass,
                                                         const std::function<ChangeOrderWinCtrl *()> &make)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    CVN_ASSERT(param && param->isChangeOrder, return nullptr);
    // One change window of the class on show at a time.
    for (const QPointer<ChangeOrderWinCtrl> &open : windowsOfClass(windowClass)) {
        // Hidden windows do not block a new one here; the loop goes on to the next entry.
        if (!open || !open->isVisible())
            continue;
        const std::shared_ptr<OpenOrderParam> &shown = open->openOrderParam();
        // A request for the order already on show is dropped silently; one for a different order
        // is explained to the user. Neither opens a second window.
        if (!shown || firstOrderId(shown->dataList) != firstOrderId(param->dataList))
            alertOver(target, "ORDER_ISSHOWING_WINDOW_TITLE", "ORDER_ISSHOWING_MESSAGE");
        return nullptr;
    }
    for (const OrderRow &row : param->dataList) {
        // One such row among the order's rows is enough to refuse. A null row passes this loop and
        // is caught by canChange below.
        if (row && leadingInt(row->orderType) == OrderWireCode::TypeBidAskStopLoss && !offersBidAskStopLoss()) {
            alertOver(target, "ORD_Change_Screen_title", "ORD_EXECUTION_BIDASK_STOPLOSS_NOT_SET_WARNING_MESSAGE");
            return nullptr;
        }
    }
    // The Change controls are enabled only for an order a panel shows; its
    // rows may have left the cache since.
    if (!canChange(param->dataList))
        return nullptr;
    ChangeOrderWinCtrl *w = make();
    // Set before the window loads, because buildDataBlock takes the order's rows from these
    // parameters and would select no panel without them.
    w->setOpenOrderParam(param);
    w->m_contentIsModified = contentChanged;
    static QStringList noMenuTags;
    if (!w->AttachableWindow::registerWindow(windowClass, noMenuTags,
                                             localizedString(QStringLiteral("ORD_Change_Screen_title")))) {
        // The window has not been loaded or shown yet and make() handed over a plain pointer, so
        // it must be deleted here.
        delete w;
        return nullptr;
    }
    w->setWindowLevel(kLevelAttached);
    w->loadWindow();
    w->showWindow(target);
    return w;
}

QList<QPointer<ChangeOrderWinCtrl>> ChangeOrderWinCtrl::getListOfOrderListWindowController()
{
    return windowsOfClass(WindowClass::ChangeOrder);
}

// The registry holds adapters, not windows, so each entry is unwrapped to its widget and those of
// another type are skipped. The result holds guarded pointers: an entry turns null if its window
// is destroyed, which is why the callers test each one.
QList<QPointer<ChangeOrderWinCtrl>> ChangeOrderWinCtrl::windowsOfClass(WindowClass windowClass)
{
    QList<QPointer<ChangeOrderWinCtrl>> out;
    for (const auto &entry : WindowRegistry::shared().snapshot()->windows<OpenWindow>(windowClass))
        if (auto *adapter = dynamic_cast<PushReceiverAdapter *>(entry.get()))
            if (auto *w = qobject_cast<ChangeOrderWinCtrl *>(adapter->widget()))
                out.append(w);
    return out;
}

bool ChangeOrderWinCtrl::isDisplaying()
{
    return isDisplayingOfClass(WindowClass::ChangeOrder);
}

bool ChangeOrderWinCtrl::isDisplayingOfClass(WindowClass windowClass)
{
    // A window that is hidden while its change is being settled is still busy, and counts as
    // displayed.
    for (const QPointer<ChangeOrderWinCtrl> &w : windowsOfClass(windowClass))
        if (w && (w->isVisible() || w->isBusyToOrder()))
            return true;
    return false;
}

// Needs no window or loaded legs, so it can be asked before one is opened and again for rows that
// were just reread.
bool ChangeOrderWinCtrl::canChange(const QList<OrderRow> &rows)
{
    return ChangeOrderPageHost::changePanelOf(rows) >= 0;
}

// Looks at the sub id alone, so it can differ from the panel. An IFD opening row with a
// time-specified condition gives 2 here, while its panel is type 5.
int ChangeOrderWinCtrl::convertToOpenParamOrderType(const OrderSearchDtos &row)
{
    switch (leadingInt(row.orderSubId)) {
    case OrderWireCode::SubIfdIf:
    case OrderWireCode::SubIfdDone:
        return 2;
    case OrderWireCode::SubOcoFirst:
    case OrderWireCode::SubOcoSecond:
        return 1;
    case OrderWireCode::SubIfoIf:
    case OrderWireCode::SubIfoOcoFirst:
    case OrderWireCode::SubIfoOcoSecond:
        return 3;
    case OrderWireCode::SubStreaming:
        return 4;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- the window

ChangeOrderWinCtrl::ChangeOrderWinCtrl()
    : ChangeOrderWinCtrl([](OrderWinCtrl &window) { return std::make_unique<ChangeOrderPageHost>(window); })
{
}

// The base class receives the maker. A derived window must pass one that makes a
// ChangeOrderPageHost or a class derived from it, because changePageHost relies on that.
ChangeOrderWinCtrl::ChangeOrderWinCtrl(const PageHostMaker &makePageHost)
    : OrderWinCtrl(QStringLiteral("OrderWinCtrl"), makePageHost)
{
}

ChangeOrderWinCtrl::~ChangeOrderWinCtrl() = default;

ChangeOrderPageHost &ChangeOrderWinCtrl::changePageHost() const
{
    // An unchecked downcast: it is valid only as long as the maker given to the constructor kept
    // to that type.
    return static_cast<ChangeOrderPageHost &>(pageHost());
}

// Null while no change panel is on show, so each user of it in this class tests the result first.
BaseChangeOrderViewCtrl *ChangeOrderWinCtrl::currentChangeOrderViewCtrl() const
{
    return BaseChangeOrderViewCtrl::of(currentOrderTypeViewCtrl());
}

// Empty when there are no parameters, no rows or a null last row. The same id goes into the change
// records and finds the order again after a reread, so dataList must keep the order's rows until
// then.
QString ChangeOrderWinCtrl::orderId() const
{
    const std::shared_ptr<OpenOrderParam> &param = openOrderParam();
    if (!param || param->dataList.isEmpty() || !param->dataList.last())
        return QString();
    return textOrEmpty(param->dataList.last()->orderId);
}

// Fills the parameters first, then the legs, then the header, and selects the tab last, so that
// the panel is chosen when its data is in place.
void ChangeOrderWinCtrl::buildDataBlock()
{
    const std::shared_ptr<OpenOrderParam> &param = openOrderParam();
    const QList<OrderRow> rows = param ? param->dataList : QList<OrderRow>();
    // The opening row carries the pair and the cross order setting and need not be the first in
    // the list.
    const OrderRow first = ChangeOrderPageHost::openingRowOf(rows);
    if (param && first) {
        const auto pair = marketConditionLookup()->searchMarketConditionFromCode(textOrEmpty(first->symbolCode));
        // An unknown pair code leaves the currency pair unset instead of keeping an older value.
        param->currencyPair = pair ? pair->symbolText : std::nullopt;
        param->orderType = convertToOpenParamOrderType(*first);
    }
    const int panel = changePageHost().loadOrderRows(rows);
    // Read after loadOrderRows has filled the first leg. If the load was rejected the leg is
    // empty, so no trigger condition of an earlier order can show the indicator.
    const int type = leadingInt(changePageHost().inputOrderDtoFirst().orderType);
    setIsActivatePriceVisible(type == OrderWireCode::TypeTriggerLimit || type == OrderWireCode::TypeTriggerStop);
    if (StatisticViewController *header = statisticViewController()) {
        header->setIsOrderChange(true);
        header->setOrderType(param ? param->orderType : 0);
        header->setCurrencyPair(param ? param->currencyPair : std::nullopt);
        header->setOrderBuySell(0);
        header->setCrossOderType(first ? first->straddle : std::nullopt);
    }
    // With no panel for the rows no tab is selected, and currentChangeOrderViewCtrl has to be
    // treated as possibly null afterwards.
    if (panel >= 0)
        selectOrderTypeByTag(panel);
}

void ChangeOrderWinCtrl::buildUIFirstLoad()
{
    // The base goes first because the texts and the menu item below belong to controls it has
    // built.
    OrderWinCtrl::buildUIFirstLoad();
    setWindowTitle(localizedString(QStringLiteral("ORD_Change_Screen_title")));
    const Controls &ui = controls();
    ui.cancel->setText(localizedString(QStringLiteral("ORD_Cancel")));
    // The chart comment list is the new-order window's item only.
    if (ui.mniCommentChartList) {
        ui.gearMenu->removeAction(ui.mniCommentChartList);
        ui.mniCommentChartList->setVisible(false);
    }
}

void ChangeOrderWinCtrl::windowDidLoad()
{
    // The steps below work on the current panel, the tabs and the footer, so they follow the
    // base's own loading.
    OrderWinCtrl::windowDidLoad();
    disableOrderTypeMenuView();
    controls().activatePriceVisibleBtn->setVisible(isActivatePriceVisible());
    // Disabling the button would make Qt draw its icon greyed, which the next call prevents.
    controls().activatePriceVisibleBtn->setEnabled(false);
    keepIndicatorLook();
    updateOrderButton();
}

void ChangeOrderWinCtrl::disableOrderTypeMenuView()
{
    const Controls &ui = controls();
    BaseChangeOrderViewCtrl *panel = currentChangeOrderViewCtrl();
    if (panel)
        panel->page()->disableComponents();
    // The kind of a pending order cannot be changed: its tab is the only one.
    const int shown = panel ? panel->page()->orderType() : -1;
    for (CustomOrderTypeView *tab : ui.orderTypeContainerView->orderTypeViews()) {
        if (tab->tagName() == shown)
            continue;
        // The tab and its label are separate widgets, so the label has to be painted in the
        // disabled colour as well.
        tab->setIsDisableView(true);
        orderwindow::paintText(ui.orderTypeContainerView->labelWithTag(tab->tagName()),
                               ColorDataBases::colorStringDisable());
    }
    ui.remainOrder->setChecked(false);
    ui.remainOrder->setEnabled(false);
    ui.lblRemainOrder->setEnabled(false);
    orderwindow::paintText(ui.lblRemainOrder, ColorDataBases::colorStringDisable());
}

// The look is applied again after the base's refresh, because an icon set there would lack the
// picture for the disabled state.
void ChangeOrderWinCtrl::refreshTitleBar()
{
    OrderWinCtrl::refreshTitleBar();
    keepIndicatorLook();
}

// Takes the pixmap the icon gives for its normal state and registers it for the disabled state
// too, so Qt does not generate a grey one.
void ChangeOrderWinCtrl::keepIndicatorLook()
{
    // The indicator is disabled (it does nothing) but keeps its picture.
    QPushButton *indicator = controls().activatePriceVisibleBtn;
    if (!indicator)
        return;
    QIcon icon = indicator->icon();
    icon.addPixmap(icon.pixmap(indicator->iconSize()), QIcon::Disabled);
    // icon() returned a copy, so the added pixmap shows only once the icon is set back on the
    // button.
    indicator->setIcon(icon);
}

// ---------------------------------------------------------------- sending

void ChangeOrderWinCtrl::orderButtonClicked()
{
    BaseChangeOrderViewCtrl *panel = currentChangeOrderViewCtrl();
    if (!panel)
        return;
    // Moving the focus to the button takes it from the field being edited, so that field finishes
    // its editing before the input is checked.
    controls().btnOrder->setFocus();
    if (!panel->page()->isValidateInputMultiOrderDto())
        return;
    if (controls().confirmScreen->isChecked()) {
        // The confirmation runs modally and events go on being handled, so the window may be
        // destroyed before the call returns; no member may be touched until this pointer has been
        // tested.
        QPointer<ChangeOrderWinCtrl> self(this);
        // Set before the run, since orderProcessing is called from inside it and uses this flag to
        // tell a confirmation from a direct send.
        m_confirming = true;
        // Cleared each time, or an Order click from an earlier confirmation would let a cancelled
        // one through.
        m_confirmed = false;
        submission().runConfirmation(localizedString(QStringLiteral("ORD_Confirm_order_change_title")));
        if (!self)
            return;
        m_confirming = false;
        if (!m_confirmed) {
            // Back, or the dialog closed: nothing is sent.
            updateRate(currentRate());
            return;
        }
    }
    // Reached at once when the confirmation box is not ticked, otherwise only after the dialog was
    // answered with Order.
    sendChange();
}

void ChangeOrderWinCtrl::orderProcessing()
{
    // The confirmation's Order: the change goes out once its modal run is over.
    if (m_confirming) {
        // Only records the answer; orderButtonClicked reads it after the dialog has closed and
        // does the sending. Sending here would put the request and its result boxes inside the
        // modal run.
        m_confirmed = true;
        return;
    }
    sendChange();
}

bool ChangeOrderWinCtrl::checkContentIsModified()
{
    // A change made before the window opened settles the question without asking the panel, whose
    // inputs may equal the loaded values.
    if (m_contentIsModified)
        return true;
    BaseChangeOrderViewCtrl *panel = currentChangeOrderViewCtrl();
    return panel && panel->checkContentIsModified();
}

// Builds one of the three records of a change. The side, the condition and the pair of the leg are
// not passed on. Each record gets the order's id here, and doCorrectOrder takes it away again
// where the leg does not exist.
CorrectOrderDto ChangeOrderWinCtrl::convertInputOrderToCorrectOrder(const InputMultiOrderDto &leg) const
{
    const QString e = QLatin1String("");
    // Starts from empty texts, so a field not set below is sent empty; unset leg values become
    // empty texts in the same way.
    CorrectOrderDto dto = CorrectOrderDto::initWithData(e, e, e, e, e, e, e, e, e, e, e, e, e, e);
    dto.orderId = orderId();
    dto.orderQty = textOrEmpty(leg.orderQty);
    dto.openClose = textOrEmpty(leg.openClose);
    dto.orderExpireType = textOrEmpty(leg.orderExpireType);
    dto.orderExpireDate = textOrEmpty(leg.orderExpireDate);
    dto.orderExpireTime = textOrEmpty(leg.orderExpireTime);
    dto.orderPrice = textOrEmpty(leg.price);
    dto.triggerPrice = textOrEmpty(leg.triggerPrice);
    dto.adjPrice = textOrEmpty(leg.adjPrice);
    dto.pipSpread = textOrEmpty(leg.pipSpread);
    dto.activatePrice = textOrEmpty(leg.activatePrice);
    dto.repeatInterval = textOrEmpty(leg.repeatInterval);
    dto.repeatEndDate = textOrEmpty(leg.repeatEndDate);
    return dto;
}

// Reads the legs from the page host, not from the panel's fields, so saveInputMultiOrderDto must
// have run first. A false result covers a refusal, a lost reply and the lack of a panel or
// service; the caller looks into result to tell them apart.
bool ChangeOrderWinCtrl::doCorrectOrder(NSCustomResult &result)
{
    BaseChangeOrderViewCtrl *panel = currentChangeOrderViewCtrl();
    WebService *service = sessionServices().service();
    if (!panel || !service)
        return false;
    ChangeOrderPageHost &host = changePageHost();
    const CorrectOrderDto first = convertInputOrderToCorrectOrder(host.inputOrderDtoFirst());
    CorrectOrderDto second = convertInputOrderToCorrectOrder(host.inputOrderDtoSecond());
    CorrectOrderDto third = convertInputOrderToCorrectOrder(host.inputOrderDtoThird());
    // A leg the order does not have carries no order.
    if (!panel->isHaveInputOrderDtoSecond())
        second.orderId = QString();
    if (!panel->isHaveInputOrderDtoThird())
        third.orderId = QString();
    // The change is sent here and waited for, the window hidden meanwhile.
    const platform::SessionWork::SynchronousDialog request;
    // Blocks until the call returns. The tag uses the runtime class name, so a derived window is
    // named as itself.
    return service->correctOrder(
        first, second, third, result,
        methodTag(QString::fromLatin1(metaObject()->className()), QStringLiteral("doCorrectOrder:")));
}

// The order of steps matters: hide, test for a change, write the legs, send, then act on the
// answer. The numbers given to orderConfirmResultMsg are 0 for nothing changed, 1 for accepted and
// -1 for refused.
void ChangeOrderWinCtrl::sendChange()
{
    BaseChangeOrderViewCtrl *panel = currentChangeOrderViewCtrl();
    if (!panel)
        return;
    // Guards against the window being destroyed during the synchronous call, after which neither
    // members nor submission() may be used.
    QPointer<ChangeOrderWinCtrl> self(this);
    orderOut();
    // Tested before the panel writes its inputs into the legs, so an unchanged order leaves them
    // as they were.
    if (!checkContentIsModified()) {
        submission().orderConfirmResultMsg(0, localizedString(QStringLiteral("ORD_Confirm_change_message_not_change")));
        return;
    }
    // Puts the user's inputs into the host's legs, from which doCorrectOrder builds the records.
    panel->page()->saveInputMultiOrderDto();
    NSCustomResult result;
    const bool accepted = doCorrectOrder(result);
    if (!self)
        return;
    if (accepted) {
        if (dealAcceptance())
            submission().orderConfirmResultMsg(
                1,
                platform::format(
                    QStringLiteral("%@%@%@"), localizedString(QStringLiteral("ORD_Confirm_change_message_change_1")),
                    QStringLiteral("\n"), localizedString(QStringLiteral("ORD_Confirm_change_message_change_2"))));
        else
            close();
        return;
    }
    // Refused, or no reply: what the service now holds of the order decides.
    const bool noReply = !result.result;
    // The service's own message is preferred; an empty or missing one is replaced by the general
    // text, so the box is never blank.
    const QString refusal = textOrEmpty(result.message).isEmpty()
        ? localizedString(QStringLiteral("CLO_ERR_CHANGE_NOT_ACCEPTED"))
        : textOrEmpty(result.message);
    // Without a reply the change may or may not have been made, so this path neither reports a
    // refusal nor keeps the user's inputs.
    if (noReply) {
        tellLostReply();
        return;
    }
    // The callback runs after this function has returned, so it holds the refusal text by value.
    rereadOrder([this, refusal](const QList<OrderRow> &rows) {
        // No rows means the order is gone and there is nothing left to change, so the window
        // closes after the message.
        if (rows.isEmpty())
            submission().refusalThenClose(refusal);
        else
            submission().orderConfirmResultMsg(-1, refusal);
    });
}

// Two things have to finish, the box and the reread, and either may be first. Each records its own
// end in the shared Turn and checks the other's; whichever comes second calls
// comeBackAfterLostReply, so that it runs once. If the rows arrive while the box is open, told is
// still false and they wait in Turn until it closes.
void ChangeOrderWinCtrl::tellLostReply()
{
    // The service client has told of the failure. Whether the change went
    // through is the service's to say: it is never sent again. The user is
    // told so at once, in turn, while the orders are read again; the
    // window, hidden and busy until then, comes back once both are done,
    // with the order as the service holds it (what the user entered is gone
    // from it), or stays closed when the order is gone.
    struct Turn
    {
        bool told = false;
        // Optional, because an empty list is a real answer (the order is gone) and must differ
        // from no answer yet.
        std::optional<QList<OrderRow>> rows;
    };
    // Shared by both callbacks, which outlive this function and end in no fixed order.
    const auto turn = std::make_shared<Turn>();
    const QPointer<ChangeOrderWinCtrl> self(this);
    showBoxInTurn(this, [self, turn] {
        // The box holds this callback until it is closed, and the window can go meanwhile, hence
        // the test right after it.
        self->submission().showResultBox(localizedString(QStringLiteral("ORD_Change_No_Reply_Reading")), false);
        if (!self)
            return;
        turn->told = true;
        if (turn->rows)
            self->comeBackAfterLostReply(*turn->rows);
    });
    rereadOrder([this, turn](const QList<OrderRow> &rows) {
        // Stored before told is tested, so the box's callback finds the rows if it is the one to
        // finish last.
        turn->rows = rows;
        // rereadOrder has just cleared the busy state. If the box is still open it is set again,
        // so that the hidden window goes on counting as displayed.
        if (turn->told)
            comeBackAfterLostReply(rows);
        else
            setIsBusyToOrder(true); // until the word has closed
    });
}

// Clears the busy state on every path, including the one that closes the window.
void ChangeOrderWinCtrl::comeBackAfterLostReply(const QList<OrderRow> &rows)
{
    setIsBusyToOrder(false);
    // Rows that no change panel can show are treated like an order that is gone.
    if (rows.isEmpty() || !canChange(rows)) {
        close();
        return;
    }
    // The window is filled before it is brought to the front, so the user does not see the old
    // inputs.
    showOrder(rows);
    bringToFront(!controls().remainOrder->isChecked());
}

// Returns at once; the result comes through then, on the GUI thread. Callers must do nothing after
// it that depends on the new rows.
void ChangeOrderWinCtrl::rereadOrder(std::function<void(const QList<OrderRow> &)> then)
{
    // On the window's queue, never in a loop of the GUI thread that a box
    // may hold (the service client's report of a lost reply is one): the
    // lists show what the service holds as soon as it has answered. The
    // window, hidden, stays busy (and counts as shown) until then.
    setIsBusyToOrder(true);
    ChangeOrderWinCtrl *const window = this;
    submission().placeOrderQueue().async([window, then = std::move(then)] {
        // Waits for the service on the queue's thread. Widgets and window state are left to the
        // block that runs on the main thread.
        sessionServices().reloadOrdersAndPositions();
        platform::runOnMain(window, [window, then] {
            // Cleared before then is called, so that the callback can set it again, as
            // tellLostReply does.
            window->setIsBusyToOrder(false);
            QList<OrderRow> rows;
            // The id still comes from the rows the window was opened with or last shown; the order
            // cache is searched for it after the reload. No match gives an empty list.
            for (const DataProvider::OrderRow &row : CommonUtils::ordersWithOrderId(window->orderId()))
                rows.append(row);
            then(rows);
        });
    });
}

// Puts reread rows into the existing window and panel. The caller has checked them with canChange,
// so the result of loadOrderRows is not looked at.
void ChangeOrderWinCtrl::showOrder(const QList<OrderRow> &rows)
{
    BaseChangeOrderViewCtrl *panel = currentChangeOrderViewCtrl();
    if (!panel)
        return;
    // The earlier change was part of the old rows. Left set, it would make an untouched order
    // count as modified at the next click.
    m_contentIsModified = false;
    // Replaced first, because orderId reads the id from this list.
    openOrderParam()->dataList = rows;
    // Renews the check copies along with the legs, so later changes are measured against what the
    // service now holds.
    changePageHost().loadOrderRows(rows);
    // Overwrites the panel's fields from the new legs, so it has to follow loadOrderRows.
    panel->page()->loadInputMultiOrderDto();
    // Locks the panel's fixed inputs again, in case loading the values has enabled any of them.
    panel->page()->disableComponents();
}
