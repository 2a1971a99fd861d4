#include "orders/pages/IfOcoOrderTypeViewCtrl.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "orders/confirm/OrderConfirmRows.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/RadioMatrix.h"

using orderpage::moveInto;
using orderpage::setSectionVisible;

namespace {

constexpr int kOco2Stop = 3;
constexpr int kOco2Trail = 9;
constexpr int kOco2BidAskStopLoss = 17;

// The OCO2 leg's bid/ask stop-loss caption: the ask for a buy IF leg.
QString oco2BidAskCaption(int ifSide)
{
    return localizedString(ifSide == OrderWireCode::Buy ? QStringLiteral("ORD_EXECUTION_ASK_STOPLOSS")
                                                        : QStringLiteral("ORD_EXECUTION_BID_STOPLOSS"));
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    if (const auto colour = ColorDataBases::colorBorderAndLine())
        palette.setColor(QPalette::WindowText, *colour);
    line->setPalette(palette);
    return line;
}

QLabel *boldLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

bool isRateMode(const OrderRateView2Ctrl *view)
{
    return view && view->rows().radioRate->selectedTag() == OrderRateView2Ctrl::kRadioRate;
}

// The leg's rate text in rate mode, its distance otherwise.
OptionalText rateOrDistance(const OrderRateView2Ctrl *view)
{
    if (!view)
        return std::nullopt;
    return isRateMode(view) ? view->rateStr() : view->rateDiffStr();
}

} // namespace

IfOcoOrderTypeViewCtrl::IfOcoOrderTypeViewCtrl(QWidget *parent)
    : OpeningOrderTypeViewCtrl(QStringLiteral("IfOcoOrderTypeViewCtrl"), 3, parent)
{
}

IfOcoOrderTypeViewCtrl::~IfOcoOrderTypeViewCtrl()
{
    for (OrderRateView2Ctrl *view : {m_oco1.data(), m_oco2.data()})
        if (view && view->delegate() == this)
            view->setDelegate(nullptr);
}

QList<QWidget *> IfOcoOrderTypeViewCtrl::buildFollowOnSections(QVBoxLayout *column)
{
    m_horizontalLineOCO1 = separator(this);
    m_executionConditionOCO1ContainerView = new QWidget(this);
    auto *oco1 = new QVBoxLayout(m_executionConditionOCO1ContainerView);
    oco1->setContentsMargins(6, 2, 6, 2);
    oco1->setSpacing(2);
    auto *oco1Header = new QHBoxLayout;
    m_lblOco1 = boldLabel(m_executionConditionOCO1ContainerView);
    m_sellBuyOco1 = new QLabel(m_executionConditionOCO1ContainerView);
    oco1Header->addWidget(m_lblOco1);
    oco1Header->addWidget(m_sellBuyOco1);
    oco1Header->addStretch(1);
    auto *oco1Condition = new QHBoxLayout;
    m_lblExecutionConditionOCO1 = new QLabel(m_executionConditionOCO1ContainerView);
    m_lblExecutionConditionOCO1->setFixedWidth(74);
    m_lblLimitOco1 = new QLabel(m_executionConditionOCO1ContainerView);
    oco1Condition->addWidget(m_lblExecutionConditionOCO1);
    oco1Condition->addWidget(m_lblLimitOco1, 1);
    oco1->addLayout(oco1Header);
    oco1->addLayout(oco1Condition);
    m_orderRateLimitView = new QWidget(this);
    orderpage::plainColumn(m_orderRateLimitView);

    m_horizontalLineOCO2 = separator(this);
    m_executionConditionOCO2ContainerView = new QWidget(this);
    auto *oco2 = new QVBoxLayout(m_executionConditionOCO2ContainerView);
    oco2->setContentsMargins(0, 2, 0, 2);
    oco2->setSpacing(2);
    auto *oco2Header = new QHBoxLayout;
    oco2Header->setContentsMargins(6, 0, 6, 0);
    m_lblOco2 = boldLabel(m_executionConditionOCO2ContainerView);
    m_sellBuyOco2 = new QLabel(m_executionConditionOCO2ContainerView);
    oco2Header->addWidget(m_lblOco2);
    oco2Header->addWidget(m_sellBuyOco2);
    oco2Header->addStretch(1);
    oco2->addLayout(oco2Header);
    m_oco2Block = orderpage::makeRadioBlock(m_executionConditionOCO2ContainerView, 2, 2, true);
    oco2->addWidget(m_oco2Block.container);
    m_orderRateStoplossView = new QWidget(this);
    orderpage::plainColumn(m_orderRateStoplossView);
    m_orderRateTrailView = new QWidget(this);
    orderpage::plainColumn(m_orderRateTrailView);
    m_rateTrailOco2 = new RateTrailOpenOrderVC(m_orderRateTrailView);
    m_rateTrailOco2->setObjectName(QStringLiteral("rateTrailOco2"));
    moveInto(m_orderRateTrailView, m_rateTrailOco2->view());
    m_orderRateTrailView->hide();

    // Top to bottom: OCO1 header and rate, OCO2 header and rate or trail width.
    const QList<QWidget *> sections{
        m_horizontalLineOCO1, m_executionConditionOCO1ContainerView, m_orderRateLimitView,
        m_horizontalLineOCO2, m_executionConditionOCO2ContainerView, m_orderRateStoplossView,
        m_orderRateTrailView};
    for (QWidget *section : sections)
        column->addWidget(section);
    RadioMatrix *radio = m_oco2Block.radio;
    connect(radio, &RadioMatrix::activated, this, [this, radio] { doSelectionRadioStoplossTrail(radio); });
    return sections;
}

void IfOcoOrderTypeViewCtrl::buildFollowOnUI()
{
    const OptionalColor text = ColorDataBases::colorString();
    for (QLabel *label : {m_lblOco1, m_lblLimitOco1, m_lblExecutionConditionOCO1, m_lblOco2})
        setTextColour(label, text);
    m_lblOco1->setText(localizedString(QStringLiteral("OPE_IFOCO_Header_OCO1")));
    m_lblExecutionConditionOCO1->setText(localizedString(QStringLiteral("ORD_Execution_condition")));
    m_lblLimitOco1->setText(localizedString(QStringLiteral("ORD_done_Execution_Limit")));
    m_lblOco2->setText(localizedString(QStringLiteral("OPE_IFOCO_Header_OCO2")));
    m_oco2Block.label->setText(localizedString(QStringLiteral("ORD_Execution_condition")));
    RadioMatrix *radio = m_oco2Block.radio;
    radio->setCell(0, 0, kOco2Stop, localizedString(QStringLiteral("ORD_OCO2_Execution_Reverse_finger")));
    radio->setCell(0, 1, kOco2Trail, localizedString(QStringLiteral("ORD_OCO2_Execution_Trail")));
    radio->setCell(1, 0, kOco2BidAskStopLoss, QString());
    orderpage::clearSecondRowAfterFirst(radio);
    radio->setTextColor(text);
    m_oco2Block.caption->setText(oco2BidAskCaption(isSellBuyType()));
    orderpage::showBidAskStopLossCell(radio, m_oco2Block.caption, showBidAskStopLoss());
    if (delegate()) {
        m_oco1 = delegate()->getCurrentOrderRateOCO1();
        m_oco2 = delegate()->getCurrentOrderRateOCO2();
    }
    if (m_oco1) {
        m_oco1->setDelegate(this);
        moveInto(m_orderRateLimitView, m_oco1->view());
    }
    if (m_oco2) {
        m_oco2->setDelegate(this);
        moveInto(m_orderRateStoplossView, m_oco2->view());
    }
    doSelectionRadioStoplossTrail(radio);
}

// ---- The OCO legs ------------------------------------------------------------------

int IfOcoOrderTypeViewCtrl::selectedOco2Condition() const
{
    return m_oco2Block.radio ? m_oco2Block.radio->selectedTag() : -1;
}

void IfOcoOrderTypeViewCtrl::doSelectionRadioStoplossTrail(RadioMatrix *radio)
{
    if (!radio)
        return;
    const int mode = radio->selectedTag();
    if (mode == kOco2Stop || mode == kOco2BidAskStopLoss) {
        setSectionVisible(m_orderRateStoplossView, true);
        setSectionVisible(m_orderRateTrailView, false);
        updateOrderRateOCO2WithIsSelectionCPair(true);
    } else if (mode == kOco2Trail) {
        m_rateTrailOco2->setValidationTrailInputText();
        setSectionVisible(m_orderRateStoplossView, false);
        setSectionVisible(m_orderRateTrailView, true);
    }
    updateLayout();
    if (delegate())
        delegate()->makeFirstResponderWithObject(radio);
}

void IfOcoOrderTypeViewCtrl::updateOrderRateOCO1WithIsSelectionCPair(bool isSelectionCPair)
{
    if (!m_oco1 || !isViewLoaded() || !delegate())
        return;
    const double lot = CustomNSFormatter::leadingDouble(currencyPairAndLotNumberViewCtrl()->tfLotNumber()->text());
    m_oco1->buildDataRate2WithCurrencyPair(
        pairTitle(), isSelectionCPair, localDecimal(), lot, selectedExecutionCondition(), firstLegRate(),
        m_sellBuyOco1Tag, OrderWireCode::TypeLimit, bidValue(), askValue(), delegate()->localOrderSettings());
}

void IfOcoOrderTypeViewCtrl::updateOrderRateOCO2WithIsSelectionCPair(bool isSelectionCPair)
{
    if (!m_oco2 || !isViewLoaded() || !delegate())
        return;
    const double lot = CustomNSFormatter::leadingDouble(currencyPairAndLotNumberViewCtrl()->tfLotNumber()->text());
    m_oco2->buildDataRate2WithCurrencyPair(
        pairTitle(), isSelectionCPair, localDecimal(), lot, selectedExecutionCondition(), firstLegRate(),
        m_sellBuyOco2Tag, selectedOco2Condition(), bidValue(), askValue(), delegate()->localOrderSettings());
}

void IfOcoOrderTypeViewCtrl::refreshFollowOn(bool isSelectionCPair)
{
    updateOrderRateOCO1WithIsSelectionCPair(isSelectionCPair);
    updateOrderRateOCO2WithIsSelectionCPair(isSelectionCPair);
}

void IfOcoOrderTypeViewCtrl::selectRadioRate(RadioMatrix *radio, OrderRateView2Ctrl *viewCtrl)
{
    Q_UNUSED(viewCtrl)
    if (!radio)
        return;
    const int mode = radio->selectedTag();
    for (OrderRateView2Ctrl *view : {m_oco1.data(), m_oco2.data()}) {
        if (view && view->rows().radioRate->selectedTag() != mode) {
            view->rows().radioRate->selectCellWithTag(mode);
            view->selectRadioRateByTag(mode);
        }
    }
    updateNextKeyView();
}

void IfOcoOrderTypeViewCtrl::followOnPairChosen(const QString &title)
{
    if (delegate())
        m_rateTrailOco2->buildDataRateTrailWithIsSelectionCPair(
            true, title, localDecimal(), isSellBuyType(), bidValue(), askValue(), delegate()->localOrderSettings());
}

void IfOcoOrderTypeViewCtrl::followOnSideChosen()
{
    const int opposite = isSellBuyType() == OrderWireCode::Sell ? OrderWireCode::Buy : OrderWireCode::Sell;
    m_sellBuyOco1Tag = opposite;
    m_sellBuyOco2Tag = opposite;
    m_sellBuyOco1->setPixmap(QPixmap::fromImage(sideBadgeImage(opposite)));
    m_sellBuyOco2->setPixmap(QPixmap::fromImage(sideBadgeImage(opposite)));
    if (m_oco2Block.caption)
        m_oco2Block.caption->setText(oco2BidAskCaption(isSellBuyType()));
}

// ---- Checks, legs, confirmation, memory ------------------------------------------------

OptionalText IfOcoOrderTypeViewCtrl::followOnError()
{
    const auto missing = [](const OrderRateView2Ctrl *view) {
        return !view || !isNonEmptyText(view->rateStr()) || view->rateDouble() <= 0;
    };
    if (missing(m_oco1))
        return localizedString(QStringLiteral("ERR_IFOCO_RATE_OCO2_LIMIT_EMPTY"));
    const int mode = selectedOco2Condition();
    if ((mode == kOco2Stop || mode == kOco2BidAskStopLoss) && missing(m_oco2))
        return localizedString(QStringLiteral("ERR_IFOCO_RATE_OCO2_STOPLOSS_EMPTY"));
    if (mode == kOco2Trail && (!isNonEmptyText(m_rateTrailOco2->rateTrailStr()) || m_rateTrailOco2->rateTrail() <= 0))
        return localizedString(QStringLiteral("ERR_IFOCO_TRAIL_EMPTY"));
    return std::nullopt;
}

void IfOcoOrderTypeViewCtrl::saveFollowOnLegs()
{
    if (!delegate())
        return;
    eraseInputOrderDtoSecond();
    InputMultiOrderDto &second = delegate()->inputOrderDtoSecond();
    second.orderSubId = QStringLiteral("14");
    second.orderType = QStringLiteral("2");
    second.side = longText(m_sellBuyOco1Tag);
    second.openClose = QStringLiteral("2");
    second.orderExpireType = QStringLiteral("3");
    if (isRateMode(m_oco1))
        second.price = textOrEmpty(m_oco1->rateStr());
    else if (m_oco1)
        second.pipSpread = textOrEmpty(m_oco1->rateDiffStr());

    eraseInputOrderDtoThird();
    InputMultiOrderDto &third = delegate()->inputOrderDtoThird();
    const int mode = selectedOco2Condition();
    third.orderSubId = QStringLiteral("15");
    third.orderType = longText(mode);
    third.side = longText(m_sellBuyOco2Tag);
    third.openClose = QStringLiteral("2");
    if (mode == kOco2Stop || mode == kOco2BidAskStopLoss) {
        if (isRateMode(m_oco2))
            third.triggerPrice = textOrEmpty(m_oco2->rateStr());
        else if (m_oco2)
            third.pipSpread = textOrEmpty(m_oco2->rateDiffStr());
    } else {
        third.adjPrice = textOrEmpty(m_rateTrailOco2->rateTrailStr());
    }
}

void IfOcoOrderTypeViewCtrl::appendFollowOnRows(OrderConfirmDlgRows &rows)
{
    const auto item = [](const QString &label, const QString &value) {
        return OrderConfirmItem::withValue(label, value);
    };
    const QString side = localizedString(QStringLiteral("ORD_Sell_buy"));
    rows.leftView = rows.viewList.size();
    rows.viewList.append(item(localizedString(QStringLiteral("OPE_IFOCO_Confirm_OCO1")), QString()));
    rows.viewList.append(OrderConfirmItem::withImage(side, confirmationSideBadgeImage(m_sellBuyOco1Tag)));
    rows.viewList.append(item(localizedString(QStringLiteral("ORD_Execution_condition")), m_lblLimitOco1->text()));
    rows.viewList.append(
        item(localizedString(isRateMode(m_oco1) ? QStringLiteral("ORD_Rate") : QStringLiteral("Pips_Diff")),
             textOrEmpty(rateOrDistance(m_oco1))));
    rows.viewList.append(
        item(localizedString(QStringLiteral("ORD_Expiration")), localizedString(QStringLiteral("ORD_Expiration_GTC"))));

    const int mode = selectedOco2Condition();
    rows.rightViews.append(item(localizedString(QStringLiteral("OPE_IFOCO_Confirm_OCO2")), QString()));
    rows.rightViews.append(OrderConfirmItem::withImage(side, confirmationSideBadgeImage(m_sellBuyOco2Tag)));
    const QRadioButton *cell = m_oco2Block.radio->selectedCell();
    if (mode == kOco2BidAskStopLoss)
        rows.rightViews.append(item(lblExecutionCondition()->text(), m_oco2Block.caption->text()));
    else
        rows.rightViews.append(
            item(localizedString(QStringLiteral("ORD_Execution_condition")), cell ? cell->text() : QString()));
    if (mode == kOco2Stop || mode == kOco2BidAskStopLoss)
        rows.rightViews.append(
            item(localizedString(isRateMode(m_oco2) ? QStringLiteral("ORD_Rate") : QStringLiteral("Pips_Diff")),
                 textOrEmpty(rateOrDistance(m_oco2))));
    else
        rows.rightViews.append(item(localizedString(QStringLiteral("ORD_done_Trail_label")),
                                    textOrEmpty(m_rateTrailOco2->rateTrailStr())));
    rows.rightViews.append(
        item(localizedString(QStringLiteral("ORD_Expiration")), localizedString(QStringLiteral("ORD_Constant"))));
}

void IfOcoOrderTypeViewCtrl::saveFollowOnSetting(OrderParamSetting &setting)
{
    if (m_oco1) {
        setting.radioRateTagOCO = m_oco1->rows().radioRate->selectedTag();
        setting.pipLimit = rateOrDistance(m_oco1);
    }
    setting.exeConditionOCO2 = selectedOco2Condition();
    if (m_oco2)
        setting.pipStoploss = rateOrDistance(m_oco2);
    setting.pipTrail = m_rateTrailOco2->rateTrailStr();
}

void IfOcoOrderTypeViewCtrl::loadOcoRate(OrderRateView2Ctrl *view, int mode, const OptionalText &value)
{
    if (!view)
        return;
    view->rows().radioRate->selectCellWithTag(mode);
    view->selectRadioRateByTag(view->rows().radioRate->selectedTag());
    const double number = parseNumberText(value).value_or(0);
    if (isRateMode(view)) {
        view->setRateStr(value);
        view->setRateDouble(number);
    } else {
        view->setRateDiffStr(value);
        view->setRateDiffDouble(number);
    }
}

void IfOcoOrderTypeViewCtrl::loadFollowOnSetting(const OrderParamSetting &setting)
{
    loadOcoRate(m_oco1, int(setting.radioRateTagOCO), setting.pipLimit);
    m_oco2Block.radio->selectCellWithTag(int(setting.exeConditionOCO2));
    doSelectionRadioStoplossTrail(m_oco2Block.radio);
    loadOcoRate(m_oco2, int(setting.radioRateTagOCO), setting.pipStoploss);
    m_rateTrailOco2->setRateTrail(parseNumberText(setting.pipTrail).value_or(0));
    m_rateTrailOco2->setRateTrailStr(setting.pipTrail);
    refreshFollowOn(false);
}

void IfOcoOrderTypeViewCtrl::appendFollowOnKeyViews(QList<QWidget *> &views)
{
    const auto addRate = [&views](OrderRateView2Ctrl *view) {
        if (!view)
            return;
        views.append(view->rows().radioRate);
        views.append(isRateMode(view) ? static_cast<QWidget *>(view->rows().tfRate)
                                      : static_cast<QWidget *>(view->rows().tfRateSpace));
    };
    if (!m_orderRateLimitView->isHidden())
        addRate(m_oco1);
    if (!m_orderRateStoplossView->isHidden())
        addRate(m_oco2);
    if (!m_orderRateTrailView->isHidden()) {
        views.append(m_oco2Block.radio);
        views.append(m_rateTrailOco2->tfRateTrail());
    }
}

void IfOcoOrderTypeViewCtrl::showFollowOnBidAskStopLoss(bool shown)
{
    orderpage::showBidAskStopLossCell(m_oco2Block.radio, m_oco2Block.caption, shown);
}
