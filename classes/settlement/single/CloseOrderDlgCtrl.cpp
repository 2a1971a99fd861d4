/*
 * Opens the settlement window on one position, prepares its exit record and switches between the
 * four settlement pages. Showing takes a copy of the order settings and the pair's rate, builds
 * the window once, then selects the page of orderTypeValue(). Page switches run through
 * enterPage(), which saves the input of the page left, hands its sub-views on and restores what
 * the entered page held before. The position has to be set before showWindow(), because its pair,
 * side and lots are read during loading.
 */
#include "settlement/single/CloseOrderDlgCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/NumberText.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseOrderListCtrl.h"
#include "settlement/single/CloseOrderNormalViewCtrl.h"
#include "settlement/single/CloseOrderOCOViewCtrl.h"
#include "settlement/single/CloseOrderStreamingViewCtrl.h"
#include "settlement/single/CloseOrderTimedViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/ExecutionWait.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomContainerView.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/CustomOrderTypeView.h"

namespace {

QPointer<CloseOrderDlgCtrl> &classReference()
{
    // QPointer becomes null when the window is destroyed, so current() cannot return a dangling
    // pointer.
    static QPointer<CloseOrderDlgCtrl> window;
    return window;
}

// These are the keys pageWithKey() takes. A tag outside the four pages gives a null string.
QString cacheKey(qint64 page)
{
    switch (page) {
    case CloseOrderBaseViewCtrl::PageNormal:
        return QStringLiteral("normal");
    case CloseOrderBaseViewCtrl::PageOco:
        return QStringLiteral("oco");
    case CloseOrderBaseViewCtrl::PageStreaming:
        return QStringLiteral("streaming");
    case CloseOrderBaseViewCtrl::PageTime:
        return QStringLiteral("time");
    default:
        return QString();
    }
}

} // namespace

CloseOrderDlgCtrl::CloseOrderDlgCtrl()
    : CloseOrderDlgBase(WindowClass::CloseOrder, QStringLiteral("CloseOrderDlg"))
{
    // The wait is a child of the window, so Qt deletes it and the destructor need not.
    m_wait = new ExecutionWait(this);
}

CloseOrderDlgCtrl::~CloseOrderDlgCtrl()
{
    // Compared before clearing, since showWindow() of another instance may have taken the
    // reference over; clearing it blindly would lose that window.
    if (classReference() == this)
        classReference() = nullptr;
}

CloseOrderDlgCtrl *CloseOrderDlgCtrl::current()
{
    return classReference();
}

bool CloseOrderDlgCtrl::isDisplayingWindow()
{
    CloseOrderDlgCtrl *w = classReference();
    // A window hidden for a request is still current() but does not count here, because
    // isVisible() is false.
    return w && w->isWindowLoaded() && w->isVisible();
}

CloseOrderBaseViewCtrl *CloseOrderDlgCtrl::pageWithKey(const QString &key) const
{
    // The base accessor is not const, hence the cast. value() only reads: an unknown key gives
    // null and adds no entry.
    return const_cast<CloseOrderDlgCtrl *>(this)->closeOrderViewDic().value(key);
}

// ---------------------------------------------------------------- showing

void CloseOrderDlgCtrl::showWindow(QObject *sender)
{
    // Pages read this copy through localOrderSettings(), while the order road also asks the shared
    // settings again for some decisions.
    m_localOrderSettings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
    const auto p = positionItem();
    pDtoRef() = settlementui::currentRateOfCode(p ? p->symbolCode : std::nullopt);
    classReference() = this;
    const auto operation = m_localOrderSettings->orderOperation();
    // State 1 means the confirmation box is ticked. It is set before loading because enterPage()
    // ticks the box from it; without an operation record the box starts unticked.
    setCurrentState(operation && operation->confirmScreen ? 1 : 0);
    // Loading happens once per window; a later call goes straight to showOver() and keeps the
    // pages and lots already set up.
    if (!m_windowLoaded) {
        m_windowLoaded = true;
        loadWindow();
        windowDidLoad();
    }
    showOver(sender);
}

void CloseOrderDlgCtrl::loadSettingAndSetUpFormat()
{
    const auto p = positionItem();
    const auto row = settlementui::pairSettings(m_localOrderSettings, p ? p->symbolCode : std::nullopt);
    // A pair without a settings row gets a slip of 0. The value is kept as a number and as text.
    m_allowedSlipValue = row ? row->allowedSlip.valueNum : 0;
    m_allowedSlipValueStr = platform::format(QStringLiteral("%ld"), m_allowedSlipValue);
}

// The order of the steps matters: the exit record takes the slip and the lot read here, and the
// page made by selectOrderMethod() reaches that record through exitDto().
void CloseOrderDlgCtrl::windowDidLoad()
{
    loadSettingAndSetUpFormat();
    if (auto p = positionItem()) {
        // What is still open is what may be settled now.
        auto copy = std::make_shared<PositionSearchDtos>(*p);
        // The shared record is const, so a changed copy replaces it. With 10 lots remaining and
        // "4" in exitPossibleQty, remainLot becomes "4" and both lot numbers become 4.
        copy->remainLot = copy->exitPossibleQty;
        setPosItem(copy);
        m_lotNumber = m_originalLotNumber = leadingInt64(copy->exitPossibleQty);
    }
    updateOrderButton();
    buildInitialExitRecord();
    selectOrderMethod(orderTypeValue());
    changeToolTip();
}

// The page decides first, then the execution condition c; the time page is not tested and so
// follows c as the normal page does. The second leg keeps its defaults except for its sub id on
// the OCO page. Example: normal page, c = 3, lot 5 gives sub id "1", type "3", quantity "5" and
// the expiry, with the slip left at its default.
void CloseOrderDlgCtrl::buildInitialExitRecord()
{
    const auto p = positionItem();
    InputCloseOrderDto second = InputCloseOrderDto::initWithDefaultValue();
    InputCloseOrderDto first = InputCloseOrderDto::initWithDefaultValue();
    const QString expiry = platform::format(QStringLiteral("%d"), m_timeLimitValue);
    const QString slip = platform::format(QStringLiteral("%ld"), m_allowedSlipValue);
    const qint64 page = orderTypeValue();
    const qint64 c = m_excutionConditionValue;
    if (page == CloseOrderBaseViewCtrl::PageOco)
        second.orderSubId = QStringLiteral("12");
    if (page == CloseOrderBaseViewCtrl::PageStreaming) {
        first.orderSubId = QStringLiteral("2");
        first.orderType = QStringLiteral("2");
        first.slippagePrice = slip;
    } else if (page == CloseOrderBaseViewCtrl::PageOco) {
        first.orderSubId = QStringLiteral("11");
        first.orderType = QStringLiteral("2");
        first.orderExpireType = expiry;
    } else if (c == 2 || c == 3 || c == 9) {
        first.orderSubId = QStringLiteral("1");
        first.orderType = platform::format(QStringLiteral("%ld"), c);
        first.orderExpireType = expiry;
    } else if (c == 100) {
        // Conditions 100 and 101 both become order type "2". They differ in what goes with it: 100
        // carries the slip and no expiry, 101 the expiry and no slip.
        first.orderSubId = QStringLiteral("1");
        first.orderType = QStringLiteral("2");
        first.slippagePrice = slip;
    } else if (c == 101) {
        first.orderSubId = QStringLiteral("1");
        first.orderType = QStringLiteral("2");
        first.orderExpireType = expiry;
    } else {
        // Other conditions are written as they are, with neither slip nor expiry; an unset
        // condition therefore gives "-1".
        first.orderSubId = QStringLiteral("1");
        first.orderType = platform::format(QStringLiteral("%ld"), c);
    }
    first.orderQty = platform::format(QStringLiteral("%ld"), m_lotNumber);
    first.activatePrice = QString();
    first.symbolCode = p ? p->symbolCode : std::nullopt;
    first.posSide = p ? p->side : std::nullopt;
    setUpExitDto(ExitOrderDtos::initWithData(p ? textOrEmpty(p->positionId) : QString(), first, second));
}

// ---------------------------------------------------------------- pages

void CloseOrderDlgCtrl::rememberExpiryOf(CloseOrderBaseViewCtrl *page)
{
    // Leaving a streaming or time page stores nothing, so the memory and the backup execute type
    // of the last normal or OCO page survive the detour.
    const qint32 n = page->orderType();
    if (n != CloseOrderBaseViewCtrl::PageNormal && n != CloseOrderBaseViewCtrl::PageOco)
        return;
    if (CloseExpireViewCtrl *expiry = page->expireCtrl(); expiry && expiry->isViewLoaded()) {
        const std::optional<QDateTime> date = expiry->datePickerGTDD()->dateValue();
        // Keys carry the page number: page 1 uses "GTDD1" for the date and "1" for the hour and
        // minute texts. An empty date is stored as an invalid QVariant, which replaces an older
        // date instead of letting it come back.
        m_dictOldHourMinute.insert(QStringLiteral("GTDD%1").arg(n), date ? QVariant(*date) : QVariant());
        m_dictOldHourMinute.insert(QString::number(n),
                                   QStringList{expiry->tfTimeHour()->text(), expiry->tfTimeMinute()->text()});
    }
    m_backupExecuteOrder = page->backupExecuteType();
}

// The expiry sub-view travels between pages and may still hold the other page's input, so fields
// are cleared before this page's own memory is filled in. Tag 6 leaves everything alone, tag 8
// restores only hour and minute, and other tags restore the date as well.
void CloseOrderDlgCtrl::applyExpiryMemory(CloseOrderBaseViewCtrl *page)
{
    CloseExpireViewCtrl *expiry = page->expireCtrl();
    if (!expiry || !expiry->isViewLoaded())
        return;
    const qint32 n = page->orderType();
    const int tag = expiry->selectedTag();
    if (tag != 8 && tag != 6) {
        expiry->datePickerGTDD()->setDateValue(std::nullopt);
        expiry->timePickerGTD()->setDateValue(std::nullopt);
        const QVariant date = m_dictOldHourMinute.value(QStringLiteral("GTDD%1").arg(n));
        if (date.isValid() && date.toDateTime().isValid()) {
            expiry->datePickerGTDD()->setDateValue(date.toDateTime());
            expiry->timePickerGTD()->setDateValue(date.toDateTime());
        }
    }
    if (tag != 6) {
        expiry->tfTimeHour()->clear();
        expiry->tfTimeMinute()->clear();
        const QStringList pair = m_dictOldHourMinute.value(QString::number(n)).toStringList();
        // A page with no memory yet yields an empty list, and the two fields stay cleared.
        if (pair.size() == 2) {
            expiry->tfTimeHour()->setText(pair.at(0));
            expiry->tfTimeMinute()->setText(pair.at(1));
        }
    }
}

void CloseOrderDlgCtrl::enterPage(CustomOrderTypeView *tab)
{
    if (!tab)
        return;
    // 1.
    setOrderTypeValue(tab->tagName());
    // Undoes what the streaming page does to the footer; the box is ticked from currentState(),
    // not from what it shows now.
    btnOrder()->setEnabled(true);
    chkDisplayConfirm()->setChecked(currentState() != 0);
    chkDisplayConfirm()->setEnabled(true);
    // 2.
    selectTab(tab);
    // 3. The page being left.
    CloseOrderBaseViewCtrl *left = currentCloseViewCtrl();
    // Null on the first entry. rememberExpiryOf() runs after prepareDateBeforeSwitching(), so it
    // records the fields as that step leaves them.
    if (left) {
        m_dateTimeData = left->saveDateTimeData();
        left->prepareDateBeforeSwitching();
        rememberExpiryOf(left);
        left->hide();
    }
    CloseProfitLimitStopLossViewCtrl *rate = left ? left->profitLimitStoplossCtrl() : nullptr;
    CloseExpireViewCtrl *expiry = left ? left->expireCtrl() : nullptr;
    // 4. The page entered.
    const qint64 n = tab->tagName();
    const QString key = cacheKey(n);
    CloseOrderBaseViewCtrl *page = closeOrderViewDic().value(key);
    const bool made = !page;
    if (made) {
        switch (n) {
        case CloseOrderBaseViewCtrl::PageNormal:
            page = new CloseOrderNormalViewCtrl(vCloseOrderTypeContentView());
            break;
        case CloseOrderBaseViewCtrl::PageOco:
            page = new CloseOrderOCOViewCtrl(vCloseOrderTypeContentView());
            break;
        case CloseOrderBaseViewCtrl::PageStreaming:
            page = new CloseOrderStreamingViewCtrl(vCloseOrderTypeContentView());
            break;
        default:
            page = new CloseOrderTimeSpecificViewCtrl(vCloseOrderTypeContentView());
            break;
        }
        page->setDelegate(this);
        closeOrderViewDic().insert(key, page);
    }
    // Null when no page was left or the left page had no such sub-view.
    page->setProfitLimitStoplossCtrl(rate);
    setCurrentCloseViewCtrl(page);
    const auto addView = [this, page] {
        page->view()->setParent(vCloseOrderTypeContentView());
        page->view()->move(0, 0);
        page->view()->show();
    };
    if (n == CloseOrderBaseViewCtrl::PageNormal || n == CloseOrderBaseViewCtrl::PageOco) {
        // A page already made keeps its own expiry sub-view when the left page had none, as after
        // streaming; a new page takes over whatever there is, null included.
        if (made || expiry)
            page->setExpireCtrl(expiry);
        // A sub-view handed over may still have the left page as its delegate.
        if (CloseExpireViewCtrl *own = page->expireCtrl())
            own->setDelegate(page);
        addView();
        if (m_dateTimeData.isHaveData()) {
            page->loadDateTimeData(m_dateTimeData);
            m_dateTimeData.eraseDateTimeData();
        }
        // Set before the page is set up or refreshed. It is -1 until a normal or OCO page has been
        // left.
        if (n == CloseOrderBaseViewCtrl::PageNormal)
            page->setBackupExecuteType(m_backupExecuteOrder);
        if (made)
            page->setupCloseView();
        else
            page->refreshExistView();
        // Runs last, so the page's own memory wins over the carried date input loaded above.
        applyExpiryMemory(page);
    } else if (n == CloseOrderBaseViewCtrl::PageStreaming) {
        // Read before the box is unticked: a ticked box leaves state 1, and the next page shows it
        // ticked again.
        setCurrentState(chkDisplayConfirm()->isChecked() ? 1 : 0);
        chkDisplayConfirm()->setChecked(false);
        chkDisplayConfirm()->setEnabled(false);
        // Streaming settles through closeOrderStreaming(), not through the footer's Order button.
        btnOrder()->setEnabled(false);
        addView();
        if (made)
            page->setupCloseView();
        else
            page->refreshExistView();
    } else {
        addView();
        if (made) {
            page->setupCloseView();
            // Here the dates are loaded after the set-up, and on a first visit only if
            // isHaveDataNormal() holds; a later visit loads them without asking.
            if (m_dateTimeData.isHaveDataNormal()) {
                page->loadDateTimeData(m_dateTimeData);
                m_dateTimeData.eraseDateTimeData();
            }
        } else {
            page->refreshExistView();
            page->loadDateTimeData(m_dateTimeData);
            m_dateTimeData.eraseDateTimeData();
        }
    }
    if (QLabel *label = labelOfTab(n))
        settlementui::paintText(label, ColorDataBases::colorString());
    // 5.
    drawLineBorderContainerView();
    // The height is read only now, as set-up or refresh may have changed it.
    relayoutWindowWithViewHeight(page->view()->height());
    setFocusWinCtrl(false);
    updateOrderButton();
    vCloseOrderTypeContentView()->refreshLayer();
}

// ---------------------------------------------------------------- refreshes

std::optional<PositionSearchDtos> CloseOrderDlgCtrl::getCurrentPositionSearchDtos()
{
    // Before the position table exists there is no record to give.
    return orderList() ? orderList()->currentPositionSearchDtos() : std::nullopt;
}

// Takes over the two profit figures only. Copying the whole record would undo the remainLot that
// windowDidLoad() set from exitPossibleQty.
void CloseOrderDlgCtrl::positionRecordChanged(const PositionSearchDtos &record)
{
    auto p = positionItem();
    if (!p)
        return;
    auto copy = std::make_shared<PositionSearchDtos>(*p);
    copy->totalProfitLoss = record.totalProfitLoss;
    copy->openSwapProfitLoss = record.openSwapProfitLoss;
    setPosItem(copy);
}

void CloseOrderDlgCtrl::windowWillCloseHook()
{
    // Ends a wait still running, then clears the reference so that current() is null from closing
    // on, not only from destruction.
    m_wait->stopWaitting();
    if (classReference() == this)
        classReference() = nullptr;
}
