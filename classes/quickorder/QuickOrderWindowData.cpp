// What a quick-order window shows and keeps: its pair (the chooser, the
// pair list, the link group), the live rate in the panes, the position
// summary, the inputs bound to the order machine's value holder, the design
// and theme colours, tooltips and the order-dialog record.
#include "quickorder/QuickOrderWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWheelEvent>
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "quickorder/QuickOrderFigures.h"
#include "quickorder/QuickOrderSettleButtons.h"
#include "ui/design/DesignSettingData.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/widgets/MyBevelView.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using quickorder::Input;

namespace {

QColor headerColor()
{
    return ColorDataBases::colorViewItem().value_or(QColor(0, 64, 116));
}

} // namespace

// ---------------------------------------------------------------- the pair

void QuickOrderWindow::getCurrencyPairsList()
{
    m_currencyPairList.clear();
    bool isContain = false;
    for (const QString &pair : m_core->market().shownPairs()) {
        m_currencyPairList.append(pair);
        if (pair == currencyPair())
            isContain = true;
    }
    if (!isContain) {
        if (m_returnFromSetting)
            m_needToCurrencyPairListUpdate = true;
        else
            m_returnFromSetting = true;
        if (!currencyPair().isEmpty())
            m_currencyPairList.prepend(currencyPair());
    }
    m_ui.btnCurrencyPair->setDelegateLoop(this, m_currencyPairList);
}

void QuickOrderWindow::updateCurrencyPairList()
{
    m_currencyPairList = m_core->market().shownPairs();
    m_ui.btnCurrencyPair->setDelegateLoop(this, m_currencyPairList);
}

bool QuickOrderWindow::checkCurrencyPairInSetting() const
{
    return m_core->market().isShownPair(currencyPair());
}

void QuickOrderWindow::doUpdateCurrencyPairPopup()
{
    m_returnFromSetting = true;
    getCurrencyPairsList();
}

void QuickOrderWindow::updateCurrencyPairMenu(const QString &pair)
{
    retitleMenuEntry(platform::format(QStringLiteral("%@ : %@"), localizedString(m_policy.menuTitleKey), pair));
}

void QuickOrderWindow::selectCurrencyPair(const QString &pair)
{
    if (m_popoverController) {
        m_popoverController->close();
        m_popoverController = nullptr;
    }
    m_ui.btnCurrencyPair->setText(platform::format(QStringLiteral("  %@"), pair));
    if (!pair.isEmpty() && pair != currencyPair()) {
        const bool leaving = m_needToCurrencyPairListUpdate && !checkCurrencyPairInSetting();
        updateCurrencyPairMenu(pair);
        m_core->setCurrencyPair(pair);
        const auto record = m_core->market().pairOfText(pair);
        if (pushAdapter())
            pushAdapter()->setCurrencyPair(record ? textOrEmpty(record->symbolCode) : QString(), pair);
        const push::RateRow rate = m_core->market().rateOfText(pair);
        m_core->setCurrentRate(rate);
        presentModifiedValues(rate, false, false);
        if (leaving) {
            updateCurrencyPairList();
            m_needToCurrencyPairListUpdate = false;
        } else if (m_returnFromSetting) {
            m_needToCurrencyPairListUpdate = true;
        }
        m_isFirstChange = true;
        buildPostionData(std::nullopt, rate);
    }
    m_ui.btnCurrencyPair->setFocus();
    updateInfoLabel();
}

void QuickOrderWindow::actSelectCurrencyPair(const QString &pair)
{
    const int group = linkGroup();
    if (group != 0) {
        // The whole group moves, this window with it, when the news comes back.
        platform::NotificationCenter::defaultCenter().postNotificationName(
            QStringLiteral("NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK"),
            QVariant(QStringList{QString::number(group), pair}));
        if (m_popoverController) {
            m_popoverController->close();
            m_popoverController = nullptr;
        }
        return;
    }
    selectCurrencyPair(pair);
    updateCurrencyPairMenu(pair);
}

void QuickOrderWindow::actSetFirstResponder(QPushButton *button)
{
    if (button)
        button->setFocus();
}

void QuickOrderWindow::actCurrencyPairClick()
{
    if (m_popoverController) {
        m_popoverController->close();
        m_popoverController = nullptr;
    }
    auto *grid = new CurrencyPairViewCtrl(m_currencyPairList);
    grid->setSelectedCPair(currencyPair());
    grid->setDelegate(this);
    m_currencyPairViewCtrl = grid;
    auto *popover = new CurrencyPairPopover(grid, this);
    m_popoverController = popover;
    const QScreen *screen = QGuiApplication::primaryScreen();
    grid->initViewWithScale(m_windowScale, isBoldTextStyle(), screen ? screen->geometry().height() : 1080);
    popover->showRelativeTo(m_ui.btnCurrencyPair, shellRequests().isFullscreenMode());
    grid->setFirstFocus();
    updateInfoLabel();
}

int QuickOrderWindow::linkGroup() const
{
    return m_ui.pubCurrencyPairLink ? std::max(0, m_ui.pubCurrencyPairLink->currentIndex()) : 0;
}

void QuickOrderWindow::setLinkGroup(int group)
{
    if (m_ui.pubCurrencyPairLink && group >= 0 && group < m_ui.pubCurrencyPairLink->count())
        m_ui.pubCurrencyPairLink->setCurrentIndex(group);
}

void QuickOrderWindow::actCurrencyPairLinkChange()
{
    const int group = linkGroup();
    if (group == 0)
        return;
    // A chart of the selected tab in the group gives the pair, else another
    // quick-order window of the group.
    const QString chartPair = chartRequests().currencyPairOfLinkGroup(group);
    if (!chartPair.isEmpty()) {
        selectCurrencyPair(chartPair);
        return;
    }
    for (const QPointer<AttachableWindow> &w : AttachableWindow::openWindows()) {
        auto *other = qobject_cast<QuickOrderWindow *>(w.data());
        if (!other || other == this || other->m_closed || other->linkGroup() != group)
            continue;
        selectCurrencyPair(other->currencyPair());
        return;
    }
}

void QuickOrderWindow::linkForceChangeCurrencyPair(const QVariant &object)
{
    const QStringList link = object.toStringList();
    if (link.size() != 2 || linkGroup() == 0 || link.at(0).toInt() != linkGroup())
        return;
    selectCurrencyPair(link.at(1));
}

bool QuickOrderWindow::dropCurrencyPair(const QString &pair)
{
    if (!m_core->market().isShownPair(pair))
        return false;
    actSelectCurrencyPair(pair);
    return true;
}

// ---------------------------------------------------------------- the rate

void QuickOrderWindow::showRate(const push::RateRow &rate)
{
    presentModifiedValues(rate, true, true);
}

void QuickOrderWindow::presentModifiedValues(const push::RateRow &rate, bool isNotify, bool isRefreshUpdate)
{
    const double bid = rate ? leadingDouble(rate->bidRate) : 0;
    const double ask = rate ? leadingDouble(rate->askRate) : 0;
    const auto side = [&](bool isBid, double old, double now, const OptionalText &t) {
        const quickorder::SideMove move = quickorder::compareSide(old, now);
        if (move == quickorder::SideMove::Same) {
            m_ui.leftFlashView->stopFlash();
            m_ui.rightFlashView->stopFlash();
            return;
        }
        refreshStreaming(isBid, move == quickorder::SideMove::Rise, textOrEmpty(t), isRefreshUpdate);
    };
    side(false, m_core->mASKValue(), ask, rate ? rate->askRate : std::nullopt);
    side(true, m_core->mBIDValue(), bid, rate ? rate->bidRate : std::nullopt);
    m_core->setShownRates(bid, ask);
    if (!isNotify)
        setDataComponent(quickorder::getDecimalNumber(rate ? rate->bidRate : std::nullopt));
    const auto record = rate ? m_core->market().pairOfText(textOrEmpty(rate->currpairText)) : nullptr;
    m_ui.spreadValue->setText(rate && record ? quickorder::spreadLabelText(rate->bidRate, rate->askRate,
                                                                           leadingInt(record->decimalEffectiveDigit))
                                             : QString());
}

void QuickOrderWindow::refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash)
{
    const quickorder::RateParts parts =
        quickorder::splitNumbetText(newNumberString.isEmpty() ? OptionalText() : OptionalText(newNumberString));
    QLabel *left = isBid ? m_ui.labelBIDLeftNumberText : m_ui.labelASKLeftNumberText;
    QLabel *middle = isBid ? m_ui.labelBIDMidleNumberText : m_ui.labelASKMidleNumberText;
    QLabel *right = isBid ? m_ui.labelBIDRightNumberText : m_ui.labelASKRightNumberText;
    left->setText(parts.left);
    middle->setText(parts.middle);
    right->setText(parts.right);
    TrackingView *pane = isBid ? m_ui.leftFlashView : m_ui.rightFlashView;
    if (!needFlash || pane->disable())
        return;
    const auto set = DesignSettingData::getDesignSettingData();
    const QColor color =
        (isIncrease ? set->streamming_increaseValueTextColor() : set->streamming_decreaseValueTextColor())
            .value_or(QColor());
    if (isBid)
        setBidFrameTextColor(color);
    else
        setAskFrameTextColor(color);
    pane->doFlash(isIncrease);
}

QStringList QuickOrderWindow::paneTexts(bool bid) const
{
    if (bid)
        return {m_ui.labelBIDLeftNumberText->text(), m_ui.labelBIDMidleNumberText->text(),
                m_ui.labelBIDRightNumberText->text()};
    return {m_ui.labelASKLeftNumberText->text(), m_ui.labelASKMidleNumberText->text(),
            m_ui.labelASKRightNumberText->text()};
}

void QuickOrderWindow::setBidFrameTextColor(const QColor &color)
{
    for (QLabel *l : {m_ui.labelBIDFrameTitle, m_ui.labelBIDLeftNumberText, m_ui.labelBIDMidleNumberText,
                      m_ui.labelBIDRightNumberText})
        setTextColour(l, color);
}

void QuickOrderWindow::setAskFrameTextColor(const QColor &color)
{
    for (QLabel *l : {m_ui.labelASKFrameTitle, m_ui.labelASKLeftNumberText, m_ui.labelASKMidleNumberText,
                      m_ui.labelASKRightNumberText})
        setTextColour(l, color);
}

void QuickOrderWindow::setDefaultBidFrameTextColor()
{
    setBidFrameTextColor(DesignSettingData::getDesignSettingData()->streamming_generalTextColor().value_or(QColor()));
}

void QuickOrderWindow::setDefaultAskFrameTextColor()
{
    setAskFrameTextColor(DesignSettingData::getDesignSettingData()->streamming_generalTextColor().value_or(QColor()));
}

void QuickOrderWindow::flashViewFinishedAnimating(TrackingView *view)
{
    if (view == m_ui.leftFlashView)
        setDefaultBidFrameTextColor();
    else if (view == m_ui.rightFlashView)
        setDefaultAskFrameTextColor();
}

void QuickOrderWindow::setDataComponent(int decimals)
{
    m_core->setLocalDecimal(decimals);
    if (auto *trail = m_ui.txtCloseTrailMargin->findChild<ValidateWithCustomeFormat *>())
        trail->setNumberFormat(quickorder::trailPattern(decimals));
    const auto record = m_core->market().pairOfText(currencyPair());
    m_ui.labelLot1000->setText(platform::format(QStringLiteral("%@%@"), QStringLiteral("1Lot="),
                                                groupedIntegerText(record ? record->lotAmount : std::nullopt)));
    const OptionalText code = record ? record->symbolCode : std::nullopt;
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const auto row = settings->getSettingsWithCurrencyCode(code);
    const auto pip = settings->getPipSettingsWithCurrencyCode(code);
    StepperValue &v = m_core->stepperValue();
    v.setAllowSlipStr(row ? row->allowedSlip.value : QString());
    v.setAllowSlip(row ? row->allowedSlip.valueNum : 0);
    v.setAllowableSpreadStr(row ? row->allowableSpread.value : QString());
    v.setAllowableSpread(row && !row->allowableSpread.value.isEmpty() ? row->allowableSpread.valueNum : 0);
    v.setCloseLimitMarginStr(pip ? pip->closePipLimit.value : QString());
    v.setCloseLimitMarginValue(pip ? leadingInt(pip->closePipLimit.value) : 0);
    v.setCloseStoplossMarginStr(pip ? pip->closePipStoploss.value : QString());
    v.setCloseStoplossMarginValue(pip ? leadingInt(pip->closePipStoploss.value) : 0);
    v.setCloseTrailMarginStr(pip ? pip->closePipTrail.value : QString());
    v.setCloseTrailMarginValue(pip ? leadingDouble(pip->closePipTrail.value) : 0);
    setDisplayStopLossTrail();
}

void QuickOrderWindow::addAlert()
{
    const push::RateRow rate = m_core->currentRate();
    chartRequests().showChartAlertAsAddNew(rate ? textOrEmpty(rate->currpairText) : currencyPair(), m_core->mBIDValue(),
                                           true, this);
}

// ---------------------------------------------------------------- the position summary

void QuickOrderWindow::updatePosition(const std::optional<push::SummaryRowList> &rows)
{
    buildPostionData(rows, m_core->currentRate());
}

bool QuickOrderWindow::aggregatesAllPositions() const
{
    return !m_ui.menuAggregationTargetAllPosition || m_ui.menuAggregationTargetAllPosition->isChecked();
}

void QuickOrderWindow::buildPostionData(const std::optional<push::SummaryRowList> &rows, const push::RateRow &rate)
{
    const auto record = m_core->market().pairOfText(currencyPair());
    const QString code = record ? textOrEmpty(record->symbolCode) : QString();
    const bool needFlash = !rows && !m_isFirstChange;
    const push::SummaryRowList list = rows ? *rows : m_core->market().summaryRows();
    std::optional<OtcPositionSummaryDtos> copy;
    for (const OtcPositionSummaryDtos &row : list) {
        if (textOrEmpty(row.symbolCode) == code) {
            const int digits = record ? leadingInt(record->decimalEffectiveDigit) : m_core->localDecimal();
            copy = quickorder::withPipFigures(row, rate, digits, aggregatesAllPositions());
            break;
        }
    }
    m_core->setCurrentPositionSum(copy);
    updatePositionToUI(copy, needFlash);
}

void QuickOrderWindow::updatePositionToUI(const std::optional<OtcPositionSummaryDtos> &row, bool needFlash)
{
    const auto record = m_core->market().pairOfText(currencyPair());
    const int digits = record ? leadingInt(record->decimalEffectiveDigit) : m_core->localDecimal();
    const QString oldSell = m_ui.lblSellRemainLot->text();
    const QString oldBuy = m_ui.lblBuyRemainLot->text();
    const auto quick = OrderSettings::getOrderSettings()->quickOrderSetting();
    const quickorder::PositionDisplay d =
        quickorder::positionDisplay(row, digits, aggregatesAllPositions(), quick ? quick->allCloseOrderMethod : 0);
    m_ui.lblSellRemainLot->setText(d.sellRemainLot);
    m_ui.lblBuyRemainLot->setText(d.buyRemainLot);
    m_ui.lblSellAverageRate->setText(d.sellAverageRate);
    m_ui.lblBuyAverageRate->setText(d.buyAverageRate);
    m_ui.lblSellPipProfitLoss->setText(d.sellPipProfitLoss);
    m_ui.lblBuyPipProfitLoss->setText(d.buyPipProfitLoss);
    m_ui.lblSellEvaluateProfitLoss->setText(d.sellEvaluateProfitLoss);
    m_ui.lblBuyEvaluateProfitLoss->setText(d.buyEvaluateProfitLoss);
    m_ui.lblTotalValue->setText(d.hasRow ? d.total : QString());
    applyDesignSettingForPosition(row);
    m_ui.btnSellAllCloseOrder->setEnabled(d.sellButtonsEnabled);
    m_ui.btnSellDoten->setEnabled(d.sellButtonsEnabled);
    m_ui.btnBuyAllCloseOrder->setEnabled(d.buyButtonsEnabled);
    m_ui.btnBuyDoten->setEnabled(d.buyButtonsEnabled);
    m_ui.btnAllCloseByCurrency->setEnabled(d.allCloseByCurrencyEnabled);
    if (m_isFirstChange) {
        m_isFirstChange = false;
        return;
    }
    if (!needFlash)
        return;
    if (quickorder::remainLotFlashes(oldSell, d.sellRemainLot))
        flashRemainLot(m_ui.bgSellRemainLot);
    if (quickorder::remainLotFlashes(oldBuy, d.buyRemainLot))
        flashRemainLot(m_ui.bgBuyRemainLot);
}

void QuickOrderWindow::flashRemainLot(MyBevelView *cell)
{
    if (!cell)
        return;
    const QColor header = headerColor();
    const QColor grey(141, 141, 141);
    cell->changeFillColor(grey, quickorder::bevelShade(header, 0.2), quickorder::bevelShade(header, -0.2),
                          std::nullopt);
    QPointer<MyBevelView> guard(cell);
    platform::runOnMainAfter(500, cell, [guard, header] {
        if (guard)
            guard->changeFillColor(ColorDataBases::colorRowOddEvenList(true).value_or(QColor()),
                                   quickorder::bevelShade(header, 0.2), quickorder::bevelShade(header, -0.2),
                                   std::nullopt);
    });
}

void QuickOrderWindow::actMenuAggregationTargetAllPosition()
{
    m_ui.menuAggregationTargetAllPosition->setChecked(true);
    m_ui.menuAggregationTargetPositionWithoutLock->setChecked(false);
    m_ui.lblBlank->setText(QString());
}

void QuickOrderWindow::actMenuAggregationTargetPositionWithoutLock()
{
    m_ui.menuAggregationTargetAllPosition->setChecked(false);
    m_ui.menuAggregationTargetPositionWithoutLock->setChecked(true);
    m_ui.lblBlank->setText(text("QOrder_Target_Position_Without_Lock"));
}

// ---------------------------------------------------------------- inputs

bool QuickOrderWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_inputs.filterFieldEvent(watched, event))
        return true;
    return AttachableWindow::eventFilter(watched, event);
}

void QuickOrderWindow::wheelEvent(QWheelEvent *e)
{
    if (m_inputs.stepFocusedByWheel(focusWidget(), e->angleDelta().y())) {
        e->accept();
        return;
    }
    AttachableWindow::wheelEvent(e);
}

void QuickOrderWindow::setDisplayStopLossTrail()
{
    const bool stopLoss = m_policy.isStopLossTag(m_ui.radioStoplossTrail->selectedTag());
    for (QWidget *w :
         {static_cast<QWidget *>(m_ui.txtCloseStoplossMargin), static_cast<QWidget *>(m_ui.stpCloseStoplossUp),
          static_cast<QWidget *>(m_ui.stpCloseStoplossDown)}) {
        w->setEnabled(stopLoss);
        w->setVisible(stopLoss);
    }
    for (QWidget *w : {static_cast<QWidget *>(m_ui.txtCloseTrailMargin), static_cast<QWidget *>(m_ui.stpCloseTrailUp),
                       static_cast<QWidget *>(m_ui.stpCloseTrailDown)}) {
        w->setEnabled(!stopLoss);
        w->setVisible(!stopLoss);
    }
}

void QuickOrderWindow::buildPopupCrossOrder()
{
    const int tag = OrderSettings::getOrderSettings()->orderInitial()->crossOrder;
    if (!m_ui.radioCrossOrder->selectCellWithTag(tag))
        m_ui.radioCrossOrder->selectCellWithTag(1);
    m_core->choices().crossOrderTag = m_ui.radioCrossOrder->selectedTag();
}

void QuickOrderWindow::applyOrderOperationSettings()
{
    const bool linkControls = OrderSettings::getOrderSettings()->orderOperation()->linkSetting == 2;
    m_ui.btnCurrencyPairLink->setVisible(linkControls);
    m_ui.pubCurrencyPairLink->setVisible(linkControls);
    if (!linkControls)
        m_ui.pubCurrencyPairLink->setCurrentIndex(0);
    if (m_loaded)
        relayOut();
}

void QuickOrderWindow::setLotValueFromInitialLot(int lot)
{
    quickorder::setLot(m_core->stepperValue(), QString::number(lot));
}

void QuickOrderWindow::buildDataFirstLoad()
{
    getCurrencyPairsList();
    const QString pair = firstPair();
    m_core->setNeedConfirmAllClose(OrderSettings::getOrderSettings()->quickOrderSetting()->cbCommonItem);
    const auto record = m_core->market().pairOfText(pair);
    if (const auto row = OrderSettings::getOrderSettings()->getSettingsWithCurrencyCode(record ? record->symbolCode
                                                                                               : std::nullopt)) {
        m_core->stepperValue().setLotValue(row->lotNum.valueNum);
        m_core->stepperValue().setLotValueStr(row->lotNum.value);
    }
    buildPopupCrossOrder();
    m_ui.btnCurrencyPair->setText(platform::format(QStringLiteral("  %@"), pair));
    m_core->setCurrencyPair(QString());
    selectCurrencyPair(pair);
}

// ---------------------------------------------------------------- appearance

void QuickOrderWindow::applyDesignSetting()
{
    applyDesignSettingForSpread();
    applyDesignSettingForFlash();
    updatePosition(std::nullopt);
}

void QuickOrderWindow::applyDesignSettingForSpread()
{
    setTextColour(m_ui.spreadValue, ColorDataBases::colorString());
    setTextColour(m_ui.lbSpread, ColorDataBases::colorString());
}

void QuickOrderWindow::applyDesignSettingForFlash()
{
    for (TrackingView *pane : {m_ui.leftFlashView, m_ui.rightFlashView}) {
        pane->changeColorSetting();
        if (pane->disable())
            continue;
        const bool wasFlashing = pane->animation().processAnimation();
        const auto set = DesignSettingData::getDesignSettingData();
        const QColor color = wasFlashing
            ? (pane->isRaise() ? set->streamming_increaseValueTextColor() : set->streamming_decreaseValueTextColor())
                  .value_or(QColor())
            : set->streamming_generalTextColor().value_or(QColor());
        if (pane == m_ui.leftFlashView)
            setBidFrameTextColor(color);
        else
            setAskFrameTextColor(color);
    }
}

void QuickOrderWindow::applyDesignSettingForPosition(const std::optional<OtcPositionSummaryDtos> &row)
{
    const auto set = DesignSettingData::getDesignSettingData();
    for (QLabel *l : {m_ui.lblSellRemainLot, m_ui.lblSellAverageRate, m_ui.lblBuyRemainLot, m_ui.lblBuyAverageRate})
        setTextColour(l, set->list_commonTextColor());
    const quickorder::PositionDisplay d = quickorder::positionDisplay(row, 0, aggregatesAllPositions(), 0);
    const auto bySign = [&](QLabel *l, int sign) {
        setTextColour(l,
                      sign > 0       ? set->list_plusValueTextColor()
                          : sign < 0 ? set->list_minusValueTextColor()
                                     : set->list_zeroValueTextColor());
    };
    bySign(m_ui.lblSellPipProfitLoss, d.sellPipSign);
    bySign(m_ui.lblSellEvaluateProfitLoss, d.sellEvaluateSign);
    bySign(m_ui.lblBuyPipProfitLoss, d.buyPipSign);
    bySign(m_ui.lblBuyEvaluateProfitLoss, d.buyEvaluateSign);
    bySign(m_ui.lblTotalValue, d.totalSign);
}

void QuickOrderWindow::changeToolTip()
{
    if (!m_loaded)
        return;
    AttachableWindow::changeToolTip();
    const bool show = TooltipSetting::isShowTooltip();
    const auto tip = [show, this](QWidget *w, const char *key) { w->setToolTip(show ? text(key) : QString()); };
    tip(m_ui.btnCurrencyPair, "ORDER_Currency_pair_Tip");
    tip(m_ui.pubCurrencyPairLink, "CURRENCY_PAIR_LINKAGE_TOOLTIP");
    tip(m_ui.cbCloseLimit, "ORDER_CloseLimitTip");
    tip(m_ui.cbCloseStoplossTrail, "ORDER_CloseStoplossTip");
    tip(m_ui.btnSellAllCloseOrder, "ORDER_SellAllCloseButtonTip");
    tip(m_ui.btnBuyAllCloseOrder, "ORDER_BuyAllCloseButtonTip");
    tip(m_ui.btnAllCloseByCurrency, "ORDER_AllCloseButtonTip");
    tip(m_ui.btnSellDoten, "QOrder_Doten_Sell_Tooltip");
    tip(m_ui.btnBuyDoten, "QOrder_Doten_Buy_Tooltip");
    tip(m_ui.btnCancel, "Close_the_window_Tooltip");
    tip(gearButton(), "Gear_Tooltip");
    m_ui.mniAddAlert->setToolTip(show ? text("Rate_Time_Add_Alert_Tooltip") : QString());
    m_ui.mniCommentChartList->setToolTip(show ? text("CMW_COMMENT_ALERT_LIST_TOOLTIP") : QString());
    setButtonImage(gearButton(), getSubStringFrom(QStringLiteral("gear"), QStringLiteral("_"), isBecomeKey()),
                   QStringLiteral("gear_click"));
    retitleMenus();
}

// ---------------------------------------------------------------- the order-dialog record

void QuickOrderWindow::getOrderParamSetting()
{
    auto r = OrderParamSetting::initWithDefaultValue();
    r->dialogType = m_policy.dialogType;
    r->currencyPair = currencyPair();
    r->crossOrder = m_ui.radioCrossOrder->selectedTag();
    r->lotNumber = m_ui.txtLotNumber->text();
    r->allowSlip = m_ui.txtAllowedSlip->text();
    r->allowableSpread = m_ui.txtAllowableSpread->text();
    r->showAllowableSpread = m_core->choices().showAllowableSpread;
    r->pipLimit = m_ui.txtCloseLimitMargin->text();
    r->pipStoploss = m_ui.txtCloseStoplossMargin->text();
    r->pipTrail = m_ui.txtCloseTrailMargin->text();
    r->checkPipLimit = m_ui.cbCloseLimit->isChecked();
    r->checkPipStoplossTrail = m_ui.cbCloseStoplossTrail->isChecked();
    const int tag = m_ui.radioStoplossTrail->selectedTag();
    r->checkPipStoploss = tag == 1;
    r->checkPipTrail = tag == 0;
    r->checkPipBidAskStoploss = tag == 17;
    r->windowLevel = windowLevel();
    r->isSDI = isSDI();
    r->windowFrame = QRectF(frameGeometry());
    r->currencyPairLinkType = linkGroup();
    r->showBidAskStopLossExecCond = m_showBidAskStopLoss;
    r->windowScale = m_windowScale;
    r->boldTextStyle = isBoldTextStyle();
    r->aggregationTarget = aggregatesAllPositions() ? 0 : 1;
    m_orderParameSetting = r;
}

platform::ObjectPtr QuickOrderWindow::orderParamSettingForSave()
{
    getOrderParamSetting();
    return m_orderParameSetting;
}

void QuickOrderWindow::loadOrderParamFromSetting()
{
    const std::shared_ptr<OrderParamSetting> r = m_orderParameSetting;
    if (!r)
        return;
    StepperValue &v = m_core->stepperValue();
    const QString pair = textOrEmpty(r->currencyPair);
    m_ui.btnCurrencyPair->setText(platform::format(QStringLiteral("  %@"), pair));
    selectCurrencyPair(pair);
    if (m_ui.radioCrossOrder->selectCellWithTag(r->crossOrder))
        m_core->choices().crossOrderTag = r->crossOrder;
    const auto field = [](QLineEdit *f, const OptionalText &t) { f->setText(textOrEmpty(t)); };
    field(m_ui.txtLotNumber, r->lotNumber);
    v.setLotValue(leadingInt(m_ui.txtLotNumber->text()));
    v.setLotValueStr(m_ui.txtLotNumber->text());
    field(m_ui.txtAllowedSlip, r->allowSlip);
    v.setAllowSlip(leadingInt(m_ui.txtAllowedSlip->text()));
    v.setAllowSlipStr(m_ui.txtAllowedSlip->text());
    field(m_ui.txtAllowableSpread, r->allowableSpread);
    v.setAllowableSpread(leadingInt(m_ui.txtAllowableSpread->text()));
    v.setAllowableSpreadStr(m_ui.txtAllowableSpread->text());
    v.setCloseLimitMarginStr(textOrEmpty(r->pipLimit));
    v.setCloseLimitMarginValue(leadingInt(r->pipLimit));
    v.setCloseStoplossMarginStr(textOrEmpty(r->pipStoploss));
    v.setCloseStoplossMarginValue(leadingInt(r->pipStoploss));
    v.setCloseTrailMarginStr(textOrEmpty(r->pipTrail));
    v.setCloseTrailMarginValue(leadingDouble(r->pipTrail));
    m_ui.cbCloseLimit->setChecked(r->checkPipLimit);
    m_ui.cbCloseStoplossTrail->setChecked(r->checkPipStoplossTrail);
    m_ui.radioStoplossTrail->selectCellWithTag(r->checkPipStoploss ? 1 : r->checkPipBidAskStoploss ? 17 : 0);
    m_core->choices().stopLossTrailTag = m_ui.radioStoplossTrail->selectedTag();
    setDisplayStopLossTrail();
    setLinkGroup(OrderSettings::getOrderSettings()->orderOperation()->linkSetting == 2 ? r->currencyPairLinkType : 0);
    m_showBidAskStopLoss = r->showBidAskStopLossExecCond;
    m_windowScale = r->windowScale > 0 ? r->windowScale : 1.0;
    m_ui.menuFontNormal->setChecked(!r->boldTextStyle);
    m_ui.menuFontBold->setChecked(r->boldTextStyle);
    if (r->aggregationTarget != 0)
        actMenuAggregationTargetPositionWithoutLock();
    else
        actMenuAggregationTargetAllPosition();
}
