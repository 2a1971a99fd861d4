// What a quick-order window keeps beside its collaborators: the pair's menu
// entry, the rate handed to the panes, the inputs' events, the first load of
// the data, the design and theme colours, tooltips and the order-dialog
// record.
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
#include "core/Notifications.h"
#include "quickorder/QuickOrderMakers.h"

using quickorder::text;

using quickorder::Input;

// ---------------------------------------------------------------- the pair

void QuickOrderWindow::updateCurrencyPairMenu(const QString &pair)
{
    // The entry's title is the layout's localized name, then " : ", then the pair, so a pair of
    // USD/JPY gives a title ending in " : USD/JPY".
    retitleMenuEntry(platform::format(QStringLiteral("%@ : %@"), localizedString(m_policy.menuTitleKey), pair));
}

void QuickOrderWindow::actSetFirstResponder(QPushButton *button)
{
    // A null button leaves the focus where it is.
    if (button)
        button->setFocus();
}

// ---------------------------------------------------------------- the rate

void QuickOrderWindow::showRate(const push::RateRow &rate)
{
    m_ratePanes.presentModifiedValues(rate, true, true);
}

void QuickOrderWindow::addAlert()
{
    // The rate can be empty. The alert then takes the window's own pair as its symbol, while the
    // BID comes from the core in both cases.
    const push::RateRow rate = m_core->currentRate();
    chartRequests().showChartAlertAsAddNew(rate ? textOrEmpty(rate->currpairText) : currencyPair(), m_core->mBIDValue(),
                                           true, this);
}

// ---------------------------------------------------------------- inputs

bool QuickOrderWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The inputs see every filtered event first. Returning true stops it from reaching the watched
    // control, so the base class gets only what the inputs did not use.
    if (m_inputs.filterFieldEvent(watched, event))
        return true;
    return AttachableWindow::eventFilter(watched, event);
}

void QuickOrderWindow::wheelEvent(QWheelEvent *e)
{
    // focusWidget() is the child of this window that holds the focus, not the one under the
    // pointer. Only the sign and size of the vertical turn are passed on; an ordinary wheel notch
    // is 120 in Qt.
    if (m_inputs.stepFocusedByWheel(focusWidget(), e->angleDelta().y())) {
        // Accepting the event keeps it from being passed on to a parent widget as well.
        e->accept();
        return;
    }
    AttachableWindow::wheelEvent(e);
}

void QuickOrderWindow::applyOrderOperationSettings()
{
    // Only the value 2 of linkSetting shows the link controls. loadOrderParamFromSetting makes the
    // same test before it restores a link group, so the two must stay in step.
    m_pairChooser.showLinkControls(OrderSettings::getOrderSettings()->orderOperation()->linkSetting == 2);
    // Before the load there is no finished layout to recompute, so only the visibility is set
    // then.
    if (m_loaded)
        relayOut();
}

// The order matters here: the pair list is fetched before firstPair() may fall back on it, and the
// lot is in the stepper before the pair is selected.
void QuickOrderWindow::buildDataFirstLoad()
{
    m_pairChooser.getCurrencyPairsList();
    const QString pair = firstPair();
    m_core->setNeedConfirmAllClose(OrderSettings::getOrderSettings()->quickOrderSetting()->cbCommonItem);
    const auto record = m_core->market().pairOfText(pair);
    // A pair text without a market record is looked up with no symbol code. When no settings row
    // is found, the stepper keeps the lot it already has.
    if (const auto row = OrderSettings::getOrderSettings()->getSettingsWithCurrencyCode(record ? record->symbolCode
                                                                                               : std::nullopt)) {
        // The stepper holds the lot both as a number and as text, so the two are set together from
        // the same row.
        m_core->stepperValue().setLotValue(row->lotNum.valueNum);
        m_core->stepperValue().setLotValueStr(row->lotNum.value);
    }
    m_inputs.buildPopupCrossOrder();
    m_ui.btnCurrencyPair->setText(platform::format(QStringLiteral("  %@"), pair));
    // The core's pair is emptied first, so the selection below starts from no pair rather than
    // from one set earlier.
    m_core->setCurrencyPair(QString());
    m_pairChooser.selectCurrencyPair(pair);
}

// ---------------------------------------------------------------- appearance

void QuickOrderWindow::applyDesignSetting()
{
    m_ratePanes.applyDesignSettingForSpread();
    m_ratePanes.applyDesignSettingForFlash();
    // Only the appearance changes here and no new summary has arrived, so the position summary is
    // called without one.
    m_positionSummary.updatePosition(std::nullopt);
}

void QuickOrderWindow::changeToolTip()
{
    // Until the controls are built their pointers in m_ui are null, and the calls below would
    // dereference them.
    if (!m_loaded)
        return;
    AttachableWindow::changeToolTip();
    const bool show = TooltipSetting::isShowTooltip();
    // With tooltips switched off each text is replaced by an empty one, which removes a tooltip
    // set by an earlier call.
    const auto tip = [show](QWidget *w, const char *key) { w->setToolTip(show ? text(key) : QString()); };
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
    // The menu items are QAction objects, not widgets, so the helper above cannot take them.
    m_ui.mniAddAlert->setToolTip(show ? text("Rate_Time_Add_Alert_Tooltip") : QString());
    m_ui.mniCommentChartList->setToolTip(show ? text("CMW_COMMENT_ALERT_LIST_TOOLTIP") : QString());
    // The gear's picture depends on whether the window is the key window, so it is chosen again
    // from the current state.
    setButtonImage(gearButton(), getSubStringFrom(QStringLiteral("gear"), QStringLiteral("_"), isBecomeKey()),
                   QStringLiteral("gear_click"));
    retitleMenus();
}

// ---------------------------------------------------------------- the order-dialog record

void QuickOrderWindow::getOrderParamSetting()
{
    // Each call fills a new record instead of changing the old one, so whoever still holds the
    // earlier record keeps it unaltered.
    auto r = OrderParamSetting::initWithDefaultValue();
    r->dialogType = m_policy.dialogType;
    r->currencyPair = currencyPair();
    r->crossOrder = m_ui.radioCrossOrder->selectedTag();
    // The inputs are saved as the text in their fields, not as the stepper's numbers.
    r->lotNumber = m_ui.txtLotNumber->text();
    r->allowSlip = m_ui.txtAllowedSlip->text();
    r->allowableSpread = m_ui.txtAllowableSpread->text();
    r->showAllowableSpread = m_core->choices().showAllowableSpread;
    r->pipLimit = m_ui.txtCloseLimitMargin->text();
    r->pipStoploss = m_ui.txtCloseStoplossMargin->text();
    r->pipTrail = m_ui.txtCloseTrailMargin->text();
    r->checkPipLimit = m_ui.cbCloseLimit->isChecked();
    r->checkPipStoplossTrail = m_ui.cbCloseStoplossTrail->isChecked();
    // The one radio choice is spread over three flags, of which at most one is true: tag 17 sets
    // only checkPipBidAskStoploss, tag 0 only checkPipTrail. Loading turns the flags back into a
    // tag, so a new tag needs a change in both places.
    const int tag = m_ui.radioStoplossTrail->selectedTag();
    r->checkPipStoploss = tag == 1;
    r->checkPipTrail = tag == 0;
    r->checkPipBidAskStoploss = tag == 17;
    r->windowLevel = windowLevel();
    r->isSDI = isSDI();
    r->windowFrame = QRectF(frameGeometry());
    r->currencyPairLinkType = m_pairChooser.linkGroup();
    r->showBidAskStopLossExecCond = m_showBidAskStopLoss;
    r->windowScale = m_windowScale;
    r->boldTextStyle = isBoldTextStyle();
    r->aggregationTarget = m_positionSummary.aggregatesAllPositions() ? 0 : 1;
    m_orderParameSetting = r;
}

platform::ObjectPtr QuickOrderWindow::orderParamSettingForSave()
{
    // The call is virtual, so a layout's override runs too and the record is taken afresh at each
    // save. The caller then shares ownership of the same object the window keeps.
    getOrderParamSetting();
    return m_orderParameSetting;
}

void QuickOrderWindow::loadOrderParamFromSetting()
{
    // This copy of the pointer keeps the record alive to the end, even if a call below replaces
    // m_orderParameSetting.
    const std::shared_ptr<OrderParamSetting> r = m_orderParameSetting;
    if (!r)
        return;
    StepperValue &v = m_core->stepperValue();
    const QString pair = textOrEmpty(r->currencyPair);
    m_ui.btnCurrencyPair->setText(platform::format(QStringLiteral("  %@"), pair));
    // The pair is selected before the inputs are restored, so the record's values are the last to
    // be written.
    m_pairChooser.selectCurrencyPair(pair);
    // The core takes the saved tag only when the matrix reports that it could select it; otherwise
    // its choice stays as it was.
    if (m_ui.radioCrossOrder->selectCellWithTag(r->crossOrder))
        m_core->choices().crossOrderTag = r->crossOrder;
    const auto field = [](QLineEdit *f, const OptionalText &t) { f->setText(textOrEmpty(t)); };
    field(m_ui.txtLotNumber, r->lotNumber);
    // The number and the text are both read back from the field, so the stepper agrees with what
    // the field shows.
    v.setLotValue(leadingInt(m_ui.txtLotNumber->text()));
    v.setLotValueStr(m_ui.txtLotNumber->text());
    field(m_ui.txtAllowedSlip, r->allowSlip);
    v.setAllowSlip(leadingInt(m_ui.txtAllowedSlip->text()));
    v.setAllowSlipStr(m_ui.txtAllowedSlip->text());
    field(m_ui.txtAllowableSpread, r->allowableSpread);
    v.setAllowableSpread(leadingInt(m_ui.txtAllowableSpread->text()));
    v.setAllowableSpreadStr(m_ui.txtAllowableSpread->text());
    // The three margins go into the stepper here, not into their fields as the lot, slip and
    // spread do.
    v.setCloseLimitMarginStr(textOrEmpty(r->pipLimit));
    v.setCloseLimitMarginValue(leadingInt(r->pipLimit));
    v.setCloseStoplossMarginStr(textOrEmpty(r->pipStoploss));
    v.setCloseStoplossMarginValue(leadingInt(r->pipStoploss));
    v.setCloseTrailMarginStr(textOrEmpty(r->pipTrail));
    // The trail margin is read as a decimal number, whereas the limit and stop-loss margins are
    // read as whole numbers.
    v.setCloseTrailMarginValue(leadingDouble(r->pipTrail));
    m_ui.cbCloseLimit->setChecked(r->checkPipLimit);
    m_ui.cbCloseStoplossTrail->setChecked(r->checkPipStoplossTrail);
    // Checked in this order, the plain stop-loss wins if several flags are set, and a record with
    // none of them set falls back to tag 0, the trail.
    m_ui.radioStoplossTrail->selectCellWithTag(r->checkPipStoploss ? 1 : r->checkPipBidAskStoploss ? 17 : 0);
    // The tag is read back from the matrix, so the core holds what is really selected before the
    // display is updated from it.
    m_core->choices().stopLossTrailTag = m_ui.radioStoplossTrail->selectedTag();
    m_inputs.setDisplayStopLossTrail();
    // Without the link setting the saved group is ignored and 0 is used, so a window whose link
    // controls are hidden does not come back linked.
    m_pairChooser.setLinkGroup(
        OrderSettings::getOrderSettings()->orderOperation()->linkSetting == 2 ? r->currencyPairLinkType : 0);
    m_showBidAskStopLoss = r->showBidAskStopLossExecCond;
    // A zero or negative scale would leave the window without a usable size, so it becomes 1.0.
    // The value is only stored here; this method does not lay the window out.
    m_windowScale = r->windowScale > 0 ? r->windowScale : 1.0;
    m_ui.menuFontNormal->setChecked(!r->boldTextStyle);
    m_ui.menuFontBold->setChecked(r->boldTextStyle);
    // Saving writes 0 or 1, but any value other than 0 is taken as positions without lock.
    if (r->aggregationTarget != 0)
        m_positionSummary.actMenuAggregationTargetPositionWithoutLock();
    else
        m_positionSummary.actMenuAggregationTargetAllPosition();
}
