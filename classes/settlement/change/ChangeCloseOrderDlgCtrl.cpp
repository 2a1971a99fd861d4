/*
 * Runs the one window that changes a pending settlement order. Opening it sets the position and
 * the order rows; buildParams picks the page from the first row, buildParamsFirstLoadFromPosition
 * folds the rows into the two legs of the exit DTO, and enterPage makes or reuses the page. A
 * click on the order button validates the page, notes whether anything changed and lets the page
 * build its parameters. closeOrder then hides the window, sends both legs as corrections and
 * waits. The API status is set before each result message, because it tells whether the window
 * closes or comes back.
 */
#include "settlement/change/ChangeCloseOrderDlgCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "WebService/WebService.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/LostReply.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "settlement/change/ChangeCloseOrderBaseViewCtrl.h"
#include "settlement/change/ChangeCloseOrderNormalViewCtrl.h"
#include "settlement/change/ChangeCloseOrderOCOViewCtrl.h"
#include "settlement/change/ChangeCloseOrderTimedViewCtrl.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseOrderConfirmCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/common/SettlementRequest.h"
#include "settlement/common/SettlementUi.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomContainerView.h"
#include "ui/widgets/CustomOrderTypeView.h"
#include "platform/SessionWork.h"

namespace {

QPointer<ChangeCloseOrderDlgCtrl> &classReference()
{
    // A QPointer turns null by itself when the window is destroyed, so a reader never gets a
    // dangling pointer.
    static QPointer<ChangeCloseOrderDlgCtrl> window;
    return window;
}

void alertOver(QObject *target, const char *titleKey, const char *messageKey)
{
    AlertDlgCtrl box(localizedString(QString::fromLatin1(titleKey)), localizedString(QString::fromLatin1(messageKey)));
    // Without a target the alert is shown over the main window.
    box.showAlertWindowWithTarget(target ? target : shellRequests().window());
}

} // namespace

ChangeCloseOrderDlgCtrl::ChangeCloseOrderDlgCtrl()
    : CloseOrderDlgBase(WindowClass::ChangeCloseOrder, QStringLiteral("CloseOrderDlg"))
{
}

ChangeCloseOrderDlgCtrl::~ChangeCloseOrderDlgCtrl()
{
    // The comparison matters for a window that was refused by the registry: it never became the
    // reference, and deleting it must not clear another window's entry.
    if (classReference() == this)
        classReference() = nullptr;
}

// ---------------------------------------------------------------- the one window

bool ChangeCloseOrderDlgCtrl::isDisplayingWindow()
{
    ChangeCloseOrderDlgCtrl *w = classReference();
    return w && w->isWindowLoaded() && w->isVisible();
}

ChangeCloseOrderDlgCtrl *ChangeCloseOrderDlgCtrl::getChangeCloseOrder()
{
    return classReference();
}

ChangeCloseOrderDlgCtrl *ChangeCloseOrderDlgCtrl::showCloseOrderWindownWithParam(const CloseOrderParam &param,
                                                                                 QObject *target,
                                                                                 bool contentIsModified)
{
    if (isDisplayingWindow()) {
        ChangeCloseOrderDlgCtrl *open = classReference();
        // A missing row or a missing id reads as nullopt, and two missing ids compare equal, so no
        // alert is shown for them.
        const OptionalText newId =
            param.dataList.isEmpty() || !param.dataList.first() ? std::nullopt : param.dataList.first()->orderId;
        const OptionalText openId =
            open->m_dataList.isEmpty() || !open->m_dataList.first() ? std::nullopt : open->m_dataList.first()->orderId;
        // Asking again for the order already on screen does nothing visible; a different order
        // gets the alert. Both return null, so a caller receives a pointer only for a newly opened
        // window.
        if (newId != openId)
            alertOver(target, "ORDER_ISSHOWING_WINDOW_TITLE", "ORDER_ISSHOWING_MESSAGE");
        return nullptr;
    }
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    // Missing order settings count as the bid/ask stop being turned off.
    const bool bidAskStop = operation && operation->bidAskStopLoss;
    for (const OrderRow &row : param.dataList) {
        // One row of type 17 is enough to refuse the whole change while that setting is off. This
        // is tested before the window is made, so there is nothing to undo.
        if (row && row->orderType == QLatin1String("17") && !bidAskStop) {
            alertOver(target, "ORD_Change_Screen_title", "ORD_EXECUTION_BIDASK_STOPLOSS_NOT_SET_WARNING_MESSAGE");
            return nullptr;
        }
    }
    auto *window = new ChangeCloseOrderDlgCtrl();
    // A refused window is deleted before the class reference is set, so the reference stays as it
    // was.
    if (!window->registerInRegistry()) {
        delete window;
        return nullptr;
    }
    classReference() = window;
    window->setPosItem(param.posItem);
    window->setContentIsModified(contentIsModified);
    window->setDataList(param.dataList);
    // Must follow setDataList, because it runs buildParams, which returns at once when there are
    // no rows.
    window->setIsOrderChange(true);
    window->showWindow(target);
    window->raise();
    window->activateWindow();
    return window;
}

void ChangeCloseOrderDlgCtrl::setIsOrderChange(bool change)
{
    m_isOrderChange = change;
    buildParams();
}

void ChangeCloseOrderDlgCtrl::buildParams()
{
    if (m_dataList.isEmpty() || !m_dataList.first())
        return;
    const OrderSearchDtos &firstRow = *m_dataList.first();
    const int firstSub = leadingInt(firstRow.orderSubId);
    const int firstType = leadingInt(firstRow.orderType);
    // The first row decides the page: 0 normal, 1 OCO, 2 streaming, 3 time specified. Sub id 1
    // with type 11 opens page 3, the same sub id with type 2 opens page 0, and sub id 12 opens
    // page 1.
    if (firstSub == 1 || firstSub == 10)
        setOrderTypeValue(firstType == 10 || firstType == 11 || firstType == 12 ? 3 : 0);
    else if (firstSub == 2)
        setOrderTypeValue(2);
    else if (firstSub >= 11 && firstSub <= 15)
        setOrderTypeValue(1);
    else
        setOrderTypeValue(0);
    for (const OrderRow &row : m_dataList) {
        if (!row)
            continue;
        const int sub = leadingInt(row->orderSubId);
        const bool normal = sub == 1 || sub == 4 || sub == 10 || sub == 13;
        const bool firstOco = sub == 11 || sub == 14;
        // An activation price on a normal row turns the trigger mode on. If the row has an
        // activation date and time as well, enterPage later tells the normal page to keep that
        // price fixed.
        if (normal && row->activatePrice && !row->activatePrice->isEmpty()) {
            setTriggerMode(true);
            if (row->activateDateTime && !row->activateDateTime->isEmpty())
                m_isHaveActiveDateTime = true;
        }
        // When several rows match, the last one sets the side and the expiry type.
        if (normal || firstOco) {
            m_orderBuySellNormalStr = textOrEmpty(row->buySellType);
            m_timeLimitValue = leadingInt(row->orderExpireType);
        }
    }
}

void ChangeCloseOrderDlgCtrl::buildParamsFirstLoadFromPosition()
{
    InputCloseOrderDto first = InputCloseOrderDto::initWithDefaultValue();
    InputCloseOrderDto second = InputCloseOrderDto::initWithDefaultValue();
    bool hasFirst = false;
    bool hasSecond = false;
    OptionalText expireDate;
    OptionalText expireTime;
    // Each row goes to the first or the second leg by its sub id. Rows with other sub ids leave
    // both legs untouched.
    for (const OrderRow &row : m_dataList) {
        if (!row)
            continue;
        const int sub = leadingInt(row->orderSubId);
        if (sub == 1 || sub == 10 || sub == 11 || sub == 14) {
            hasFirst = true;
            // Sub ids are reduced to the ones a new order uses: 10 becomes 1, 14 becomes 11 and,
            // below, 15 becomes 12.
            first.orderSubId = sub == 1 || sub == 10 ? QStringLiteral("1") : QStringLiteral("11");
            first.orderType = textOrEmpty(row->orderType);
            first.orderExpireType = textOrEmpty(row->orderExpireType);
            expireDate = row->orderExpireDate;
            expireTime = row->orderExpireTime;
            first.price = textOrEmpty(row->orderPrice);
            first.triggerPrice = textOrEmpty(row->triggerPrice);
            first.adjPrice = textOrEmpty(row->adjPrice);
            first.orderQty = textOrEmpty(row->orderQty);
            // The activation price belongs to a normal order only, so it is not taken from an OCO
            // row.
            if ((sub == 1 || sub == 10) && row->activatePrice)
                first.activatePrice = textOrEmpty(row->activatePrice);
        } else if (sub == 12 || sub == 15) {
            hasSecond = true;
            second.orderSubId = QStringLiteral("12");
            second.orderType = textOrEmpty(row->orderType);
            second.triggerPrice = textOrEmpty(row->triggerPrice);
            second.adjPrice = textOrEmpty(row->adjPrice);
            // Both legs write the same two variables, so the expiry of the last matching row wins.
            // It is stored in the first leg after the loop.
            expireDate = row->orderExpireDate;
            expireTime = row->orderExpireTime;
        }
    }
    // An empty sub id marks a leg as unused, and convertInputOrderToCorrectOrder then gives it no
    // order id.
    if (!hasFirst)
        first.orderSubId = QString();
    if (!hasSecond)
        second.orderSubId = QString();
    // The trigger forms of the pending order read as their plain types.
    const QString type = textOrEmpty(first.orderType);
    // Only the type is reduced. A pending 15 becomes 3, and the activation price copied in the
    // loop stays in the leg.
    if (type == u"14")
        first.orderType = QStringLiteral("2");
    else if (type == u"15")
        first.orderType = QStringLiteral("3");
    else if (type == u"16")
        first.orderType = QStringLiteral("9");
    first.orderExpireDate = textOrEmpty(expireDate);
    first.orderExpireTime = textOrEmpty(expireTime);
    const auto p = positionItem();
    first.symbolCode = p ? p->symbolCode : std::nullopt;
    first.posSide = p ? p->side : std::nullopt;
    setUpExitDto(ExitOrderDtos::initWithData(p ? textOrEmpty(p->positionId) : QString(), first, second));
}

std::shared_ptr<OrderSettings> ChangeCloseOrderDlgCtrl::windowOrderSettings() const
{
    return OrderSettings::getOrderSettings();
}

ChangeCloseOrderBaseViewCtrl *ChangeCloseOrderDlgCtrl::currentChangePage() const
{
    // Gives null when there is no current page or when it is not a change page, so callers must
    // test the result.
    return dynamic_cast<ChangeCloseOrderBaseViewCtrl *>(currentCloseViewCtrl());
}

// ---------------------------------------------------------------- showing

void ChangeCloseOrderDlgCtrl::showWindow(QObject *sender)
{
    const auto p = positionItem();
    pDtoRef() = settlementui::currentRateOfCode(p ? p->symbolCode : std::nullopt);
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    // State 1 means that a confirmation is wanted; enterPage ticks the confirmation box from it.
    setCurrentState(operation && operation->confirmScreen ? 1 : 0);
    // Runs again here so that the page number is settled before windowDidLoad selects a page.
    buildParams();
    // Loading happens once. A later call only shows the window again, and windowDidLoad depends on
    // that.
    if (!m_windowLoaded) {
        m_windowLoaded = true;
        loadWindow();
        windowDidLoad();
    }
    showOver(sender);
}

qint64 ChangeCloseOrderDlgCtrl::orderLots() const
{
    // Stops at the first matching row instead of adding up. The two legs of an OCO order settle
    // the same lots, so rows 11 and 12 with 5 lots each count as 5, not 10.
    for (const OrderRow &row : m_dataList) {
        const int sub = row ? leadingInt(row->orderSubId) : 0;
        if (sub == 1 || sub == 10 || sub == 11 || sub == 14 || sub == 2)
            return leadingInt64(row->orderQty);
    }
    return 0;
}

PositionSearchDtos ChangeCloseOrderDlgCtrl::countedRecord(const PositionSearchDtos &record) const
{
    // The service holds the pending order's lots apart from what may be
    // settled; the order itself may keep them (or fewer), so they count.
    PositionSearchDtos counted = record;
    // With 3 lots free and 5 held by the order, the user may keep or choose up to 8.
    const qint64 free = leadingInt64(record.exitPossibleQty) + orderLots();
    counted.exitPossibleQty = QString::number(free);
    counted.remainLot = counted.exitPossibleQty;
    return counted;
}

void ChangeCloseOrderDlgCtrl::windowDidLoad()
{
    // Must run once only, as a second pass would add the order's lots to a record that already
    // counts them. It comes before the page is made, so the position the page finds has the raised
    // figure.
    if (const auto p = positionItem())
        setPosItem(std::make_shared<PositionSearchDtos>(countedRecord(*p)));
    buildParamsFirstLoadFromPosition();
    if (!m_dataList.isEmpty() && m_dataList.first())
        selectOrderMethod(orderTypeValue());
    disableOrderTypeMenuView();
    updateOrderButton();
    changeToolTip();
}

void ChangeCloseOrderDlgCtrl::disableOrderTypeMenuView()
{
    // The kind of a pending order cannot be changed: its page is the only one.
    const bool usable = !m_dataList.isEmpty() && m_dataList.first();
    // Without a usable first row no tab is spared and all four pages are disabled. A page may also
    // have no tab, hence the null test.
    for (const qint64 page : {0, 1, 2, 3}) {
        CustomOrderTypeView *tab = tabOfPage(page);
        if (!tab || (usable && page == orderTypeValue()))
            continue;
        tab->setIsDisableView(true);
        if (QLabel *label = labelOfTab(page))
            settlementui::paintText(label, ColorDataBases::colorStringDisable());
    }
}

void ChangeCloseOrderDlgCtrl::enterPage(CustomOrderTypeView *tab)
{
    if (!tab)
        return;
    setOrderTypeValue(tab->tagName());
    btnOrder()->setEnabled(true);
    chkDisplayConfirm()->setChecked(currentState() != 0);
    chkDisplayConfirm()->setEnabled(true);
    selectTab(tab);
    CloseOrderBaseViewCtrl *left = currentCloseViewCtrl();
    if (left) {
        // The page being left gets its chance to store its state before it is hidden and before
        // its shared controls move on.
        left->prepareDateBeforeSwitching();
        left->hide();
    }
    const qint64 n = tab->tagName();
    CloseOrderBaseViewCtrl *page = nullptr;
    // show() has to come after setParent, because Qt hides a widget when its parent changes.
    const auto addView = [this](CloseOrderBaseViewCtrl *shown) {
        shown->view()->setParent(vCloseOrderTypeContentView());
        shown->view()->move(0, 0);
        shown->view()->show();
    };
    if (n == 3) {
        page = closeOrderViewDic().value(QStringLiteral("time"));
        if (page) {
            addView(page);
            page->refreshExistView();
        } else {
            page = new ChangeCloseOrderTimeSpecificViewCtrl(vCloseOrderTypeContentView());
            closeOrderViewDic().insert(QStringLiteral("time"), page);
            page->setDelegate(this);
            // Made current before its set-up, so that code asking the window for its current page
            // during setupCloseView gets this one and not the page just left.
            setCurrentCloseViewCtrl(page);
            addView(page);
            page->setupCloseView();
        }
    } else if (n == 0 || n == 1) {
        const QString key = n == 0 ? QStringLiteral("normal") : QStringLiteral("oco");
        // Pages are kept by key. One that exists already is refreshed and not set up a second
        // time.
        page = closeOrderViewDic().value(key);
        const bool made = !page;
        if (made) {
            page = n == 0
                ? static_cast<CloseOrderBaseViewCtrl *>(
                    new ChangeCloseOrderNormalViewCtrl(vCloseOrderTypeContentView()))
                : static_cast<CloseOrderBaseViewCtrl *>(new ChangeCloseOrderOCOViewCtrl(vCloseOrderTypeContentView()));
            closeOrderViewDic().insert(key, page);
            page->setDelegate(this);
        }
        // The profit, limit and stop loss control travels from page to page. The first page
        // entered has none to inherit and gets null.
        page->setProfitLimitStoplossCtrl(left ? left->profitLimitStoplossCtrl() : nullptr);
        // An existing page keeps its own expiry control when the page being left has none; a new
        // page takes whatever there is, even null.
        if (made || (left && left->expireCtrl()))
            page->setExpireCtrl(left ? left->expireCtrl() : nullptr);
        // An expiry control taken over still has the previous page as its delegate, so it must be
        // pointed at this page or its events would go to a hidden one.
        if (CloseExpireViewCtrl *expiry = page->expireCtrl())
            expiry->setDelegate(page);
        setCurrentCloseViewCtrl(page);
        addView(page);
        if (made) {
            // Has to precede setupCloseView. The flag was found by buildParams from the order's
            // rows, and only a normal page is told of it.
            if (n == 0)
                if (auto *changePage = dynamic_cast<ChangeCloseOrderBaseViewCtrl *>(page))
                    changePage->setDisableTrigger(m_isHaveActiveDateTime);
            page->setupCloseView();
        } else {
            page->refreshExistView();
        }
    }
    if (page)
        setCurrentCloseViewCtrl(page);
    if (QLabel *label = labelOfTab(n))
        settlementui::paintText(label, ColorDataBases::colorString());
    drawLineBorderContainerView();
    // Measured after the set-up or refresh above, since the window takes its height from the
    // page's view. Without a page the height is 0.
    relayoutWindowWithViewHeight(currentCloseViewCtrl() ? currentCloseViewCtrl()->view()->height() : 0);
    setFocusWinCtrl(true);
    updateOrderButton();
    vCloseOrderTypeContentView()->refreshLayer();
}

void ChangeCloseOrderDlgCtrl::positionRecordChanged(const PositionSearchDtos &record)
{
    auto p = positionItem();
    if (!p)
        return;
    // The record is copied and replaced, not edited in place, so whoever else holds the old
    // pointer keeps an unchanged record. Only the three figures below are taken over.
    auto copy = std::make_shared<PositionSearchDtos>(*p);
    copy->totalProfitLoss = record.totalProfitLoss;
    copy->exitPossibleQty = record.exitPossibleQty;
    copy->remainLot = record.remainLot;
    setPosItem(copy);
}

void ChangeCloseOrderDlgCtrl::windowWillCloseHook()
{
    // Clearing at close, and not only in the destructor, lets a new window open while this object
    // still waits to be deleted.
    if (classReference() == this)
        classReference() = nullptr;
}

// ---------------------------------------------------------------- sending

QString ChangeCloseOrderDlgCtrl::refusalText(const NSCustomResult &result)
{
    const QString message = textOrEmpty(result.message);
    // A window hidden for a request is never lost: a refusal without a text
    // of its own brings the window back with a generic one.
    return message.isEmpty() ? text("CLO_ERR_CHANGE_NOT_ACCEPTED") : message;
}

bool ChangeCloseOrderDlgCtrl::checkContentIsModified()
{
    // The opener can declare the order modified from the start; the page is then not asked.
    if (m_contentIsModified)
        return true;
    ChangeCloseOrderBaseViewCtrl *page = currentChangePage();
    return page && page->checkContentIsModified();
}

void ChangeCloseOrderDlgCtrl::clickOrder()
{
    CloseOrderBaseViewCtrl *page = currentCloseViewCtrl();
    // Ignores further clicks while a confirmation or a request is under way.
    if (isBusy())
        return;
    // Takes the focus out of a field still being edited, so that its focus-out handling runs
    // before the values are validated.
    btnOrder()->setFocus();
    if (page) {
        if (const OptionalText error = page->validateData()) {
            showWarningBox(*error, QStringLiteral("ERR_BOX_TITLE"));
            return;
        }
    }
    // Stored in a member because closeOrder may run later, called from the confirmation, and must
    // not judge again after the page has built its parameters.
    m_isModified = checkContentIsModified();
    if (page)
        page->buildParamsForService();
    if (!chkDisplayConfirm()->isChecked()) {
        closeOrder();
        return;
    }
    // Set before the modal confirmation, whose event loop still delivers events to this window.
    setBusy(true);
    CloseOrderConfirmCtrl *confirm = makeConfirmation(textOrEmpty(exitDto().inputOrderDtoOfFirst.activatePrice),
                                                      QStringLiteral("ORD_Confirm_order_change_title"));
    confirm->setDelegate(this);
    confirm->showModalWindowWithParentWindow(shellRequests().window());
    // Result 1 leaves the busy state to closeOrder. A hidden window has already started its
    // request, so the state is released only when the user backed out and the window is still on
    // screen.
    if (confirm->buttonResult() != 1 && !isHidden())
        setBusy(false);
}

void ChangeCloseOrderDlgCtrl::clickConfirmBtn()
{
    closeOrder();
}

void ChangeCloseOrderDlgCtrl::closeOrder()
{
    // An unchanged order is never sent; the user gets a message and the window stays in use.
    if (!m_isModified) {
        setApiStatus(ApiReshow);
        showWarningBox(text("ORD_Confirm_change_message_not_change"), QStringLiteral("ORDER_RESULT_BOX_TITLE"));
        return;
    }
    setBusy(true);
    // Hidden first, because the call below does not return until the reply is there.
    hideForRequest();
    NSCustomResult result;
    const bool accepted = doChangingOrder(result);
    m_errorMessage = result;
    // The window can be closed during the wait. Nothing after this point may then show a message
    // or change the status.
    if (isClosed())
        return;
    if (accepted) {
        setApiStatus(ApiClose);
        const auto operation = OrderSettings::getOrderSettings()->orderOperation();
        // If the user wants no acceptance message, the OK handler is called directly, so both ways
        // end in the same closing step.
        if (operation && operation->dealAcceptance)
            showWarningBox(text("RESULT_ORDER_SUCCESSFUL"), QStringLiteral("ORDER_RESULT_BOX_TITLE"),
                           Outcome::Succeeded);
        else
            actOkClickedOnAlertDlgCtrl();
        return;
    }
    // Tested before the refusal below. Otherwise an unknown outcome would be told as a refusal and
    // the window would come back, inviting a second send.
    if (settlementrequest::isLostReply(result)) {
        // The service client has told of the failure; whether the change
        // went through is not known, and it is never sent again. The window
        // closes after the word, which comes in turn; the lists are read
        // again meanwhile.
        setApiStatus(ApiClose);
        // The closure runs later, so it tests isClosed again before it shows anything.
        lostreply::tellThenReread(this, [this] {
            if (!isClosed())
                showWarningBox(text("CLO_NO_REPLY_CHANGE_LISTS_READ_AGAIN"), QStringLiteral("ORDER_RESULT_BOX_TITLE"));
        });
        return;
    }
    setApiStatus(ApiReshow);
    showWarningBox(refusalText(result), QStringLiteral("ORDER_RESULT_BOX_TITLE"));
}

CorrectOrderDto ChangeCloseOrderDlgCtrl::convertInputOrderToCorrectOrder(const InputCloseOrderDto &leg) const
{
    CorrectOrderDto dto =
        CorrectOrderDto::initWithData(QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                      QString(), QString(), QString(), QString(), QString(), QString(), QString());
    // The sub id alone tells whether a leg is in use. An unused leg still goes out as a DTO, with
    // empty orderId and openClose.
    const bool used = leg.orderSubId && !leg.orderSubId->isEmpty();
    // Both legs take their id from the last row of the list, so the order of the rows matters
    // here.
    const OptionalText lastId = m_dataList.isEmpty() || !m_dataList.last() ? std::nullopt : m_dataList.last()->orderId;
    dto.orderId = used ? textOrEmpty(lastId) : QString();
    dto.openClose = used ? QStringLiteral("2") : QString();
    dto.orderQty = textOrEmpty(leg.orderQty);
    dto.orderExpireType = textOrEmpty(leg.orderExpireType);
    dto.orderExpireDate = textOrEmpty(leg.orderExpireDate);
    dto.orderExpireTime = textOrEmpty(leg.orderExpireTime);
    dto.orderPrice = textOrEmpty(leg.price);
    dto.triggerPrice = textOrEmpty(leg.triggerPrice);
    dto.adjPrice = textOrEmpty(leg.adjPrice);
    dto.activatePrice = textOrEmpty(leg.activatePrice);
    return dto;
}

bool ChangeCloseOrderDlgCtrl::doChangingOrder(NSCustomResult &result)
{
    WebService *service = sessionServices().service();
    // Without a service the result stays as the caller made it, and the change counts as not
    // accepted.
    if (!service)
        return false;
    const CorrectOrderDto first = convertInputOrderToCorrectOrder(exitDto().inputOrderDtoOfFirst);
    const CorrectOrderDto second = convertInputOrderToCorrectOrder(exitDto().inputOrderDtoOfSecond);
    // The change is sent here and waited for.
    const platform::SessionWork::SynchronousDialog request;
    return service->correctOrder(
        first, second, std::nullopt, result,
        methodTag(QStringLiteral("ChangeCloseOrderDlgCtrl"), QStringLiteral("doChangingOrder:")));
}
