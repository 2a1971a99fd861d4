// The order window's memory: the record saved with the user's settings and
// restored at the next start, and the keep-open choice of each page kind.
#include "orders/window/OrderWindowMemory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <limits>
#include "WebService/MarketConditionLookup.h"
#include "core/NumberText.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/window/OrderPageHost.h"
#include "orders/pages/OrderTypePages.h"
#include "orders/window/OrderWinCtrl.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

namespace {

// A size text read as a number, grouping separators allowed; 0 when it is none.
qint64 lotOfText(const OptionalText &text)
{
    QString t = textOrEmpty(text).trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? qint64(v) : 0;
}

} // namespace

// The page, its pair view and that view's controls may each be missing. The pair, lot and side
// fields then keep what initWithDefaultValue() gave them, while the page kind is saved as -1.
void OrderWindowMemory::getOrderParamSetting()
{
    m_window.loadWindow();
    auto record = OrderParamSetting::initWithDefaultValue();
    // The member and the local name share one record, so all that is filled in below reaches
    // m_orderParameSetting too.
    m_orderParameSetting = record;
    record->dialogType = m_window.dialogType();
    BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl();
    CurrencyPairAndLotNumberViewCtrl *pair = page ? page->currencyPairAndLotNumberViewCtrl() : nullptr;
    if (pair && pair->popupCurrencyPair())
        record->currencyPair = pair->popupCurrencyPair()->currentText();
    record->orderMethod = page ? page->orderType() : -1;
    // Reads the box into the current page kind's choice first; copying the two choices before this
    // call would save them without the user's last tick.
    saveAllRemainDialog();
    record->checkRemainDialog = m_remainDialog;
    record->checkRemainDialogStreaming = m_remainDialogStreaming;
    // On the streaming page the box does not show the user's choice, so the remembered state is
    // saved and the box is left unread. On other pages the box refreshes the remembered state.
    if (page && page->orderType() == OrderTypePages::kStreaming) {
        record->checkShowConfirm = m_confirmScreenState;
    } else {
        m_confirmScreenState = m_window.controls().confirmScreen->isChecked();
        record->checkShowConfirm = m_confirmScreenState;
    }
    const auto placement = m_window.placementToSave();
    record->windowLevel = placement.windowLevel;
    record->isSDI = placement.isSDI;
    record->isActivatePriceVisible = m_window.isActivatePriceVisible();
    record->windowFrame = placement.frame;
    if (page)
        page->setOrderParamSetting(record);
    if (pair) {
        if (pair->stepperValue())
            record->lotNumber = pair->stepperValue()->lotValueStr();
        if (pair->radioSellBuy())
            record->sellBuy1 = pair->radioSellBuy()->selectedTag();
        if (pair->radioCrossOrder())
            record->crossOrder = pair->radioCrossOrder()->selectedTag();
    }
    if (ActivatePriceOpenOrderVC *vc = m_window.pageHost().heldActivatePriceOpenOrderVC()) {
        record->isSaveCurrentActivatePriceVC = true;
        record->isCbEnableActivatePrice = vc->cbEnableActivateRate() && vc->cbEnableActivateRate()->isChecked();
        record->activatePriceStr = vc->tfRate() ? vc->tfRate()->text() : QString();
        record->activatePriceDouble = vc->activateRateDouble();
    }
    if (page)
        page->saveOrderParamSetting();
}

// Restores from the outside in: the pair, then the page kind, then the values inside the selected
// page, and the focus last. Without a record nothing is touched.
void OrderWindowMemory::loadOrderParamFromSetting()
{
    // A counted copy keeps the record alive to the end, even if a call below replaces
    // m_orderParameSetting.
    const std::shared_ptr<OrderParamSetting> record = m_orderParameSetting;
    if (!record)
        return;
    m_window.setIsActivatePriceVisible(record->isActivatePriceVisible);
    if (StatisticViewController *header = m_window.statisticViewController()) {
        header->setIsOrderChange(false);
        header->setCurrencyPair(record->currencyPair);
    }
    if (BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl())
        page->setIsFirstLoadCurrencyPair(1);
    m_window.pageHost().inputOrderDtoFirst().symbolCode =
        marketConditionLookup()->searchSymbolCodeFromText(textOrEmpty(record->currencyPair)).value_or(QString());

    // Looks the view up anew at each use, because selectOrderTypeByTag() can change the current
    // page and a pointer taken before it would belong to the old one.
    const auto pairView = [this]() -> CurrencyPairAndLotNumberViewCtrl * {
        BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl();
        return page ? page->currencyPairAndLotNumberViewCtrl() : nullptr;
    };
    if (CurrencyPairAndLotNumberViewCtrl *pair = pairView()) {
        pair->getCurrencyPairsList();
        pair->buildPopupCurrencyPair();
        if (QComboBox *popup = pair->popupCurrencyPair()) {
            // findText() gives -1 for a pair not in the list. The popup then keeps its selection,
            // where setCurrentIndex(-1) would clear it.
            const int at = popup->findText(textOrEmpty(record->currencyPair));
            if (at >= 0)
                popup->setCurrentIndex(at);
        }
    }
    m_window.selectOrderTypeByTag(record->orderMethod);
    if (BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl())
        page->setOrderParamSetting(record);
    if (CurrencyPairAndLotNumberViewCtrl *pair = pairView()) {
        if (StepperValue *lot = pair->stepperValue()) {
            // The stepper gets the lot both as text and as a number. The number is held to 0
            // through 2147483647 before it is narrowed: "-5" gives 0, and "3,000,000,000" gives
            // 2147483647 instead of wrapping.
            lot->setLotValueStr(record->lotNumber);
            lot->setLotValue(
                qint32(std::clamp<qint64>(lotOfText(record->lotNumber), 0, std::numeric_limits<qint32>::max())));
        }
        if (pair->radioSellBuy())
            pair->radioSellBuy()->selectCellWithTag(record->sellBuy1);
        if (pair->radioCrossOrder())
            pair->radioCrossOrder()->selectCellWithTag(record->crossOrder);
    }
    if (ActivatePriceOpenOrderVC *vc = m_window.pageHost().getCurrentActivatePriceOpenOrderVC()) {
        CurrencyPairAndLotNumberViewCtrl *pair = pairView();
        // Taken from the popup and not from the record, so the trigger view gets the pair really
        // selected when the saved one was not in the list.
        vc->setCPairFromSetting(
            pair && pair->popupCurrencyPair() ? OptionalText(pair->popupCurrencyPair()->currentText()) : std::nullopt);
        if (vc->cbEnableActivateRate())
            vc->cbEnableActivateRate()->setChecked(record->isCbEnableActivatePrice);
        vc->setActivateRateDouble(record->activatePriceDouble);
        vc->setActivateRateStr(record->activatePriceStr);
        if (vc->tfRate())
            vc->tfRate()->setText(textOrEmpty(record->activatePriceStr));
    }
    if (BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl())
        page->loadOrderParamSetting();
    if (CurrencyPairAndLotNumberViewCtrl *pair = pairView())
        if (pair->popupCurrencyPair())
            pair->popupCurrencyPair()->setFocus();
}

void OrderWindowMemory::setChoices(bool remainDialog, bool remainDialogStreaming, bool confirmScreen)
{
    m_remainDialog = remainDialog;
    m_remainDialogStreaming = remainDialogStreaming;
    m_confirmScreenState = confirmScreen;
}

// Turning this on ticks the box at once; turning it off shows the stored choice of the current
// page kind again.
void OrderWindowMemory::setIsRemainOrder(bool remain)
{
    m_isRemainOrder = remain;
    loadRemainDialog();
}

// While m_isRemainOrder is set the box is ticked by force, so it is not read. A missing box leaves
// both choices as they were, and without a page the tick counts for the non-streaming kinds.
void OrderWindowMemory::saveAllRemainDialog()
{
    if (m_isRemainOrder) {
        m_remainDialog = true;
        return;
    }
    QCheckBox *box = m_window.controls().remainOrder;
    if (!box)
        return;
    const bool ticked = box->isChecked();
    const BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl();
    if (page && page->orderType() == OrderTypePages::kStreaming)
        m_remainDialogStreaming = ticked;
    else
        m_remainDialog = ticked;
}

// One box serves two choices, so what it shows holds only for the page kind current at this call;
// after a change of kind it has to be loaded again.
void OrderWindowMemory::loadRemainDialog()
{
    QCheckBox *box = m_window.controls().remainOrder;
    if (!box)
        return;
    if (m_isRemainOrder) {
        box->setChecked(true);
        return;
    }
    const BaseOrderTypeViewCtrl *page = m_window.currentOrderTypeViewCtrl();
    const bool streaming = page && page->orderType() == OrderTypePages::kStreaming;
    box->setChecked(streaming ? m_remainDialogStreaming : m_remainDialog);
}
