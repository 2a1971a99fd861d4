/*
 * Builds the two-leg page and moves values between its sub-views, its own fields and the two legs
 * of the request. setupCloseView sets the texts and the choices for the second leg, then
 * loadDataToUI fills the page from the first leg; refreshExistView repeats only that filling. A
 * choice in the radio matrix swaps the second leg's sub-view and then stacks the areas again,
 * because their heights depend on it. validateData checks the input, and buildParamsForService
 * writes both legs. The expiry and the first leg's rate sub-view are held through the base class,
 * so prepareDateBeforeSwitching can take them off this page and leave them for the next.
 */
#include "settlement/single/CloseOrderOCOViewCtrl.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "core/NumberText.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseLotViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/views/CloseProfitTrailViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

namespace {
constexpr int kLotHeight = 58;
constexpr int kHeaderHeight = 22;
constexpr int kRateHeight = 100;
constexpr int kExecuteRow = 30;
// The fixed top part is 58 + 22 + 30 + 100 + 2 = 212 high; the last 2 leave room for the divider,
// which sits at y = 211. Everything below it is placed by relayoutViewWithExecuteContionOCO2,
// starting from this value.
constexpr int kCommonHeight = kLotHeight + kHeaderHeight + kExecuteRow + kRateHeight + 2;
constexpr int kExecuteOCO2Height = 87;
// Height of the second leg's execution block when its matrix shows one row of choices; the height
// above is for two rows, the second row being the bid/ask stop.
constexpr int kExecuteOCO2HeightOneRow = 59;
} // namespace

CloseOrderOCOViewCtrl::CloseOrderOCOViewCtrl(QWidget *parent)
    : CloseOrderOCOViewCtrl(QStringLiteral("CloseOrderOCOViewCtrl"), parent)
{
    setOrderType(PageOco);
}

// Leaves the order type unset: only the public constructor sets PageOco, so a class deriving
// through this one has to set its own.
CloseOrderOCOViewCtrl::CloseOrderOCOViewCtrl(const QString &nibName, QWidget *parent)
    : CloseOrderBaseViewCtrl(nibName, parent)
{
}

CloseOrderOCOViewCtrl::~CloseOrderOCOViewCtrl() = default;

// Creates the bare controls at their places, without texts, colours or sub-views. The pointers to
// them are null until this has run.
void CloseOrderOCOViewCtrl::loadView()
{
    const int w = settlementui::kPageWidth;
    setFixedWidth(w);
    m_vCloseCommonView = new QWidget(this);
    m_vCloseCommonView->setGeometry(0, 0, w, kCommonHeight);
    m_vCloseLotView = new QWidget(m_vCloseCommonView);
    m_vCloseLotView->setGeometry(0, 0, w, kLotHeight);
    m_lblHeaderOCO1 = new QLabel(m_vCloseCommonView);
    m_lblHeaderOCO1->setGeometry(0, kLotHeight, w, kHeaderHeight);
    m_lblHeaderOCO1->setIndent(10);
    const int executeY = kLotHeight + kHeaderHeight;
    auto *labelBox1 = new ContainerViewBackGround(m_vCloseCommonView);
    labelBox1->setGeometry(10, executeY + 3, 120, 25);
    m_lblExcutionOCO1 = new QLabel(labelBox1);
    m_lblExcutionOCO1->setGeometry(4, 1, 112, 23);
    m_containerViewLblExcutwConditionOCO1Value = new ContainerViewBackGround(m_vCloseCommonView);
    m_containerViewLblExcutwConditionOCO1Value->setGeometry(136, executeY + 3, 160, 25);
    m_lblExcuteConditionOC01Value = new QLabel(m_containerViewLblExcutwConditionOCO1Value);
    m_lblExcuteConditionOC01Value->setGeometry(6, 1, 150, 23);
    m_vCloseProfitOCO1View = new QWidget(m_vCloseCommonView);
    m_vCloseProfitOCO1View->setGeometry(0, executeY + kExecuteRow, w, kRateHeight);
    m_horizontalLine = settlementui::newDivider(m_vCloseCommonView);
    m_horizontalLine->setGeometry(6, kCommonHeight - 1, w - 12, 1);

    m_vCloseExpireView = new QWidget(this);
    m_vCloseExpireView->setGeometry(0, kCommonHeight, w, 32);

    // The y of 0 is provisional, as it is for the second leg's value area further down: the
    // relayout moves both below the expiry once its height is known.
    m_vCloseExecuteOCO2View = new QWidget(this);
    m_vCloseExecuteOCO2View->setGeometry(0, 0, w, kExecuteOCO2Height);
    m_lblHeaderOCO2 = new QLabel(m_vCloseExecuteOCO2View);
    m_lblHeaderOCO2->setGeometry(0, 0, w, kHeaderHeight);
    m_lblHeaderOCO2->setIndent(10);
    auto *labelBox2 = new ContainerViewBackGround(m_vCloseExecuteOCO2View);
    labelBox2->setGeometry(10, kHeaderHeight + 4, 120, 25);
    m_lblExcutionOCO2 = new QLabel(labelBox2);
    m_lblExcutionOCO2->setGeometry(4, 1, 112, 23);
    m_containerViewRdExecuteConditionOCO2 = new ContainerViewBackGround(m_vCloseExecuteOCO2View);
    m_containerViewRdExecuteConditionOCO2->setGeometry(136, kHeaderHeight + 2, w - 146,
                                                       kExecuteOCO2Height - kHeaderHeight - 6);
    m_rdExecuteConditionOCO2 = new RadioMatrix(2, 3, m_containerViewRdExecuteConditionOCO2);
    m_rdExecuteConditionOCO2->setObjectName(QStringLiteral("rd_ExecuteConditionOCO2"));
    m_rdExecuteConditionOCO2->setGeometry(2, 1, w - 150, kExecuteOCO2Height - kHeaderHeight - 8);
    // The bid/ask stop's caption is a label of its own, lying in row 1 over columns 1 and 2, since
    // one radio cell is too narrow a place for it; the button in column 0 gets an empty text in
    // setupCloseView.
    m_lblBidAskStopLossExecCond = new QLabel(m_rdExecuteConditionOCO2);
    m_rdExecuteConditionOCO2->gridLayout()->addWidget(m_lblBidAskStopLossExecCond, 1, 1, 1, 2);

    m_vCloseProfitOCO2View = new QWidget(this);
    m_vCloseProfitOCO2View->setGeometry(0, 0, w, 0);
    connect(m_rdExecuteConditionOCO2, &RadioMatrix::activated, this,
            &CloseOrderOCOViewCtrl::doExecuteConditionOCO2RadioChange);
}

void CloseOrderOCOViewCtrl::paintBidAskStopLabel()
{
    settlementui::paintText(m_lblBidAskStopLossExecCond, ColorDataBases::colorString());
}

// Calls view() before touching any control, and loads the data last, because the relayout at its
// end measures what is set up here.
void CloseOrderOCOViewCtrl::setupCloseView()
{
    view();
    m_lblExcuteConditionOC01Value->setText(text("CLO_Option_Excution_Limit"));
    RadioMatrix *radio = m_rdExecuteConditionOCO2;
    radio->setCell(0, 0, 3, text("CLO_Option_Excution_StopLoss"));
    radio->setCell(0, 1, 9, text("CLO_Option_Excution_Trial"));
    // The 2 x 3 matrix has only three real choices: (0,0), (0,1) and (1,0). The other three cells
    // get the tag -1, which matches no condition in this class, and are made transparent and
    // disabled so that they can be neither seen nor picked.
    QRadioButton *unused = radio->cellAtRow(0, 2);
    radio->setTagOfCell(unused, -1);
    radio->setCellTransparent(unused, true);
    unused->setEnabled(false);
    for (int column = 1; column < 3; ++column) {
        QRadioButton *cell = radio->cellAtRow(1, column);
        radio->setTagOfCell(cell, -1);
        radio->setCellTransparent(cell, true);
        cell->setEnabled(false);
    }
    radio->setCell(1, 0, 17, QString());
    radio->setTextColor(ColorDataBases::colorString());
    // Side 1 gets the ask wording, every other side the bid wording.
    m_lblBidAskStopLossExecCond->setText(positionSide() == 1 ? text("ORD_EXECUTION_ASK_STOPLOSS")
                                                             : text("ORD_EXECUTION_BID_STOPLOSS"));
    paintBidAskStopLabel();
    // Has to come before loadDataToUI: the relayout reads the actual height of the execution
    // block, which depends on whether the bid/ask stop row is offered.
    showBidAskStopLossCell(radio, m_lblBidAskStopLossExecCond, m_vCloseExecuteOCO2View,
                           m_containerViewRdExecuteConditionOCO2, kExecuteOCO2HeightOneRow, kExecuteOCO2Height, 1);
    for (QLabel *l : {m_lblExcutionOCO1, m_lblExcutionOCO2})
        l->setText(text("CLO_Label_Excution_Condition"));
    m_lblHeaderOCO1->setText(text("CLO_Header_OCO1"));
    m_lblHeaderOCO2->setText(text("CLO_Header_OCO2"));
    for (QLabel *band : {m_lblHeaderOCO1, m_lblHeaderOCO2})
        settlementui::paintBackground(band, ColorDataBases::darkColorTheme());
    for (QLabel *l :
         {m_lblExcutionOCO1, m_lblExcutionOCO2, m_lblHeaderOCO1, m_lblHeaderOCO2, m_lblExcuteConditionOC01Value})
        settlementui::paintText(l, colorText());
    loadDataToUI();
}

void CloseOrderOCOViewCtrl::refreshExistView()
{
    loadDataToUI();
}

// Fills the page from the first leg, both at setup and at each refresh, reusing the sub-views that
// already exist. The second leg is not read back: it starts again as a stop (3) each time.
void CloseOrderOCOViewCtrl::loadDataToUI()
{
    view();
    const InputCloseOrderDto *first = firstLeg();
    const auto initial = orderSettings() ? orderSettings()->orderInitial() : nullptr;
    m_orderExpireType = first ? leadingInt(first->orderExpireType) : 0;
    // Code 0 counts as "not chosen yet". A first leg with "6" keeps 6; one with "0", or no leg at
    // all, takes the expiration of the initial order settings, and stays 0 when there are none.
    if (m_orderExpireType == 0)
        m_orderExpireType = initial ? initial->expiration : 0;
    m_orderLotNumber = first ? leadingInt(first->orderQty) : 0;
    m_orderExecuteTypeOCO2 = 3;

    if (!m_lotCtrl) {
        m_lotCtrl = new CloseLotViewCtrl(m_vCloseLotView);
        m_lotCtrl->setDelegate(this);
        settlementui::putIntoArea(m_lotCtrl->view(), m_vCloseLotView);
    }
    const auto p = position();
    m_lotCtrl->setupViewWithSellBuyType(positionSide(), first ? first->orderQty : std::nullopt,
                                        p ? p->remainLot : std::nullopt);
    m_lotCtrl->setHiddenExprectdProfitLoss(true);

    // A rate sub-view already held by the base is taken over as it is, without computing it here.
    // A new one is registered with the base as well and computed at once as a limit (2), so that
    // it does not wait for the next rate.
    if (CloseProfitLimitStopLossViewCtrl *handed = profitLimitStoplossCtrl()) {
        m_profitLimitStoplossOCO1Ctrl = handed;
        if (setsLimitOnHandedRate())
            handed->setIsLimitType(true);
        settlementui::putIntoArea(handed->view(), m_vCloseProfitOCO1View);
    } else {
        CloseProfitLimitStopLossViewCtrl *made = newRateSubView(true);
        made->setIsLimitType(true);
        m_profitLimitStoplossOCO1Ctrl = made;
        setProfitLimitStoplossCtrl(made);
        settlementui::putIntoArea(made->view(), m_vCloseProfitOCO1View);
        computeRateSubView(made, m_orderLotNumber, 2);
    }
    // The expiry goes in before the radio handler runs, because the relayout needs its height to
    // place the areas below it.
    placeExpiry();
    m_rdExecuteConditionOCO2->selectCellWithTag(m_orderExecuteTypeOCO2);
    doExecuteConditionOCO2RadioChange();
}

// An existing expiry sub-view keeps its own selection; m_orderExpireType is used only when one has
// to be made. Its delegate is set again because the sub-view may have served another page.
void CloseOrderOCOViewCtrl::placeExpiry()
{
    if (CloseExpireViewCtrl *expiry = expireCtrl()) {
        expiry->setDelegate(this);
        settlementui::putIntoArea(expiry->view(), m_vCloseExpireView);
        m_vCloseExpireView->setGeometry(0, m_vCloseExpireView->y(), m_vCloseExpireView->width(),
                                        expiry->view()->height());
        return;
    }
    setupExpireCtrlWithOrderExpireType(m_orderExpireType);
}

void CloseOrderOCOViewCtrl::setupExpireCtrlWithOrderExpireType(qint32 expireType)
{
    installExpireCtrl(m_vCloseExpireView, expireType);
}

// The order matters: the code is stored first, then the matching sub-view is put in, and only then
// are the areas stacked, since the stacking measures that sub-view. loadDataToUI also calls this
// directly after selecting a cell.
void CloseOrderOCOViewCtrl::doExecuteConditionOCO2RadioChange()
{
    m_orderExecuteTypeOCO2 = m_rdExecuteConditionOCO2->selectedTag();
    doCloseExecuteConditionSelected(m_orderExecuteTypeOCO2);
    relayoutViewWithExecuteContionOCO2(m_orderExecuteTypeOCO2);
}

// Keeps one sub-view in the second leg's value area, the rate for 3 and 17 or the trail width for
// 9. The one taken off stays in its member and is put back later instead of being made anew. Going
// from 3 to 17 leaves the rate sub-view in place and only computes it again with the new code.
void CloseOrderOCOViewCtrl::doCloseExecuteConditionSelected(qint32 condition)
{
    if (condition == 3 || condition == 17) {
        settlementui::removeFromPage(m_profitTrailCtrl);
        if (settlementui::areaHolds(m_vCloseProfitOCO2View, m_profitLimitStoplossOCO2Ctrl)) {
            m_profitLimitStoplossOCO2Ctrl->setIsLimitType(false);
        } else {
            if (!m_profitLimitStoplossOCO2Ctrl)
                m_profitLimitStoplossOCO2Ctrl = newRateSubView(true);
            m_profitLimitStoplossOCO2Ctrl->setIsLimitType(false);
            settlementui::putIntoArea(m_profitLimitStoplossOCO2Ctrl->view(), m_vCloseProfitOCO2View);
        }
        computeRateSubView(m_profitLimitStoplossOCO2Ctrl, m_orderLotNumber, condition);
    } else if (condition == 9) {
        settlementui::removeFromPage(m_profitLimitStoplossOCO2Ctrl);
        if (!m_profitTrailCtrl) {
            m_profitTrailCtrl = new CloseProfitTrailViewCtrl(m_vCloseProfitOCO2View);
            m_profitTrailCtrl->setColorText(colorText());
        }
        settlementui::putIntoArea(m_profitTrailCtrl->view(), m_vCloseProfitOCO2View);
        const auto p = position();
        const auto row = pairOrderSettings();
        // Set at every selection, not just when the sub-view is made, so that the decimals and the
        // trail margin follow the current position and pair. Without a settings row a default
        // TrailStepperValue is used.
        m_profitTrailCtrl->setupViewWithDecimal(settlementui::decimalsOfCode(p ? p->symbolCode : std::nullopt),
                                                row ? row->trailMargin : TrailStepperValue{});
    }
}

// Stacks the areas below the fixed part and reports the total height to the window. With an expiry
// 32 high, a two-row execution block of 87 and a value sub-view of 100, the areas start at 212,
// 244 and 331, and the page ends at 431.
void CloseOrderOCOViewCtrl::relayoutViewWithExecuteContionOCO2(qint32 condition)
{
    const int w = width();
    int y = kCommonHeight;
    const int expiryHeight = expireCtrl() ? expireCtrl()->view()->height() : 0;
    m_vCloseExpireView->setGeometry(0, y, w, expiryHeight);
    y += expiryHeight;
    m_vCloseExecuteOCO2View->move(m_vCloseExecuteOCO2View->x(), y);
    y += m_vCloseExecuteOCO2View->height();
    // A code without a sub-view, such as -1, gives the area a height of 0, so no gap is left.
    QWidget *value = condition == 3 || condition == 17 ? static_cast<QWidget *>(m_profitLimitStoplossOCO2Ctrl)
        : condition == 9                               ? static_cast<QWidget *>(m_profitTrailCtrl)
                                                       : nullptr;
    const int valueHeight = value ? value->height() : 0;
    m_vCloseProfitOCO2View->setGeometry(m_vCloseProfitOCO2View->x(), y, m_vCloseProfitOCO2View->width(), valueHeight);
    y += valueHeight;
    setFixedHeight(y);
    if (delegate())
        delegate()->relayoutWindowWithViewHeight(y);
}

// A change in the expiry's height shifts every area below it, so the whole stack is laid out
// again.
void CloseOrderOCOViewCtrl::resizeLayoutExpireViewCtrl()
{
    relayoutViewWithExecuteContionOCO2(m_orderExecuteTypeOCO2);
}

// The first leg is computed as a limit (2) throughout, the second with the code currently chosen.
void CloseOrderOCOViewCtrl::refreshViewWithNewRate()
{
    if (m_profitLimitStoplossOCO1Ctrl)
        m_profitLimitStoplossOCO1Ctrl->refeshUIWithBIDValue(currentBid(), currentAsk(), m_orderLotNumber, 2);
    if (m_profitLimitStoplossOCO2Ctrl)
        m_profitLimitStoplossOCO2Ctrl->refeshUIWithBIDValue(currentBid(), currentAsk(), m_orderLotNumber,
                                                            m_orderExecuteTypeOCO2);
}

// The stored lot is the one validateData checks and buildFirstDto writes, so an edit has to arrive
// here to count.
void CloseOrderOCOViewCtrl::onLotValueChange(qint32 lot)
{
    m_orderLotNumber = lot;
    if (m_profitLimitStoplossOCO1Ctrl)
        m_profitLimitStoplossOCO1Ctrl->refeshUIWithBIDValue(currentBid(), currentAsk(), lot, 2);
}

// Returns the text of the first check that fails, or nullopt when all pass. The checks run from
// the lot through the first leg's rate and the expiry to the second leg's value.
OptionalText CloseOrderOCOViewCtrl::validateData()
{
    CloseExpireViewCtrl *expiry = expireCtrl();
    const qint32 tag = expiry ? expiry->selectedTag() : 0;
    if (storesExpireTypeOnValidation())
        m_orderExpireType = tag;
    if (m_orderLotNumber < 1)
        return text("CLO_ERR_LOT_NUMBER_IS_0");
    // The limit is inclusive: with 5 settleable lots, 5 passes and 6 is refused.
    if (settleableLots() < m_orderLotNumber)
        return text("ERR_LOT_NUMBER_ORVER_MAX");
    if (!m_profitLimitStoplossOCO1Ctrl || m_profitLimitStoplossOCO1Ctrl->rateValue() <= 0)
        return text("CLO_ERR_RATE_INPUT_NORMAL");
    // Expiry 6 needs a date and both the hour and the minute; 8 needs only a date, from its own
    // picker. Other codes need no further input.
    if (expiry && tag == 6) {
        if (!expiry->timePickerGTD()->dateValue())
            return text("ERR_BLANK_DATE_INPUT");
        if (expiry->tfTimeHour()->text().isEmpty() || expiry->tfTimeMinute()->text().isEmpty())
            return text("ERR_BLANK_TIME_INPUT");
    } else if (expiry && tag == 8 && !expiry->datePickerGTDD()->dateValue()) {
        return text("ERR_BLANK_DATE_INPUT");
    }
    // The second leg's value lives in a different sub-view for each condition, so only the one in
    // use is checked. A missing sub-view counts as a missing value.
    const qint32 second = m_orderExecuteTypeOCO2;
    if (second == 9 && (!m_profitTrailCtrl || m_profitTrailCtrl->trailValue() <= 0))
        return text("ERR_IFOCO_TRAIL_EMPTY");
    if ((second == 2 || second == 3 || second == 17)
        && (!m_profitLimitStoplossOCO2Ctrl || m_profitLimitStoplossOCO2Ctrl->rateValue() <= 0))
        return text("CLO_ERR_RATE_INPUT_NORMAL");
    return std::nullopt;
}

// Writes the first leg from the current state of the controls. Without a leg it returns before
// changing anything. The expiry code is read again from its sub-view, because a derived page can
// switch off storing it in validateData.
void CloseOrderOCOViewCtrl::buildFirstDto()
{
    InputCloseOrderDto *first = emptiedFirstLeg();
    if (!first)
        return;
    CloseExpireViewCtrl *expiry = expireCtrl();
    m_orderExpireType = expiry ? expiry->selectedTag() : 0;
    // Both stay empty unless the expiry needs them: 6 fills date and time, 8 only the date.
    QString date;
    QString time;
    if (expiry && m_orderExpireType == 6) {
        date = settlementui::dateText(expiry->timePickerGTD()->dateValue());
        time = settlementui::timeText(expiry->tfTimeHour()->text(), expiry->tfTimeMinute()->text());
    } else if (expiry && m_orderExpireType == 8) {
        date = settlementui::dateText(expiry->datePickerGTDD()->dateValue());
    }
    // The sub-id "11" marks the first leg and "12" the second; order type "2" is the limit.
    first->orderSubId = QStringLiteral("11");
    first->orderQty = platform::format(QStringLiteral("%d"), m_orderLotNumber);
    first->orderType = QStringLiteral("2");
    first->orderExpireType = platform::format(QStringLiteral("%d"), m_orderExpireType);
    first->orderExpireDate = date;
    first->orderExpireTime = time;
    first->price = m_profitLimitStoplossOCO1Ctrl ? m_profitLimitStoplossOCO1Ctrl->rateValueStr() : QString();
    // Runs last, so an override finds the first leg already filled. It is not reached when there
    // is no first leg.
    afterFirstLeg();
}

void CloseOrderOCOViewCtrl::buildParamsForService()
{
    buildFirstDto();
    InputCloseOrderDto *second = secondLeg();
    if (!second)
        return;
    const qint32 type = m_orderExecuteTypeOCO2;
    second->orderSubId = QStringLiteral("12");
    second->orderQty = secondLegQuantity();
    second->orderType = platform::format(QStringLiteral("%d"), type);
    // A stop's rate goes into triggerPrice and a trail's width into adjPrice. The other field is
    // emptied each time, so that after a change from 3 to 9 the earlier stop rate does not remain
    // in the request.
    if (type == 3 || type == 17) {
        second->triggerPrice =
            m_profitLimitStoplossOCO2Ctrl ? m_profitLimitStoplossOCO2Ctrl->rateValueStr() : QString();
        second->adjPrice = QString();
    } else if (type == 9) {
        second->adjPrice = m_profitTrailCtrl ? m_profitTrailCtrl->trailValueStr() : QString();
        second->triggerPrice = QString();
    } else {
        second->triggerPrice = QString();
        second->adjPrice = QString();
    }
}

// Uses the expiry code last stored in the page, not the control's current selection, so
// validateData or buildFirstDto should have run since the last change.
std::optional<QVariantMap> CloseOrderOCOViewCtrl::getDataForConfirmOrder()
{
    QVariantMap confirmData;
    insertExpiryConfirmData(confirmData, m_orderExpireType);
    confirmData.insert(QStringLiteral("executeTilte"), m_lblExcuteConditionOC01Value->text());
    return confirmData;
}

// The first leg is written while the expiry and the rate sub-view are still on the page. Both are
// then taken off, and the rate sub-view is given to the base together with its type, limit (2),
// for the page that comes next.
void CloseOrderOCOViewCtrl::prepareDateBeforeSwitching()
{
    buildFirstDto();
    settlementui::removeFromPage(expireCtrl());
    settlementui::removeFromPage(m_profitLimitStoplossOCO1Ctrl);
    setProfitLimitStoplossCtrl(m_profitLimitStoplossOCO1Ctrl);
    setBackupExecuteType(2);
}

QWidget *CloseOrderOCOViewCtrl::getFirstFocusCtrl()
{
    return buildsFocusChain() && m_lotCtrl ? m_lotCtrl->txtLotNumber() : nullptr;
}

// Links the controls in the order lot, first leg's rate, expiry, second leg's condition, second
// leg's value, then nextView, and returns the last control of this page. Each sub-view links its
// own controls and returns its last one, from which the chain goes on. Only the sub-view of the
// condition chosen at the time of the call is linked, so another choice needs another call.
// Returns null when the page builds no chain or has no lot block yet.
QWidget *CloseOrderOCOViewCtrl::setFocusControl(QWidget *window, QWidget *nextView)
{
    if (!buildsFocusChain() || !m_lotCtrl)
        return nullptr;
    m_parentWin = window;
    m_nextView = nextView;
    CloseExpireViewCtrl *expiry = expireCtrl();
    QWidget *last = m_lotCtrl->txtLotNumber();
    if (m_profitLimitStoplossOCO1Ctrl) {
        settlementui::linkKeyView(last, m_profitLimitStoplossOCO1Ctrl->controls().rdRate);
        last = m_profitLimitStoplossOCO1Ctrl->setFocusCtrl(expiry ? expiry->radioExpiration() : nullptr);
    }
    if (expiry) {
        settlementui::linkKeyView(last, expiry->radioExpiration());
        last = expiry->setFocusControl(m_rdExecuteConditionOCO2);
    }
    settlementui::linkKeyView(last, m_rdExecuteConditionOCO2);
    last = m_rdExecuteConditionOCO2;
    const qint32 second = m_orderExecuteTypeOCO2;
    if ((second == 3 || second == 17) && m_profitLimitStoplossOCO2Ctrl) {
        settlementui::linkKeyView(last, m_profitLimitStoplossOCO2Ctrl->controls().rdRate);
        last = m_profitLimitStoplossOCO2Ctrl->setFocusCtrl(nextView);
    } else if (second == 9 && m_profitTrailCtrl) {
        settlementui::linkKeyView(last, m_profitTrailCtrl->txtTrail());
        last = m_profitTrailCtrl->setFocusCtrl();
    }
    settlementui::linkKeyView(last, nextView);
    return last;
}
