/*
 * Builds and runs the DONE half of an IF-DONE order page: a second leg on the side opposite to the
 * IF leg, with its own execution condition and either a rate or a trail width. The widgets are
 * made in buildFollowOnSections, and buildFollowOnUI then fills them and borrows the window's DONE
 * rate sub-view, so that order has to hold. A change of condition goes through
 * selectRadioExecutionCondition2ByTag, which shows the matching footer and refreshes its data. The
 * checks, the second request leg, the confirmation rows and the saved memory each read those same
 * controls directly, while the DONE side is kept in m_imgSellBuy2Tag and derived anew from the IF
 * side.
 */
#include "orders/pages/IfDoneOrderTypeViewCtrl.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "orders/confirm/OrderConfirmRows.h"
#include "core/OrderRateRules.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using orderpage::moveInto;
using orderpage::setSectionVisible;

namespace {

constexpr int kDoneLimit = 2;
constexpr int kDoneStop = 3;
constexpr int kDoneTrail = 9;
constexpr int kDoneBidAskStopLoss = 17;

// Conditions that need a rate; market (1), trailing stop (9) and no selection (-1) answer false.
// It is asked about the IF leg's tag as well as the DONE leg's, as both radios share the same tag
// numbers.
bool isRateCondition(int tag)
{
    return tag == 2 || tag == 3 || tag == 17;
}

// The DONE leg's bid/ask stop-loss caption: the ask for a buy IF leg.
QString doneBidAskCaption(int ifSide)
{
    // Any side other than buy, an unset 0 included, gets the bid text.
    return localizedString(ifSide == OrderWireCode::Buy ? QStringLiteral("ORD_EXECUTION_ASK_STOPLOSS")
                                                        : QStringLiteral("ORD_EXECUTION_BID_STOPLOSS"));
}

} // namespace

IfDoneOrderTypeViewCtrl::IfDoneOrderTypeViewCtrl(QWidget *parent)
    : OpeningOrderTypeViewCtrl(QStringLiteral("IfDoneOrderTypeViewCtrl"), 2, parent)
{
    setRefusesNegativeRate(true);
}

IfDoneOrderTypeViewCtrl::~IfDoneOrderTypeViewCtrl()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The window owns this sub-view and keeps it after the page is gone, so a pointer to the page
    // must not stay in it. The delegate is cleared only while it is still this page, because
    // another page may have taken the sub-view over by then.
    if (m_done && m_done->delegate() == this)
        m_done->setDelegate(nullptr);
}

OrderRateView2Ctrl *IfDoneOrderTypeViewCtrl::orderRateDone() const
{
    // Null until buildFollowOnUI has run with a delegate set, so callers test the result before
    // use.
    return m_done.data();
}

// Adds the sections to the column and returns them in the same top-to-bottom order. The texts,
// colours and the borrowed rate sub-view come later, in buildFollowOnUI.
QList<QWidget *> IfDoneOrderTypeViewCtrl::buildFollowOnSections(QVBoxLayout *column)
{
    m_horizontalLine = new QFrame(this);
    m_horizontalLine->setFrameShape(QFrame::HLine);
    m_horizontalLine->setFixedHeight(1);

    m_executionCondition2ContainerView = new QWidget(this);
    auto *doneColumn = new QVBoxLayout(m_executionCondition2ContainerView);
    doneColumn->setContentsMargins(0, 2, 0, 0);
    doneColumn->setSpacing(2);
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(6, 0, 6, 0);
    m_lblOrderTypeTitle2 = new QLabel(m_executionCondition2ContainerView);
    QFont heading = m_lblOrderTypeTitle2->font();
    heading.setBold(true);
    m_lblOrderTypeTitle2->setFont(heading);
    m_imgSellBuy2 = new QLabel(m_executionCondition2ContainerView);
    headerRow->addWidget(m_lblOrderTypeTitle2);
    headerRow->addWidget(m_imgSellBuy2);
    headerRow->addStretch(1);
    doneColumn->addLayout(headerRow);
    m_block = orderpage::makeRadioBlock(m_executionCondition2ContainerView, 2, 3, true);
    doneColumn->addWidget(m_block.container);

    m_footerLimitStoplossView = new QWidget(this);
    orderpage::plainColumn(m_footerLimitStoplossView);
    m_footerTrailView = new QWidget(this);
    orderpage::plainColumn(m_footerTrailView);
    m_rateTrailDone = new RateTrailOpenOrderVC(m_footerTrailView);
    moveInto(m_footerTrailView, m_rateTrailDone->view());
    // The two footers are alternatives: the rate footer shows first, and the trail footer appears
    // once condition 9 is selected.
    m_footerTrailView->hide();

    const QList<QWidget *> sections{m_horizontalLine, m_executionCondition2ContainerView, m_footerLimitStoplossView,
                                    m_footerTrailView};
    for (QWidget *section : sections)
        column->addWidget(section);
    RadioMatrix *radio = m_block.radio;
    connect(radio, &RadioMatrix::activated, this, [this, radio] { doSelectionExecutionCondition2(radio); });
    return sections;
}

void IfDoneOrderTypeViewCtrl::buildFollowOnUI()
{
    setTextColour(m_lblOrderTypeTitle2, ColorDataBases::colorString());
    m_lblOrderTypeTitle2->setText(localizedString(QStringLiteral("OPE_IFDONE_Header_DONE")));
    m_block.label->setText(localizedString(QStringLiteral("ORD_Execution_condition")));
    RadioMatrix *radio = m_block.radio;
    radio->setCell(0, 0, kDoneLimit, localizedString(QStringLiteral("ORD_done_Execution_Limit")));
    radio->setCell(0, 1, kDoneStop, localizedString(QStringLiteral("ORD_done_Execution_Reverse_finger")));
    radio->setCell(0, 2, kDoneTrail, localizedString(QStringLiteral("ORD_done_Execution_Trail")));
    // The cell has no text of its own because its words change with the IF side; they stand in the
    // block's caption label instead. Code that needs the words must read the caption, as
    // appendFollowOnRows does.
    radio->setCell(1, 0, kDoneBidAskStopLoss, QString());
    orderpage::clearSecondRowAfterFirst(radio);
    radio->setTextColor(ColorDataBases::colorString());
    m_block.caption->setText(doneBidAskCaption(isSellBuyType()));
    orderpage::showBidAskStopLossCell(radio, m_block.caption, showBidAskStopLoss());
    m_rateTrailDone->setObjectName(QStringLiteral("rateTrailDone"));
    // The page only borrows this sub-view: it becomes the delegate and moves the view into its
    // footer, but must not delete it.
    m_done = delegate() ? delegate()->getCurrentOrderRateDONE() : nullptr;
    if (m_done) {
        m_done->setDelegate(this);
        moveInto(m_footerLimitStoplossView, m_done->view());
    }
    // A plain line frame is drawn in the WindowText colour, so that role carries the theme's
    // border colour; without a theme colour the palette stays as it was.
    QPalette line = m_horizontalLine->palette();
    if (const auto colour = ColorDataBases::colorBorderAndLine())
        line.setColor(QPalette::WindowText, *colour);
    m_horizontalLine->setPalette(line);
    followTooltipSetting([this] { changeToolTip(); });
    // Selects the tag that is already selected, so no cell changes, but the footers and the layout
    // are brought in line with it. It comes after the rate sub-view has been fetched and placed.
    selectRadioExecutionCondition2ByTag(radio->selectedTag());
}

void IfDoneOrderTypeViewCtrl::changeToolTip()
{
    // An empty text removes the tooltip in Qt, so turning the setting off clears one shown before.
    m_block.radio->setToolTip(
        TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("ORDER_executionConditionTip")) : QString());
}

// ---- The DONE leg ------------------------------------------------------------------

int IfDoneOrderTypeViewCtrl::selectedExecutionCondition2() const
{
    // -1 stands for a radio not built yet and matches none of the condition constants.
    return m_block.radio ? m_block.radio->selectedTag() : -1;
}

void IfDoneOrderTypeViewCtrl::selectRadioExecutionCondition2ByTag(int tag)
{
    // Makes sure the page's view is built first; the radio and both footers do not exist before
    // that.
    view();
    if (tag != m_block.radio->selectedTag())
        m_block.radio->selectCellWithTag(tag);
    // Read back from the radio, so the footers follow what it really holds rather than the tag
    // asked for. With 9 the trail footer shows, with 2, 3 or 17 the rate footer; with another
    // value both stay as they were.
    const int selected = m_block.radio->selectedTag();
    if (selected == kDoneTrail) {
        m_rateTrailDone->setValidationTrailInputText();
        setSectionVisible(m_footerLimitStoplossView, false);
        setSectionVisible(m_footerTrailView, true);
    } else if (isRateCondition(selected)) {
        setSectionVisible(m_footerLimitStoplossView, true);
        setSectionVisible(m_footerTrailView, false);
        updateOrderRateDoneWithIsSelectionCPair(true);
    }
    updateDataExecutionCondition2();
    updateLayout();
}

// The path of a click, also used when the memory is restored: it applies the selection and then
// asks the window to focus the radio. A null radio is ignored.
void IfDoneOrderTypeViewCtrl::doSelectionExecutionCondition2(RadioMatrix *radio)
{
    if (!radio)
        return;
    selectRadioExecutionCondition2ByTag(radio->selectedTag());
    if (delegate())
        delegate()->makeFirstResponderWithObject(radio);
}

// A zero width or an empty text is left untouched, so a blank field stays blank.
void IfDoneOrderTypeViewCtrl::updateDataExecutionCondition2()
{
    // A width already given is shown in the pair's format.
    if (m_rateTrailDone->rateTrail() != 0 && isNonEmptyText(m_rateTrailDone->rateTrailStr()))
        m_rateTrailDone->loadRateTrail(m_rateTrailDone->rateTrail());
}

void IfDoneOrderTypeViewCtrl::updateOrderRateDoneWithIsSelectionCPair(bool isSelectionCPair)
{
    OrderRateView2Ctrl *done = orderRateDone();
    if (!done || !isViewLoaded() || !delegate())
        return;
    const double lot = CustomNSFormatter::leadingDouble(currencyPairAndLotNumberViewCtrl()->tfLotNumber()->text());
    // The sub-view gets both legs' conditions, the IF rate and the DONE side, so m_imgSellBuy2Tag
    // has to be current before this call; followOnSideChosen sets it.
    done->buildDataRate2WithCurrencyPair(
        pairTitle(), isSelectionCPair, localDecimal(), lot, selectedExecutionCondition(), firstLegRate(),
        m_imgSellBuy2Tag, selectedExecutionCondition2(), bidValue(), askValue(), delegate()->localOrderSettings());
}

void IfDoneOrderTypeViewCtrl::followOnPairChosen(const QString &title)
{
    if (delegate())
        m_rateTrailDone->buildDataRateTrailWithIsSelectionCPair(
            true, title, localDecimal(), isSellBuyType(), bidValue(), askValue(), delegate()->localOrderSettings());
}

void IfDoneOrderTypeViewCtrl::followOnSideChosen()
{
    // The DONE leg takes the opposite side: a sell IF leg gives a buy, anything else, an unset
    // side included, gives a sell.
    m_imgSellBuy2Tag = isSellBuyType() == OrderWireCode::Sell ? OrderWireCode::Buy : OrderWireCode::Sell;
    m_imgSellBuy2->setPixmap(QPixmap::fromImage(sideBadgeImage(m_imgSellBuy2Tag)));
    if (m_block.caption)
        m_block.caption->setText(doneBidAskCaption(isSellBuyType()));
}

void IfDoneOrderTypeViewCtrl::loadInputMultiOrderDto()
{
    OpeningOrderTypeViewCtrl::loadInputMultiOrderDto();
    // The base has just filled the controls from the legs, so the DONE side, its badge and the
    // caption are derived again from the IF side now held.
    followOnSideChosen();
    updateLayout();
}

// ---- Checks, legs, confirmation, memory ------------------------------------------------

OptionalText IfDoneOrderTypeViewCtrl::followOnError()
{
    // Answers the first failure only, or nothing when the input passes: first a missing rate or
    // width, then the DONE rate against the IF rate.
    const int done = selectedExecutionCondition2();
    OrderRateView2Ctrl *doneRate = orderRateDone();
    // The rate is tested whichever way it was entered, so in difference mode too the sub-view must
    // hold a positive rate.
    const bool rateMissing = !doneRate || !isNonEmptyText(doneRate->rateStr()) || doneRate->rateDouble() <= 0;
    if (done == kDoneLimit && rateMissing)
        return localizedString(QStringLiteral("ERR_IFOCO_RATE_OCO2_LIMIT_EMPTY"));
    if ((done == kDoneStop || done == kDoneBidAskStopLoss) && rateMissing)
        return localizedString(QStringLiteral("ERR_IFOCO_RATE_OCO2_STOPLOSS_EMPTY"));
    if (done == kDoneTrail && (m_rateTrailDone->tfRateTrail()->text().isEmpty() || m_rateTrailDone->rateTrail() <= 0))
        return localizedString(QStringLiteral("ERR_IFOCO_TRAIL_EMPTY"));
    // The DONE rate on the earning side of the IF rate for a limit, on the
    // losing side for a stop; equal rates pass.
    if (!isRateCondition(selectedExecutionCondition()) || !isRateCondition(done) || !doneRate)
        return std::nullopt;
    // Reached only when both legs have a rate condition; a market IF leg, for example, has no rate
    // to compare with and has already passed.
    const double ifRate = firstLegRate();
    const double doneValue = doneRate->rateDouble();
    const bool limit = done == kDoneLimit;
    // With a sell IF leg at 150.00, a DONE limit at 149.50 passes and one at 150.50 is refused; a
    // DONE stop at 150.50 passes and one at 149.50 is refused. Condition 17 is judged as a stop.
    if (isSellBuyType() == OrderWireCode::Sell) {
        if (limit && doneValue > ifRate)
            return localizedString(QStringLiteral("ERR_IFDONE_SELL_DONE_MIN_COND"));
        if (!limit && ifRate > doneValue)
            return localizedString(QStringLiteral("ERR_IFDONE_SELL_DONE_MAX_COND"));
    } else {
        // The mirror case: with a buy IF leg at 150.00, a limit at 149.50 or a stop at 150.50 is
        // refused.
        if (limit && ifRate > doneValue)
            return localizedString(QStringLiteral("ERR_IFDONE_BUY_DONE_MAX_COND"));
        if (!limit && doneValue > ifRate)
            return localizedString(QStringLiteral("ERR_IFDONE_BUY_DONE_MIN_COND"));
    }
    return std::nullopt;
}

void IfDoneOrderTypeViewCtrl::saveFollowOnLegs()
{
    if (!delegate())
        return;
    // Emptied first because just one of price, triggerPrice, pipSpread and adjPrice is written
    // below; otherwise a value from an earlier condition would stay beside the new one.
    eraseInputOrderDtoSecond();
    InputMultiOrderDto &leg = delegate()->inputOrderDtoSecond();
    const int done = selectedExecutionCondition2();
    leg.orderSubId = QStringLiteral("10");
    leg.orderType = longText(done);
    leg.side = isSellBuyType() == OrderWireCode::Sell ? QStringLiteral("1") : QStringLiteral("2");
    leg.openClose = QStringLiteral("2");
    // The DONE section has no expiry control, so this value is fixed, as is the expiry row in the
    // confirmation.
    leg.orderExpireType = QStringLiteral("3");
    OrderRateView2Ctrl *doneRate = orderRateDone();
    if (isRateCondition(done) && doneRate) {
        // A typed rate goes to price for a limit and to triggerPrice for conditions 3 and 17. A
        // difference goes to pipSpread under all three.
        if (doneRate->rows().radioRate->selectedTag() == OrderRateView2Ctrl::kRadioRate) {
            if (done == kDoneLimit)
                leg.price = textOrEmpty(doneRate->rateStr());
            else
                leg.triggerPrice = textOrEmpty(doneRate->rateStr());
        } else {
            leg.pipSpread = textOrEmpty(doneRate->rateDiffStr());
        }
    } else if (done == kDoneTrail) {
        leg.adjPrice = textOrEmpty(m_rateTrailDone->rateTrailStr());
    }
}

// The rows are read from the controls, not from the saved leg, so a change to how saveFollowOnLegs
// picks its values has to be matched here.
void IfDoneOrderTypeViewCtrl::appendFollowOnRows(OrderConfirmDlgRows &rows)
{
    const auto add = [&rows](const QString &label, const QString &value) {
        rows.viewList.append(OrderConfirmItem::withValue(label, value));
    };
    const int done = selectedExecutionCondition2();
    add(localizedString(QStringLiteral("OPE_IFDONE_Confirm_DONE")), QString());
    rows.viewList.append(OrderConfirmItem::withImage(localizedString(QStringLiteral("ORD_Sell_buy")),
                                                     confirmationSideBadgeImage(m_imgSellBuy2Tag)));
    const QRadioButton *cell = m_block.radio->selectedCell();
    // The cell for condition 17 is blank, so its name is taken from the caption.
    add(lblExecutionCondition()->text(),
        done == kDoneBidAskStopLoss ? m_block.caption->text() : (cell ? cell->text() : QString()));
    OrderRateView2Ctrl *doneRate = orderRateDone();
    if (isRateCondition(done) && doneRate) {
        const bool rateMode = doneRate->rows().radioRate->selectedTag() == OrderRateView2Ctrl::kRadioRate;
        add(localizedString(rateMode ? QStringLiteral("ORD_Rate") : QStringLiteral("Pips_Diff")),
            textOrEmpty(rateMode ? doneRate->rateStr() : doneRate->rateDiffStr()));
    } else if (done == kDoneTrail) {
        add(localizedString(QStringLiteral("ORD_done_Trail_label")), textOrEmpty(m_rateTrailDone->rateTrailStr()));
    } else {
        // A blank row keeps the number of rows the same whatever the condition.
        add(QString(), QString());
    }
    add(localizedString(QStringLiteral("ORD_Expiration")), localizedString(QStringLiteral("ORD_Expiration_GTC")));
}

void IfDoneOrderTypeViewCtrl::saveFollowOnSetting(OrderParamSetting &setting)
{
    setting.executeCondition2 = selectedExecutionCondition2();
    // The trail width is stored whichever condition is selected, so it survives a save made under
    // a rate condition.
    setting.rate2 = m_rateTrailDone->rateTrailStr();
    if (OrderRateView2Ctrl *doneRate = orderRateDone()) {
        const int mode = doneRate->rows().radioRate->selectedTag();
        setting.radioRateTagDONE = mode;
        // Only the field of the selected mode is written; the other one keeps what the setting
        // already held.
        if (mode == OrderRateView2Ctrl::kRadioRate)
            setting.rateStrDONE = doneRate->rateStr();
        else
            setting.rateDiffStrDONE = doneRate->rateDiffStr();
    }
}

void IfDoneOrderTypeViewCtrl::loadFollowOnSetting(const OrderParamSetting &setting)
{
    m_block.radio->selectCellWithTag(setting.executeCondition2);
    // Applying the condition can refresh the rate sub-view as for a newly selected pair, so it
    // runs before the saved width, rate or difference is put in.
    doSelectionExecutionCondition2(m_block.radio);
    // A text that is not a number loads as 0; the saved text itself is set afterwards.
    m_rateTrailDone->loadRateTrail(parseNumberText(setting.rate2).value_or(0));
    m_rateTrailDone->setRateTrailStr(setting.rate2);
    if (OrderRateView2Ctrl *doneRate = orderRateDone()) {
        doneRate->rows().radioRate->selectCellWithTag(int(setting.radioRateTagDONE));
        doneRate->selectRadioRateByTag(int(setting.radioRateTagDONE));
        // The mode is read back from the radio, and only that mode's text and number are restored,
        // the two always set together.
        if (doneRate->rows().radioRate->selectedTag() == OrderRateView2Ctrl::kRadioRate) {
            doneRate->setRateStr(setting.rateStrDONE);
            doneRate->setRateDouble(parseNumberText(setting.rateStrDONE).value_or(0));
        } else {
            doneRate->setRateDiffStr(setting.rateDiffStrDONE);
            doneRate->setRateDiffDouble(parseNumberText(setting.rateDiffStrDONE).value_or(0));
        }
    }
    // Passes false, unlike the refresh on a condition change, because the rates just restored do
    // not come from a pair selection.
    updateOrderRateDoneWithIsSelectionCPair(false);
}

void IfDoneOrderTypeViewCtrl::appendFollowOnKeyViews(QList<QWidget *> &views)
{
    views.append(m_block.radio);
    OrderRateView2Ctrl *doneRate = orderRateDone();
    // isHidden tells the section's own flag, so the right field is chosen even while the page
    // itself is not on screen yet. Only the field in use joins the loop: the rate, the difference
    // or the trail width.
    if (!m_footerLimitStoplossView->isHidden() && doneRate) {
        views.append(doneRate->rows().radioRate);
        views.append(doneRate->rows().radioRate->selectedTag() == OrderRateView2Ctrl::kRadioRate
                         ? static_cast<QWidget *>(doneRate->rows().tfRate)
                         : static_cast<QWidget *>(doneRate->rows().tfRateSpace));
    } else if (!m_footerTrailView->isHidden()) {
        views.append(m_rateTrailDone->tfRateTrail());
    }
}

// The caption is a label apart from the radio cell, so both are handed over to change together.
void IfDoneOrderTypeViewCtrl::showFollowOnBidAskStopLoss(bool shown)
{
    orderpage::showBidAskStopLossCell(m_block.radio, m_block.caption, shown);
}
