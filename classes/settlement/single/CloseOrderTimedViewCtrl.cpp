/*
 * Prepares a close order for a given date and time under one of three conditions: 10 needs no
 * rate, 11 sends a rate as price and 12 sends it as triggerPrice. Loading reads the first leg,
 * selects the radio cell and then runs the same handler as a user's click, which swaps the rate
 * block in or out, sizes the page and relinks the focus chain. The condition and lot count held
 * here feed the rate block, the checks and the request. Hooks such as remakesLotBlock,
 * sendsExpireType and buildsFocusChain steer parts of this flow.
 */
#include "settlement/single/CloseOrderTimedViewCtrl.h"

#include <QLabel>
#include <QRadioButton>

#include "core/NumberText.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "settlement/views/CloseLotViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To23.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To59.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

namespace {
// Fixed heights of the lot, execution and time areas. Without a rate block the page is 58 + 52 +
// 36 = 146 high; with one, the height of that block is added.
constexpr int kLotHeight = 58;
constexpr int kExecuteHeight = 52;
constexpr int kTimeHeight = 36;
constexpr int kHeaderHeight = 22;
} // namespace

CloseOrderTimeSpecificViewCtrl::CloseOrderTimeSpecificViewCtrl(QWidget *parent)
    : CloseOrderTimeSpecificViewCtrl(QStringLiteral("CloseOrderTimeSpecificViewCtrl"), parent)
{
    setOrderType(PageTime);
}

// Leaves the order type unset; the public constructor delegates here and then sets PageTime
// itself.
CloseOrderTimeSpecificViewCtrl::CloseOrderTimeSpecificViewCtrl(const QString &nibName, QWidget *parent)
    : CloseOrderBaseViewCtrl(nibName, parent)
{
}

CloseOrderTimeSpecificViewCtrl::~CloseOrderTimeSpecificViewCtrl()
{
    // Matches the addObserver call in buildUIFirstLoad, which uses this object as its key.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void CloseOrderTimeSpecificViewCtrl::loadView()
{
    const int w = settlementui::kPageWidth;
    // Only the width is fixed here. The height depends on the condition and is set by
    // relayoutViewWithExecuteContion.
    setFixedWidth(w);
    m_vCloseLotView = new QWidget(this);
    m_vCloseLotView->setGeometry(0, 0, w, kLotHeight);
    m_vCloseExecuteView = new QWidget(this);
    m_vCloseExecuteView->setGeometry(0, kLotHeight, w, kExecuteHeight);
    m_lblHeaderTime = new QLabel(m_vCloseExecuteView);
    m_lblHeaderTime->setGeometry(0, 0, w, kHeaderHeight);
    m_lblHeaderTime->setIndent(10);
    m_containerViewLblExcution = new ContainerViewBackGround(m_vCloseExecuteView);
    m_containerViewLblExcution->setGeometry(10, kHeaderHeight + 3, 120, 25);
    m_lblExcution = new QLabel(m_containerViewLblExcution);
    m_lblExcution->setGeometry(4, 1, 112, 23);
    m_containerViewRdExecuteCondition = new ContainerViewBackGround(m_vCloseExecuteView);
    m_containerViewRdExecuteCondition->setGeometry(136, kHeaderHeight + 3, w - 146, 25);
    m_rdExecuteCondition = new RadioMatrix(1, 3, m_containerViewRdExecuteCondition);
    m_rdExecuteCondition->setObjectName(QStringLiteral("rd_ExecuteCondition"));
    m_rdExecuteCondition->setGeometry(2, 0, w - 150, 25);

    m_vCloseProfitView = new QWidget(this);
    // Starts with no height and shares its top with the time area; it gets room only when a rate
    // block is put into it.
    m_vCloseProfitView->setGeometry(0, kLotHeight + kExecuteHeight, w, 0);
    m_vCloseExpireView = new QWidget(this);
    m_vCloseExpireView->setGeometry(0, kLotHeight + kExecuteHeight, w, kTimeHeight);
    m_lblExpiration = new QLabel(m_vCloseExpireView);
    m_lblExpiration->setGeometry(10, 7, 122, 22);
    m_dateTimePicker = new PopupDatePicker(m_vCloseExpireView);
    m_dateTimePicker->setObjectName(QStringLiteral("dateTimePicker"));
    m_dateTimePicker->setGeometry(136, 5, 140, 26);
    m_tfDateHour = new CustomFocusTextField(m_vCloseExpireView);
    m_tfDateHour->setObjectName(QStringLiteral("tfDateHour"));
    m_tfDateHour->setGeometry(282, 6, 40, 24);
    m_tfDateHour->setAlignment(Qt::AlignRight);
    m_lblHour = new QLabel(m_vCloseExpireView);
    m_lblHour->setGeometry(326, 7, 40, 22);
    m_tfDateMinute = new CustomFocusTextField(m_vCloseExpireView);
    m_tfDateMinute->setObjectName(QStringLiteral("tfDateMinute"));
    m_tfDateMinute->setGeometry(368, 6, 40, 24);
    m_tfDateMinute->setAlignment(Qt::AlignRight);
    m_lblMinute = new QLabel(m_vCloseExpireView);
    m_lblMinute->setGeometry(412, 7, 50, 22);
    (new ValidatePositiveIntergerFrom0To23(this))->attachTo(m_tfDateHour);
    (new ValidatePositiveIntergerFrom0To59(this))->attachTo(m_tfDateMinute);
    // A user's choice enters through this handler, and loadDataToUI calls the same method after
    // setting the cell, so both paths leave the page in the same state.
    connect(m_rdExecuteCondition, &RadioMatrix::activated, this,
            &CloseOrderTimeSpecificViewCtrl::doExecuteConditionRadioChange);
}

void CloseOrderTimeSpecificViewCtrl::buildUIFirstLoad()
{
    view();
    // The tags 10, 11 and 12 are also the order type: the selected tag is stored in
    // m_orderExecuteType and written unchanged to the request. The comparisons throughout this
    // class rely on the same numbers.
    m_rdExecuteCondition->setCell(0, 0, 10, text("CLO_Option_Excution_Time_Mark"));
    m_rdExecuteCondition->setCell(0, 1, 11, text("CLO_Option_Excution_Time_Limit"));
    m_rdExecuteCondition->setCell(0, 2, 12, text("CLO_Option_Excution_Time_StopLoss"));
    m_rdExecuteCondition->setTextColor(colorText());
    m_lblExcution->setText(text("CLO_Label_Excution_Condition"));
    m_lblHeaderTime->setText(text("CLO_Header_Time"));
    settlementui::paintBackground(m_lblHeaderTime, ColorDataBases::darkColorTheme());
    m_lblExpiration->setText(text("CLO_Label_Time_Specification"));
    m_lblHour->setText(text("ORD_Specify_hour"));
    m_lblMinute->setText(text("ORD_Specify_minute"));
    for (QLabel *l : {m_lblExcution, m_lblHeaderTime, m_lblExpiration, m_lblHour, m_lblMinute})
        settlementui::paintText(l, colorText());
    settlementui::setUpDatePicker(m_dateTimePicker, weekendsDisabled());
    QPointer<CloseOrderTimeSpecificViewCtrl> self(this);
    // The callback may come from another thread or late in the page's life, so it holds a QPointer
    // and hands the work to the page's own thread.
    platform::NotificationCenter::defaultCenter().addObserver(this, TooltipSetting::kChangeTooltipNotification,
                                                              [self](const platform::Notification &) {
                                                                  if (self)
                                                                      QMetaObject::invokeMethod(self.data(), [self] {
                                                                          // The page can be deleted while the call waits in
                                                                          // the queue, hence the second test.
                                                                          if (self)
                                                                              self->changeToolTip();
                                                                      });
                                                              });
    // Sets the first tooltip directly, since the observer reacts only to later changes.
    changeToolTip();
}

void CloseOrderTimeSpecificViewCtrl::changeToolTip()
{
    m_dateTimePicker->setToolTip(settlementui::tooltip("ORDER_timeSpecifiedTip"));
}

void CloseOrderTimeSpecificViewCtrl::setupCloseView()
{
    // Controls, texts and observer have to be in place before data is loaded. refreshExistView
    // repeats only the loading, so the observer is not added again.
    buildUIFirstLoad();
    loadDataToUI();
}

void CloseOrderTimeSpecificViewCtrl::refreshExistView()
{
    loadDataToUI();
}

void CloseOrderTimeSpecificViewCtrl::getValueFromDtoAndSetting()
{
    const InputCloseOrderDto *first = firstLeg();
    const qint32 type = first ? leadingInt(first->orderType) : 0;
    // Any other type falls back to 10. A leg with type 2, as the streaming page writes it, or with
    // none at all therefore opens with the first option selected.
    m_orderExecuteType = type == 10 || type == 11 || type == 12 ? type : 10;
    m_orderExpireType = first ? leadingInt(first->orderExpireType) : 0;
    m_orderLotNumber = first ? leadingInt(first->orderQty) : 0;
}

void CloseOrderTimeSpecificViewCtrl::loadDataToUI()
{
    view();
    // Goes first because the steps below need its results: the condition selects the cell, and the
    // lot count is passed to the rate block.
    getValueFromDtoAndSetting();
    if (m_lotCtrl && remakesLotBlock()) {
        // The old block is cut off from this page first, so it cannot report a lot change any
        // more. deleteLater frees it only when the event loop gets to it, so it is hidden at once,
        // and the cleared pointer makes the next step build a new one.
        m_lotCtrl->setDelegate(nullptr);
        m_lotCtrl->deleteLater();
        m_lotCtrl->hide();
        m_lotCtrl = nullptr;
    }
    if (!m_lotCtrl) {
        m_lotCtrl = new CloseLotViewCtrl(m_vCloseLotView);
        m_lotCtrl->setDelegate(this);
        settlementui::putIntoArea(m_lotCtrl->view(), m_vCloseLotView);
    }
    const auto p = position();
    const InputCloseOrderDto *first = firstLeg();
    m_lotCtrl->setupViewWithSellBuyType(positionSide(), first ? first->orderQty : std::nullopt,
                                        p ? p->remainLot : std::nullopt);
    // This page shows no expected profit or loss, so the lot block hides it.
    m_lotCtrl->setHiddenExprectdProfitLoss(true);
    m_rdExecuteCondition->selectCellWithTag(m_orderExecuteType);
    // Completes the load by reading the cell just selected, placing or removing the rate block,
    // and giving the page its height.
    doExecuteConditionRadioChange();
}

void CloseOrderTimeSpecificViewCtrl::doExecuteConditionRadioChange()
{
    // The order below matters: the rate block has to be in place before the layout asks for its
    // height, and the focus chain has to run through the controls that are now shown.
    m_orderExecuteType = m_rdExecuteCondition->selectedTag();
    closeExecuteConditionSelected(m_orderExecuteType);
    relayoutViewWithExecuteContion(m_orderExecuteType);
    // Reuses the window and next control remembered from the last setFocusControl call.
    if (buildsFocusChain())
        setFocusControl(m_parentWin, m_nextView);
}

void CloseOrderTimeSpecificViewCtrl::closeExecuteConditionSelected(qint32 condition)
{
    CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl();
    if (condition == 10) {
        // Takes the block off the page, but the controller is not reset here, so a later change to
        // 11 or 12 can put the same one back.
        settlementui::removeFromPage(rate);
        return;
    }
    if (condition != 11 && condition != 12)
        return;
    // Moving between 11 and 12 finds the block already in its area and skips this part; only the
    // limit flag and the computed content change.
    if (!settlementui::areaHolds(m_vCloseProfitView, rate)) {
        if (!rate) {
            rate = newRateSubView(true);
            setProfitLimitStoplossCtrl(rate);
        }
        settlementui::putIntoArea(rate->view(), m_vCloseProfitView);
    }
    rate->setIsLimitType(condition == 11);
    // Passes the current lots and condition, so the block does not go on with those of the
    // previous choice.
    computeRateSubView(rate, m_orderLotNumber, condition);
}

void CloseOrderTimeSpecificViewCtrl::relayoutViewWithExecuteContion(qint32 condition)
{
    const int w = width();
    // Running top of the next area, starting at 110. With a rate block 60 high, the time area
    // lands at 170 and the page ends at 206; without one they are 110 and 146.
    int y = kLotHeight + kExecuteHeight;
    m_vCloseLotView->setGeometry(0, 0, w, kLotHeight);
    m_vCloseExecuteView->setGeometry(0, kLotHeight, w, kExecuteHeight);
    // The condition is tested as well as the pointer, because the controller can outlive its stay
    // on the page after a change to 10.
    const bool withRate = (condition == 11 || condition == 12) && profitLimitStoplossCtrl();
    if (withRate) {
        const int h = profitLimitStoplossCtrl()->view()->height();
        m_vCloseProfitView->setGeometry(0, y, w, h);
        y += h;
    }
    m_vCloseProfitView->setVisible(withRate);
    m_vCloseExpireView->setGeometry(0, y, w, kTimeHeight);
    y += kTimeHeight;
    setFixedHeight(y);
    // The window is told last, when the page already has its new height.
    if (delegate())
        delegate()->relayoutWindowWithViewHeight(y);
}

void CloseOrderTimeSpecificViewCtrl::resizeLayoutExpireViewCtrl()
{
    // Lays the page out again under the unchanged condition, picking up the current height of the
    // rate block.
    relayoutViewWithExecuteContion(m_orderExecuteType);
}

void CloseOrderTimeSpecificViewCtrl::refreshViewWithNewRate()
{
    // Without a rate block there is nothing on this page that follows the rate.
    if (CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl())
        rate->refeshUIWithBIDValue(currentBid(), currentAsk(), m_orderLotNumber, m_orderExecuteType);
}

void CloseOrderTimeSpecificViewCtrl::onLotValueChange(qint32 lot)
{
    m_orderLotNumber = lot;
    // The rate block works with the lot count too, so a new count is handled like a new rate.
    refreshViewWithNewRate();
}

OptionalText CloseOrderTimeSpecificViewCtrl::validateData()
{
    // Returns the message of the first failed check, or nullopt when the order may go on. The
    // sequence is lots, rate, date, time.
    const qint32 c = m_orderExecuteType;
    if (m_orderLotNumber <= 0)
        return text("CLO_ERR_LOT_NUMBER_IS_0");
    if (settleableLots() < m_orderLotNumber)
        return text("ERR_LOT_NUMBER_ORVER_MAX");
    // Only 11 and 12 need a rate. A missing block counts as a missing rate, and 0 or less is
    // refused.
    if ((c == 11 || c == 12) && (!profitLimitStoplossCtrl() || profitLimitStoplossCtrl()->rateValue() <= 0))
        return text("CLO_ERR_RATE_INPUT_NORMAL");
    if (!m_dateTimePicker->dateValue())
        return text("ERR_BLANK_DATE_INPUT");
    // Only emptiness is checked here; the ranges 0 to 23 and 0 to 59 belong to the formatters
    // attached in loadView.
    if (m_tfDateHour->text().isEmpty() || m_tfDateMinute->text().isEmpty())
        return text("ERR_BLANK_TIME_INPUT");
    return std::nullopt;
}

void CloseOrderTimeSpecificViewCtrl::buildFirstDto()
{
    const qint32 c = m_orderExecuteType;
    InputCloseOrderDto *first = emptiedFirstLeg();
    // Without a first leg nothing is written, and the caller gets no sign of it.
    if (!first)
        return;
    CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl();
    first->orderSubId = QStringLiteral("1");
    first->orderQty = platform::format(QStringLiteral("%d"), m_orderLotNumber);
    first->orderType = platform::format(QStringLiteral("%d"), c);
    first->orderExpireType = sendsExpireType() ? platform::format(QStringLiteral("%d"), m_orderExpireType) : QString();
    first->orderExpireDate = settlementui::dateText(m_dateTimePicker->dateValue());
    first->orderExpireTime = settlementui::timeText(m_tfDateHour->text(), m_tfDateMinute->text());
    // The one rate goes to a different field depending on the condition. A rate of 101.50 under 11
    // gives price 101.50 and an empty triggerPrice, under 12 the reverse, and under 10 both are
    // empty even if a rate block still exists.
    first->price = c == 11 && rate ? rate->rateValueStr() : QString();
    first->triggerPrice = c == 12 && rate ? rate->rateValueStr() : QString();
}

void CloseOrderTimeSpecificViewCtrl::emptySecondLeg()
{
    // Sets these five fields to empty text, not to an absent value, and leaves the others of the
    // leg alone. Without a second leg it does nothing.
    if (InputCloseOrderDto *second = secondLeg())
        for (OptionalText *field :
             {&second->orderSubId, &second->orderQty, &second->orderType, &second->adjPrice, &second->triggerPrice})
            *field = QString();
}

void CloseOrderTimeSpecificViewCtrl::buildParamsForService()
{
    // The second leg is emptied only when the request is built; prepareDateBeforeSwitching stops
    // after the first leg.
    buildFirstDto();
    emptySecondLeg();
}

std::optional<QVariantMap> CloseOrderTimeSpecificViewCtrl::getDataForConfirmOrder()
{
    QVariantMap confirmData;
    // With no date chosen the key is left out, so a reader has to allow for its absence. The other
    // two entries are always present, if need be as empty text.
    if (const std::optional<QDateTime> date = m_dateTimePicker->dateValue())
        confirmData.insert(QStringLiteral("expireDateFirst"), *date);
    confirmData.insert(QStringLiteral("hourMinute"),
                       platform::format(text("CLO_Format_Hour_Minute"), m_tfDateHour->text(), m_tfDateMinute->text()));
    QRadioButton *cell = m_rdExecuteCondition->selectedCell();
    confirmData.insert(QStringLiteral("executeTilte"), cell ? cell->text() : QString());
    return confirmData;
}

void CloseOrderTimeSpecificViewCtrl::prepareDateBeforeSwitching()
{
    // Stores the input in the first leg, from which getValueFromDtoAndSetting later takes
    // condition, expire type and lots.
    buildFirstDto();
}

DateTimeData CloseOrderTimeSpecificViewCtrl::saveDateTimeData()
{
    // Starts from the defaults, so the fields not set here still hold defined values.
    DateTimeData saved = DateTimeData::initWithDefault();
    saved.dateTimeSpecified = settlementui::dateText(m_dateTimePicker->dateValue());
    saved.hourTimeSpecified = m_tfDateHour->text();
    saved.minuteTimeSpecified = m_tfDateMinute->text();
    return saved;
}

void CloseOrderTimeSpecificViewCtrl::loadDateTimeData(const DateTimeData &input)
{
    // May be called before set-up, so the controls are made to exist first.
    view();
    // An absent or empty date leaves the picker as it is, whereas hour and minute are overwritten
    // in any case.
    if (input.dateNormal && !input.dateNormal->isEmpty())
        m_dateTimePicker->setDateValue(settlementui::dateFromText(input.dateNormal));
    m_tfDateHour->setText(textOrEmpty(input.hourNormal));
    m_tfDateMinute->setText(textOrEmpty(input.minuteNormal));
}

QWidget *CloseOrderTimeSpecificViewCtrl::getFirstFocusCtrl()
{
    return buildsFocusChain() && m_lotCtrl ? m_lotCtrl->txtLotNumber() : nullptr;
}

QWidget *CloseOrderTimeSpecificViewCtrl::setFocusControl(QWidget *window, QWidget *nextView)
{
    if (!buildsFocusChain())
        return nullptr;
    // Remembered before the early returns, so that a later change of condition can rebuild the
    // chain even if it could not be completed now.
    m_parentWin = window;
    m_nextView = nextView;
    if (!m_lotCtrl)
        return nullptr;
    settlementui::linkKeyView(m_lotCtrl->txtLotNumber(), m_rdExecuteCondition);
    const qint32 c = m_orderExecuteType;
    // The radio buttons lead straight to the date under 10, and through the controls of the rate
    // block under 11 and 12.
    if (c == 10) {
        settlementui::linkKeyView(m_rdExecuteCondition, m_dateTimePicker);
    } else if ((c == 11 || c == 12) && profitLimitStoplossCtrl()) {
        settlementui::linkKeyView(m_rdExecuteCondition, profitLimitStoplossCtrl()->controls().rdRate);
        // The rate block links its own controls and returns the last one, which is then joined to
        // the date picker.
        QWidget *last = profitLimitStoplossCtrl()->setFocusCtrl(m_dateTimePicker);
        settlementui::linkKeyView(last, m_dateTimePicker);
    } else {
        // Reached under 11 or 12 while there is no rate block; the chain is left unfinished and
        // the caller gets null.
        return nullptr;
    }
    m_dateTimePicker->setNextKeyView(m_tfDateHour);
    settlementui::linkKeyView(m_dateTimePicker, m_tfDateHour);
    settlementui::linkKeyView(m_tfDateHour, m_tfDateMinute);
    settlementui::linkKeyView(m_tfDateMinute, nextView);
    // The minute field ends the page's chain in each completed case, so the caller can continue
    // from it.
    return m_tfDateMinute;
}
