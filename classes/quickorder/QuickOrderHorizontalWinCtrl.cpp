/*
 * Lays the quick-order window out as a row of areas that the user can show or hide, and holds the
 * dialog in which they are chosen. buildLayout moves the widgets of the base window into one
 * container per area; after that m_areaShown decides the window's width, what is visible and where
 * it stands. A choice travels as a list of flags in a fixed order: areas 1 to 4, the reverse area,
 * areas 5 and 6, then the confirmations before a reverse and before a settle-all. The dialog
 * returns that list, updateAreaWithSetting applies it, and the window's record stores it.
 */
#include "quickorder/QuickOrderHorizontalWinCtrl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "quickorder/QuickOrderSettleButtons.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/widgets/MyBevelView.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"
#include "quickorder/QuickOrderMakers.h"

using quickorder::text;
using quickorder::makeLabel;
using quickorder::makeButton;

namespace {

constexpr double kCaption = 11; // pixels of scale 1.0
constexpr double kField = 12;

// Qt hides a widget when its parent changes, so without the show() a moved widget would stay
// invisible inside its new area.
void adopt(QWidget *w, QWidget *parent)
{
    w->setParent(parent);
    w->show();
}

QString keyText(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace

// The reverse confirmation is taken from the window's own settings here; the one for settle-all
// follows in buildDataFirstLoad.
QuickOrderHorizontalWinCtrl::QuickOrderHorizontalWinCtrl()
    : QuickOrderWindow(QuickOrderPolicy::horizontal())
{
    m_core->setNeedConfirmDoten(m_localOrderSettings->quickOrderSetting()->cbShowDotenConfirmScreen);
}

QuickOrderHorizontalWinCtrl::~QuickOrderHorizontalWinCtrl() = default;

// The height that counts as scale 1.0. It depends on whether the allowable-spread row is in use,
// so code that turns a height into a scale has to divide by this value and not by a constant.
double QuickOrderHorizontalWinCtrl::scaleBaseHeight() const
{
    return m_core->choices().showAllowableSpread ? QuickOrderPolicy::kHorizontalBaseHeight
                                                 : QuickOrderPolicy::kHorizontalBaseHeightWithoutSpread;
}

// The width is the sum of the shown areas' widths, so hiding an area makes the window narrower and
// leaves the others at their size.
QSizeF QuickOrderHorizontalWinCtrl::designSize() const
{
    double width = 0;
    for (int a = 0; a < AreaCount; ++a)
        if (m_areaShown[a])
            width += kAreaWidths[a];
    return {width, scaleBaseHeight()};
}

// The flag is held twice: the window's copy feeds the info text and the record, the core's copy
// decides whether a settle-all asks first. Setting it through this method keeps the two equal.
void QuickOrderHorizontalWinCtrl::setNeedConfrimAllClose(bool need)
{
    m_needConfrimAllClose = need;
    m_core->setNeedConfirmAllClose(need);
}

// Needs the widgets of m_ui to exist already, since it gives most of them a new parent. The area
// containers made here are used by updateAreaWithSetting and layOutDesign, so it has to run before
// both.
void QuickOrderHorizontalWinCtrl::buildLayout()
{
    m_paintButton = new LeftMouseContextMenuButton(m_ui.tabar);
    m_paintButton->setObjectName(QStringLiteral("paintButton"));
    m_paintButton->setFixedSize(gearButton()->size());
    m_paintButton->setFlat(true);
    m_paintButton->setFocusPolicy(Qt::NoFocus);
    m_paintMenu = new QMenu(this);
    m_paintMenuItem1 = m_paintMenu->addAction(QString());
    m_paintButton->setMenu(m_paintMenu);
    // The area menu comes after the paint menu has closed.
    connect(m_paintMenuItem1, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, &QuickOrderHorizontalWinCtrl::processClickMenuButton); });

    // The reverse area stands fifth, at index 4, but has a name of its own, so the numbering skips
    // it: indexes 0 to 3 become viewArea1 to viewArea4, and indexes 5 and 6 become viewArea5 and
    // viewArea6.
    for (int a = 0; a < AreaCount; ++a) {
        m_viewAreaArr[a] = new QWidget(m_ui.bodyView);
        m_viewAreaArr[a]->setObjectName(a == DotenArea ? QStringLiteral("dotenButtonsView")
                                                       : QStringLiteral("viewArea%1").arg(a < DotenArea ? a + 1 : a));
    }
    QWidget *area1 = m_viewAreaArr[Area1];
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui.lblCurrencyPair,
                                                       m_ui.btnCurrencyPair,
                                                       m_ui.btnCurrencyPairLink,
                                                       m_ui.pubCurrencyPairLink,
                                                       m_ui.lblLotNumber,
                                                       m_ui.txtLotNumber,
                                                       m_ui.stpLotUp,
                                                       m_ui.stpLotDown,
                                                       m_ui.labelLot1000,
                                                       m_ui.lblCrossOrder,
                                                       m_ui.radioCrossOrder,
                                                       m_ui.lblAllowedSlip,
                                                       m_ui.txtAllowedSlip,
                                                       m_ui.stpAllowedSlipUp,
                                                       m_ui.stpAllowedSlipDown,
                                                       m_ui.lblAllowableSpread,
                                                       m_ui.txtAllowableSpread,
                                                       m_ui.stpAllowableSpreadUp,
                                                       m_ui.stpAllowableSpreadDown,
                                                       m_ui.btnCancel})
        adopt(w, area1);
    m_ui.radioCrossOrder->setObjectName(QStringLiteral("rdCrossOrder"));
    m_ui.radioStoplossTrail->setObjectName(QStringLiteral("rdStoplossTrail"));
    m_btnOrder = makeButton(area1, "btnOrder", "ORD_Order");
    m_btnOrder->setEnabled(false);
    m_ui.btnCancel->setText(text("ORD_Cancel"));

    QWidget *area2 = m_viewAreaArr[Area2];
    adopt(m_ui.leftFlashView, area2);
    adopt(m_ui.rightFlashView, area2);
    adopt(m_ui.tfSpreadBg, area2);

    // The summary: bevelled cells with their labels.
    const auto cell = [this](QLabel *label, QWidget *area, bool header) {
        // The label becomes a child of its bevelled cell, and layOutDesign relies on that: it
        // finds the cell to place through the label's parentWidget(). The list the cell joins
        // decides how buildUIFirstLoad colours it.
        auto *c = new MyBevelView(area);
        adopt(label, c);
        (header ? m_ui.headerCells : m_ui.valueCells).append(c);
        return c;
    };
    QWidget *area3 = m_viewAreaArr[Area3];
    for (QLabel *l : {m_ui.lblBlank, m_ui.lblSellPosition, m_ui.lblBuyPosition, m_ui.lblRemainLot, m_ui.lblAverageRate,
                      m_ui.lblPipProfitLoss})
        cell(l, area3, true);
    // Value cells are added in the order sell, buy, sell, buy, because their colour alternates
    // with their index in the list. Another order would mix the colours within a column.
    m_ui.bgSellRemainLot = cell(m_ui.lblSellRemainLot, area3, false);
    m_ui.bgBuyRemainLot = cell(m_ui.lblBuyRemainLot, area3, false);
    for (QLabel *l :
         {m_ui.lblSellAverageRate, m_ui.lblBuyAverageRate, m_ui.lblSellPipProfitLoss, m_ui.lblBuyPipProfitLoss})
        cell(l, area3, false);
    m_ui.lblRemainLot->setText(text("QORD_RemainLotNumber_Horizontal"));

    QWidget *area4 = m_viewAreaArr[Area4];
    m_ui.btnSellAllCloseOrder =
        quickorder::makeSettleButton(area4, "btnSellAllCloseOrder", "QORD_Sell_All_Close_Currency_Horizontal");
    m_ui.btnAllCloseByCurrency =
        quickorder::makeSettleButton(area4, "btnAllCloseByCurrency", "QORD_All_Close_Currency");
    m_ui.btnBuyAllCloseOrder =
        quickorder::makeSettleButton(area4, "btnBuyAllCloseOrder", "QORD_Buy_All_Close_Currency_Horizontal");
    QWidget *doten = m_viewAreaArr[DotenArea];
    m_ui.btnSellDoten = quickorder::makeSettleButton(doten, "btnSellDoten", "QORD_Sell_Doten");
    m_ui.btnBuyDoten = quickorder::makeSettleButton(doten, "btnBuyDoten", "QORD_Buy_Doten");

    QWidget *area5 = m_viewAreaArr[Area5];
    m_lblTotalSellEvaluateProfitLossTitle =
        makeLabel(area5, "lblTotalSellEvaluateProfitLossTitle", "QORD_TotalSellEvaluateProfitLossTitle");
    m_lblTotalBuyEvaluateProfitLossTitle =
        makeLabel(area5, "lblTotalBuyEvaluateProfitLossTitle", "QORD_TotalBuyEvaluateProfitLossTitle");
    m_ui.lblTotal->setText(text("QORD_TotalEvaluateProfitLossTitle_Horizontal"));
    for (QLabel *l : {m_lblTotalSellEvaluateProfitLossTitle, m_lblTotalBuyEvaluateProfitLossTitle, m_ui.lblTotal})
        cell(l, area5, true)->setObjectName(QStringLiteral("evaluateTitleCell"));
    for (QLabel *l : {m_ui.lblSellEvaluateProfitLoss, m_ui.lblBuyEvaluateProfitLoss, m_ui.lblTotalValue})
        cell(l, area5, false);
    // Area 5 has a title for each side and one for the total, so the single caption of the base
    // window has no place here.
    m_ui.lblEvaluateProfitLoss->hide();

    QWidget *area6 = m_viewAreaArr[Area6];
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui.cbCloseLimit, m_ui.lblCloseLimitMargin, m_ui.txtCloseLimitMargin, m_ui.stpCloseLimitUp,
             m_ui.stpCloseLimitDown, m_ui.cbCloseStoplossTrail, m_ui.radioStoplossTrail, m_ui.lblBidAskStopLossExecCond,
             m_ui.txtCloseStoplossMargin, m_ui.stpCloseStoplossUp, m_ui.stpCloseStoplossDown, m_ui.txtCloseTrailMargin,
             m_ui.stpCloseTrailUp, m_ui.stpCloseTrailDown})
        adopt(w, area6);
    m_lblCloseLimit = makeLabel(area6, "lblCloseLimit", "ORD_Close_Limit");
    m_lblCloseStopLossTrail = makeLabel(area6, "lblCloseStopLossTrail", "ORD_Close_Stoploss_Trail");
    m_cbUsePipDiff = new QCheckBox(text("ORD_CB_Use_Pip"), area6);
    m_cbUsePipDiff->setObjectName(QStringLiteral("cbUsePipDiff"));

    // The buttons call the core directly. Confirmations, checks and the busy state are handled
    // there, so nothing has to be guarded on the window's side.
    connect(m_ui.btnSellDoten, &QPushButton::clicked, m_core, &QuickOrderCore::onClickSellDotenButton);
    connect(m_ui.btnBuyDoten, &QPushButton::clicked, m_core, &QuickOrderCore::onClickBuyDotenButton);
    connect(m_ui.btnSellAllCloseOrder, &QPushButton::clicked, m_core,
            &QuickOrderCore::clickSellAllCloseByCurrencyButton);
    connect(m_ui.btnBuyAllCloseOrder, &QPushButton::clicked, m_core, &QuickOrderCore::clickBuyAllCloseByCurrencyButton);
    connect(m_ui.btnAllCloseByCurrency, &QPushButton::clicked, m_core, &QuickOrderCore::clickAllCloseByCurrencyButton);
}

// Colours the widgets and hides what the settings switch off. It has to come after buildLayout,
// which fills the two cell lists and shows the widgets it moves.
void QuickOrderHorizontalWinCtrl::buildUIFirstLoad()
{
    const OptionalColor label = ColorDataBases::colorString();
    const QColor header = ColorDataBases::colorViewItem().value_or(QColor(0, 64, 116));
    // as_const lets the loop read the shared Qt list without making a deep copy of it.
    for (MyBevelView *c : std::as_const(m_ui.headerCells))
        c->changeFillColor(header, quickorder::bevelShade(header, 0.2), quickorder::bevelShade(header, -0.2),
                           std::nullopt);
    // Even indexes are the sell cells and odd ones the buy cells, so the two columns get different
    // row colours. The bevel edges are shades of the header colour, as on the header cells.
    for (int i = 0; i < m_ui.valueCells.size(); ++i)
        m_ui.valueCells[i]->changeFillColor(ColorDataBases::colorRowOddEvenList(i % 2 == 0).value_or(QColor()),
                                            quickorder::bevelShade(header, 0.2), quickorder::bevelShade(header, -0.2),
                                            std::nullopt);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui.labelLot1000,
                                                       m_ui.lblCurrencyPair,
                                                       m_ui.lblCrossOrder,
                                                       m_ui.lblLotNumber,
                                                       m_ui.lblAllowedSlip,
                                                       m_ui.lblAllowableSpread,
                                                       m_ui.lblInfo,
                                                       m_ui.lblBlank,
                                                       m_ui.lblSellPosition,
                                                       m_ui.lblBuyPosition,
                                                       m_ui.lblRemainLot,
                                                       m_ui.lblAverageRate,
                                                       m_ui.lblPipProfitLoss,
                                                       m_ui.lblTotal,
                                                       m_lblTotalSellEvaluateProfitLossTitle,
                                                       m_lblTotalBuyEvaluateProfitLossTitle,
                                                       m_cbUsePipDiff,
                                                       m_lblCloseLimit,
                                                       m_ui.lblCloseLimitMargin,
                                                       m_lblCloseStopLossTrail,
                                                       m_ui.lblBidAskStopLossExecCond,
                                                       m_ui.lbSpread})
        setTextColour(w, label);
    m_ui.radioCrossOrder->setTextColor(label);
    m_ui.radioStoplossTrail->setTextColor(label);
    setBackgroundColour(m_ui.tfSpreadBg, ColorDataBases::colorViewItem());
    // adopt() has shown these four, so they are hidden again when the allowable spread is not in
    // use. scaleBaseHeight() reads the same flag and leaves out the height of their row.
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui.lblAllowableSpread, m_ui.txtAllowableSpread,
                                                       m_ui.stpAllowableSpreadUp, m_ui.stpAllowableSpreadDown})
        w->setVisible(m_core->choices().showAllowableSpread);
    m_ui.lblBidAskStopLossExecCond->setText(platform::format(
        text("QORDER_Bid_Ask_StopLoss_Join"), text("ORD_EXECUTION_BID_STOPLOSS"), text("ORD_EXECUTION_ASK_STOPLOSS")));
    // Without the bid/ask stop loss its radio cell is made transparent and the text laid over that
    // cell is hidden with it; the other choices of the matrix keep their places.
    if (!m_showBidAskStopLoss) {
        m_ui.radioStoplossTrail->setCellTransparent(m_ui.radioStoplossTrail->cellAtRow(1, 0), true);
        m_ui.lblBidAskStopLossExecCond->hide();
    }
    quickorder::colorSettleButtons(m_ui.btnSellAllCloseOrder, m_ui.btnBuyAllCloseOrder, m_ui.btnSellDoten,
                                   m_ui.btnBuyDoten);
    quickorder::colorLikeDoten(m_ui.btnAllCloseByCurrency);
}

// Runs after the base class has loaded its own data and then sets the settle-all confirmation and
// the ticks for the closing orders. These starting values come from the global settings, not from
// the window's own copy.
void QuickOrderHorizontalWinCtrl::buildDataFirstLoad()
{
    QuickOrderWindow::buildDataFirstLoad();
    setNeedConfrimAllClose(OrderSettings::getOrderSettings()->quickOrderSetting()->cbCommonItem);
    // updateCheckboxLimitStoplossTrailFromQuickOrderSetting
    const auto quick = OrderSettings::getOrderSettings()->quickOrderSetting();
    m_ui.cbCloseLimit->setChecked(quick->cbHorizontalItem6_SubItem1);
    // Stop loss wins when both sub-items are set: sub-item 2 selects tag 1 (stop loss), sub-item 3
    // alone selects tag 0 (trail). With neither, the box is unticked and the radio keeps its
    // selection.
    if (quick->cbHorizontalItem6_SubItem2 || quick->cbHorizontalItem6_SubItem3) {
        m_ui.cbCloseStoplossTrail->setChecked(true);
        m_ui.radioStoplossTrail->selectCellWithTag(quick->cbHorizontalItem6_SubItem2 ? 1 : 0);
    } else {
        m_ui.cbCloseStoplossTrail->setChecked(false);
    }
    // The core's copy of the tag is brought up to date before the input fields are switched
    // between stop loss and trail.
    m_core->choices().stopLossTrailTag = m_ui.radioStoplossTrail->selectedTag();
    inputs().setDisplayStopLossTrail();
}

// Chooses the areas to start with, from the best source there is: the menu list of a restored
// record, else the settings. The result holds the seven area flags without the confirmations, so
// updateAreaWithSetting leaves those as they are.
QList<bool> QuickOrderHorizontalWinCtrl::areasToShow(bool restored) const
{
    const auto quick = m_localOrderSettings->quickOrderSetting();
    if (restored && m_orderParameSetting && m_orderParameSetting->horizontalMenu) {
        const QVariantList &menu = *m_orderParameSetting->horizontalMenu;
        QList<bool> areas;
        if (menu.size() >= 9) {
            for (int i = 0; i < AreaCount; ++i)
                areas.append(menu.at(i).toBool());
        } else {
            // The older form: areas 1 to 6, then the settle-all confirmation.
            const auto at = [&](int i) { return i < menu.size() && menu.at(i).toBool(); };
            // The older form has no entry for the reverse area, so that flag is taken from the
            // settings and put in fifth. A saved 1,1,0,1,0,1 shows areas 1, 2, 4 and 6; entries
            // missing at the end count as off.
            areas = {at(0), at(1), at(2), at(3), quick->cbShowDotenButton, at(4), at(5)};
        }
        return areas;
    }
    // A restored record without a menu list still knows whether the reverse area was shown; the
    // other six flags then come from the settings.
    const bool doten =
        restored && m_orderParameSetting ? m_orderParameSetting->checkShowDotenButton : quick->cbShowDotenButton;
    return {
        quick->cbHorizontalItem1, quick->cbHorizontalItem2, quick->cbHorizontalItem3, quick->cbHorizontalItem4, doten,
        quick->cbHorizontalItem5, quick->cbHorizontalItem6};
}

// A window is first laid out at scale 1.0, whatever the source of its areas.
void QuickOrderHorizontalWinCtrl::prepareToShow(bool restored)
{
    updateAreaWithSetting(areasToShow(restored), 1.0);
}

// Takes either the seven area flags or the full nine entries of the menu dialog. The containers of
// buildLayout must exist, as their visibility is set even before the window has loaded.
void QuickOrderHorizontalWinCtrl::updateAreaWithSetting(const QList<bool> &list, double scale)
{
    QList<bool> areas = list;
    // Entry 7 is the confirmation before a reverse, entry 8 the one before a settle-all. They are
    // applied before the areas are looked at, so they count even if the area flags are then turned
    // down.
    if (list.size() == 9) {
        setNeedConfrimAllClose(list.at(8));
        // The setting is changed in a copy that then replaces the old one, so code still holding
        // the old pointer sees no change under its hands.
        auto quick = std::make_shared<QuickOrderSetting>(*m_localOrderSettings->quickOrderSetting());
        quick->cbShowDotenConfirmScreen = list.at(7);
        m_localOrderSettings->setQuickOrderSetting(quick);
        m_core->setNeedConfirmDoten(list.at(7));
        areas = list.mid(0, AreaCount);
    }
    bool any = false;
    // The flags are tested as a whole before the first one is stored; a list with no area on
    // therefore leaves the shown areas and the scale untouched.
    for (int a = 0; a < AreaCount && a < areas.size(); ++a)
        any = any || areas.at(a);
    if (!any)
        return; // at least one area stays shown
    for (int a = 0; a < AreaCount && a < areas.size(); ++a)
        m_areaShown[a] = areas.at(a);
    for (int a = 0; a < AreaCount; ++a)
        m_viewAreaArr[a]->setVisible(m_areaShown[a]);
    // The scale is stored first because the layout that follows works with it. Before loading has
    // finished there is nothing to lay out, and the stored flags are used later.
    m_windowScale = scale;
    if (m_loaded)
        relayOut();
}

// Places the widgets in the coordinates of scale 1.0. Positions inside an area count from that
// area's own corner, so they hold wherever the area ends up in the row.
void QuickOrderHorizontalWinCtrl::layOutDesign()
{
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false while
    // the window is not on screen yet, and the first layout would then leave no room for the link
    // controls.
    const bool link = !m_ui.pubCurrencyPairLink->isHidden();
    const double width = designSize().width();
    // Without the allowable-spread row the body ends above it (its bottom
    // 28 points hold nothing else).
    const double bodyHeight = scaleBaseHeight() - 24;
    place(m_ui.tabar, 0, 0, width, 24);
    place(m_ui.lblInfo, 6, 3, 334, 18, kCaption);
    place(m_ui.bodyView, 0, 24, width, bodyHeight);

    // The shown areas edge to edge from the left, in their order.
    double x = 0;
    for (int a = 0; a < AreaCount; ++a) {
        if (!m_areaShown[a])
            continue;
        place(m_viewAreaArr[a], x, 0, kAreaWidths[a], bodyHeight);
        x += kAreaWidths[a];
    }

    // Area 1: the pair and the inputs; the allowable spread alone in the
    // bottom 28 points.
    const double labelW = 77, fieldX = 82, fieldW = 56, stepX = 139;
    place(m_ui.lblCurrencyPair, 4, 6, labelW, 20, kCaption);
    // With the link controls the pair button ends at 82 + 94 = 176, just before the link button at
    // 180; without them it may run on to 232.
    place(m_ui.btnCurrencyPair, fieldX, 3, link ? 94 : 150, 26, kField);
    place(m_ui.btnCurrencyPairLink, 180, 6, 34, 20, kCaption);
    place(m_ui.pubCurrencyPairLink, 216, 4, 60, 24, kField);
    // One input row: the two stepper halves of 13 points together are as high as the 26-point
    // field beside them.
    const auto inputRow = [&](double rowY, QLabel *label, QLineEdit *field, QPushButton *up, QPushButton *down) {
        place(label, 4, rowY + 3, labelW, 20, kCaption);
        place(field, fieldX, rowY, fieldW, 26, kField);
        place(up, stepX, rowY, 13, 13);
        place(down, stepX, rowY + 13, 13, 13);
    };
    inputRow(32, m_ui.lblLotNumber, m_ui.txtLotNumber, m_ui.stpLotUp, m_ui.stpLotDown);
    place(m_ui.labelLot1000, 156, 35, 120, 20, 10);
    const double crossX = link ? 4 : 4;
    place(m_ui.lblCrossOrder, crossX, 63, labelW, 20, kCaption);
    place(m_ui.radioCrossOrder, fieldX, 60, 194, 24, kCaption);
    inputRow(90, m_ui.lblAllowedSlip, m_ui.txtAllowedSlip, m_ui.stpAllowedSlipUp, m_ui.stpAllowedSlipDown);
    place(m_btnOrder, 156, 91, 58, 24, kField);
    place(m_ui.btnCancel, 218, 91, 58, 24, kField);
    inputRow(124, m_ui.lblAllowableSpread, m_ui.txtAllowableSpread, m_ui.stpAllowableSpreadUp,
             m_ui.stpAllowableSpreadDown);

    // Area 2: the rate panes and the spread between them.
    const double paneW = 118, paneH = 116;
    place(m_ui.leftFlashView, 4, 4, paneW, paneH);
    place(m_ui.rightFlashView, kAreaWidths[Area2] - 4 - paneW, 4, paneW, paneH);
    // What is left between the panes: the area's width less 8 for the margins, 236 for two panes
    // and 4 for a gap of 2 on either side of the spread box.
    const double spreadW = kAreaWidths[Area2] - 8 - 2 * paneW - 4;
    place(m_ui.tfSpreadBg, 4 + paneW + 2, 40, spreadW, 46);
    place(m_ui.lbSpread, 0, 2, spreadW, 18, 10);
    place(m_ui.spreadValue, 0, 22, spreadW, 20, 11);
    for (bool bid : {true, false}) {
        place(bid ? m_ui.labelBIDFrameTitle : m_ui.labelASKFrameTitle, 0, 4, paneW, 18, kCaption);
        // The three parts of the rate join without gaps inside the 118-point pane: 2 to 46, 46 to
        // 92 and 92 to 116. The pip digits in the middle get the largest font.
        place(bid ? m_ui.labelBIDLeftNumberText : m_ui.labelASKLeftNumberText, 2, 40, 44, 40, 19);
        place(bid ? m_ui.labelBIDMidleNumberText : m_ui.labelASKMidleNumberText, 46, 32, 46, 58, 36);
        place(bid ? m_ui.labelBIDRightNumberText : m_ui.labelASKRightNumberText, 92, 40, 24, 30, 19);
    }

    // Area 3: the summary of lots, averages and pips; a point smaller.
    const double summaryFont = kCaption - 1;
    // The sell and buy columns share equally what remains after the margins (8), the caption
    // column (82) and two gaps of 2.
    const double capW = 82, colW = (kAreaWidths[Area3] - 8 - capW - 4) / 2, rowH = 24;
    // Places a label together with the cell around it, so it may be used only for labels that went
    // through cell() in buildLayout. The label is inset by 2 and 1 points, which keeps the bevel's
    // edge in view.
    const auto put = [&](QLabel *l, double cx, double cy, double cw, double ch) {
        place(l->parentWidget(), cx, cy, cw, ch);
        place(l, 2, 1, cw - 4, ch - 2, summaryFont);
    };
    const double sellX = 4 + capW + 2, buyX = sellX + colW + 2;
    put(m_ui.lblBlank, 4, 4, capW, rowH);
    put(m_ui.lblSellPosition, sellX, 4, colW, rowH);
    put(m_ui.lblBuyPosition, buyX, 4, colW, rowH);
    put(m_ui.lblRemainLot, 4, 4 + rowH, capW, rowH);
    put(m_ui.lblSellRemainLot, sellX, 4 + rowH, colW, rowH);
    put(m_ui.lblBuyRemainLot, buyX, 4 + rowH, colW, rowH);
    put(m_ui.lblAverageRate, 4, 4 + 2 * rowH, capW, rowH);
    put(m_ui.lblSellAverageRate, sellX, 4 + 2 * rowH, colW, rowH);
    put(m_ui.lblBuyAverageRate, buyX, 4 + 2 * rowH, colW, rowH);
    put(m_ui.lblPipProfitLoss, 4, 4 + 3 * rowH, capW, rowH);
    put(m_ui.lblSellPipProfitLoss, sellX, 4 + 3 * rowH, colW, rowH);
    put(m_ui.lblBuyPipProfitLoss, buyX, 4 + 3 * rowH, colW, rowH);

    // Area 4: settle-all; the reverse area.
    const double bw4 = kAreaWidths[Area4] - 8;
    // Three buttons of 36 points with gaps of 4 end at 120, and so do the two reverse buttons of
    // 56 and the rate panes, which keeps the areas level along the bottom.
    place(m_ui.btnSellAllCloseOrder, 4, 4, bw4, 36, kField);
    place(m_ui.btnAllCloseByCurrency, 4, 44, bw4, 36, kField);
    place(m_ui.btnBuyAllCloseOrder, 4, 84, bw4, 36, kField);
    place(m_ui.btnSellDoten, 4, 4, kAreaWidths[DotenArea] - 8, 56, kField);
    place(m_ui.btnBuyDoten, 4, 64, kAreaWidths[DotenArea] - 8, 56, kField);

    // Area 5: the evaluated profits of each side and in all.
    const double w5 = kAreaWidths[Area5] - 8;
    // A title of 18 points sits directly on its value of 20, followed by a gap of 2, so the three
    // pairs start at 2, 42 and 82 and end at 120.
    put(m_lblTotalSellEvaluateProfitLossTitle, 4, 2, w5, 18);
    put(m_ui.lblSellEvaluateProfitLoss, 4, 20, w5, 20);
    put(m_lblTotalBuyEvaluateProfitLossTitle, 4, 42, w5, 18);
    put(m_ui.lblBuyEvaluateProfitLoss, 4, 60, w5, 20);
    put(m_ui.lblTotal, 4, 82, w5, 18);
    put(m_ui.lblTotalValue, 4, 100, w5, 20);

    // Area 6: the close-order settings.
    const double w6 = kAreaWidths[Area6];
    place(m_ui.cbCloseLimit, 4, 2, 18, 18);
    place(m_lblCloseLimit, 24, 2, w6 - 28, 18, kCaption);
    place(m_ui.lblCloseLimitMargin, 24, 22, 80, 20, 10);
    place(m_ui.txtCloseLimitMargin, 106, 21, 70, 22, kField);
    place(m_ui.stpCloseLimitUp, 177, 21, 13, 11);
    place(m_ui.stpCloseLimitDown, 177, 32, 13, 11);
    place(m_ui.cbCloseStoplossTrail, 4, 44, 18, 18);
    place(m_lblCloseStopLossTrail, 24, 44, w6 - 28, 18, kCaption);
    place(m_ui.radioStoplossTrail, 24, 62, w6 - 28, 40, kCaption);
    // Lies over the second row of the radio matrix, which starts at 62 and is 40 high, so the two
    // have to be moved together.
    place(m_ui.lblBidAskStopLossExecCond, 48, 83, w6 - 52, 19, 10);
    // The stop-loss field and the trail field with their steppers share one place, since a closing
    // order uses one or the other. Both must not be visible at the same time.
    place(m_ui.txtCloseStoplossMargin, 24, 102, 70, 22, kField);
    place(m_ui.stpCloseStoplossUp, 95, 102, 13, 11);
    place(m_ui.stpCloseStoplossDown, 95, 113, 13, 11);
    place(m_ui.txtCloseTrailMargin, 24, 102, 70, 22, kField);
    place(m_ui.stpCloseTrailUp, 95, 102, 13, 11);
    place(m_ui.stpCloseTrailDown, 95, 113, 13, 11);
    place(m_cbUsePipDiff, 112, 103, w6 - 116, 20, 10);
}

void QuickOrderHorizontalWinCtrl::refreshTitleBar()
{
    QuickOrderWindow::refreshTitleBar();
    // The test covers a refresh that comes before buildLayout has made the button.
    if (m_paintButton)
        setButtonImage(m_paintButton, getSubStringFrom(QStringLiteral("paint"), QStringLiteral("_"), isBecomeKey()),
                       QStringLiteral("paint_click"));
}

// Lines the title-bar buttons up from right to left with gaps of 4 pixels: the floating button, or
// the switcher when that one is hidden, then the paint button, then the gear. It reads positions
// already set, so it has to follow the layout.
void QuickOrderHorizontalWinCtrl::updateGearPaintButtonFrame()
{
    if (!m_paintButton || !m_ui.lblInfo)
        return;
    QPushButton *anchor = !windowFloatingButton()->isHidden() ? windowFloatingButton() : swicherButton();
    m_paintButton->move(anchor->x() - m_paintButton->width() - 4, anchor->y());
    gearButton()->move(m_paintButton->x() - gearButton()->width() - 4, anchor->y());
    m_paintButton->raise();
    gearButton()->raise();
    // The info text gets the room up to the gear button but at least its design width of 334 at
    // the current scale. With the gear at 700 and the label at 6 that is 690. In a narrow window
    // the label can reach under the buttons, which is why they were raised.
    const int width = std::max(gearButton()->x() - m_ui.lblInfo->x() - 4, int(334 * m_windowScale));
    m_ui.lblInfo->resize(width, m_ui.lblInfo->height());
}

// Writes the window's current inputs as one line into the title bar. It reads the controls
// directly, so it has to be called again after a change to one of them or to the settle-all
// confirmation.
void QuickOrderHorizontalWinCtrl::updateInfoLabel()
{
    if (!m_loaded)
        return;
    const StepperValue &v = m_core->stepperValue();
    // The English locale gives comma grouping whatever the user's locale, so 10000 reads 10,000.
    const QLocale grouped(QLocale::English);
    const auto number = [&](qint64 n) { return grouped.toString(n); };
    QStringList parts;
    parts << (m_needConfrimAllClose ? QString() : text("QRD_Info_No_AllCloseConfirm"));
    parts << (m_ui.radioCrossOrder->selectedTag() == 1 ? text("QRD_Info_Cross") : text("QRD_Info_No_Cross"));
    parts << m_ui.btnCurrencyPair->text();
    parts << platform::format(QStringLiteral("%@:%@"), text("ORD_STG_lot_dialog_label"), number(v.lotValue()));
    parts << platform::format(QStringLiteral("%@:%@"), text("ORD_STG_Header_AllowedSlip"), number(v.allowSlip()));
    // An allowable spread that was left empty shows nothing after the colon, so it can't be
    // mistaken for a spread of 0.
    if (m_core->choices().showAllowableSpread)
        parts << platform::format(QStringLiteral("%@:%@"), text("ORD_STG_currency_allowableSpread_header"),
                                  textOrEmpty(v.allowableSpreadStr()).isEmpty() ? QString()
                                                                                : number(v.allowableSpread()));
    // The closing orders have one text when neither is ticked. Otherwise the limit comes first and
    // then the stop loss or trail, with a wording of its own for the one that is off.
    QString close;
    if (!m_ui.cbCloseLimit->isChecked() && !m_ui.cbCloseStoplossTrail->isChecked()) {
        close = text("ORD_Info_No_Pip");
    } else {
        const QString limit = m_ui.cbCloseLimit->isChecked()
            ? platform::format(QStringLiteral("%@:%@pips"), text("ORD_Close_Limit"), number(v.closeLimitMarginValue()))
            : text("ORD_Info_No_Limit");
        if (m_ui.cbCloseStoplossTrail->isChecked()) {
            // Tags 1 and 17 are both stop losses with a margin in pips and differ in their name. A
            // trail margin is a price distance, so it is written with the pair's decimals and
            // without "pips".
            const int tag = m_ui.radioStoplossTrail->selectedTag();
            if (tag == 1 || tag == 17)
                close =
                    platform::format(QStringLiteral("%@ %@:%@pips"), limit,
                                     tag == 1 ? text("ORD_STG_Con_Stoploss") : text("ORD_EXECUTION_BIDASK_STOPLOSS"),
                                     number(v.closeStoplossMarginValue()));
            else
                close = platform::format(QStringLiteral("%@ %@:%@"), limit, text("ORD_STG_Con_Trail"),
                                         m_core->priceText(v.closeTrailMarginValue()));
        } else {
            close = platform::format(QStringLiteral("%@ %@"), limit, text("ORD_Info_No_StopLoss_Trail"));
        }
    }
    parts << close;
    m_ui.lblInfo->setText(parts.join(u' '));
}

// Sets the tab order for the controls in use now and puts the focus on the pair button. The chain
// depends on the shown areas, the allowable spread and the selected radio, so a change to one of
// these calls for setting it again.
void QuickOrderHorizontalWinCtrl::setFocusOrderWinCtr()
{
    QList<QWidget *> chain{m_ui.btnCurrencyPair, m_ui.txtLotNumber, m_ui.radioCrossOrder, m_ui.txtAllowedSlip};
    if (m_core->choices().showAllowableSpread)
        chain.append(m_ui.txtAllowableSpread);
    if (m_areaShown[DotenArea])
        chain << m_ui.btnSellDoten << m_ui.btnBuyDoten;
    // Of the two margin fields that share one place, the chain takes the one belonging to the
    // selected tag.
    chain << m_ui.btnAllCloseByCurrency << m_ui.btnSellAllCloseOrder << m_ui.btnBuyAllCloseOrder << m_ui.cbCloseLimit
          << m_ui.txtCloseLimitMargin << m_ui.cbCloseStoplossTrail
          << (m_policy.isStopLossTag(m_ui.radioStoplossTrail->selectedTag()) ? m_ui.txtCloseStoplossMargin
                                                                             : m_ui.txtCloseTrailMargin)
          << m_ui.radioStoplossTrail;
    // setTabOrder links one pair at a time, so the pairs have to go in from first to last: A to B,
    // then B to C.
    for (int i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i), chain.at(i + 1));
    m_ui.btnCurrencyPair->setFocus();
}

// Also renews the texts, image and font of the paint button and its menu, so it serves after a
// change of language, scale or bold style as well as for the tips themselves.
void QuickOrderHorizontalWinCtrl::changeToolTip()
{
    if (!m_loaded)
        return;
    QuickOrderWindow::changeToolTip();
    const bool show = TooltipSetting::isShowTooltip();
    // An empty text takes a tip away, so the same calls serve for switching the tips on and off.
    const auto tip = [show](QWidget *w, const char *key) { w->setToolTip(show ? keyText(key) : QString()); };
    tip(m_cbUsePipDiff, "CloseDlg");
    tip(m_lblCloseLimit, "ORDER_CloseLimitTip");
    tip(m_lblCloseStopLossTrail, "ORDER_CloseStoplossTip");
    tip(m_btnOrder, "ORDER_crossOrderTip");
    tip(m_paintButton, "Paint_Tooltip");
    setButtonImage(m_paintButton, getSubStringFrom(QStringLiteral("paint"), QStringLiteral("_"), isBecomeKey()),
                   QStringLiteral("paint_click"));
    m_paintMenuItem1->setText(text("QORDER_Menu_WD_Title"));
    QFont f = m_paintMenu->font();
    f.setPointSizeF(12 * m_windowScale);
    f.setBold(isBoldTextStyle());
    m_paintMenu->setFont(f);
}

// ---------------------------------------------------------------- the area menu

void QuickOrderHorizontalWinCtrl::processClickMenuButton()
{
    // This runs from a zero timer after the menu click, and the window may have closed in between.
    if (m_closed)
        return;
    auto quick = std::make_shared<QuickOrderSetting>(*m_localOrderSettings->quickOrderSetting());
    // The dialog asks its question about the reverse area only when this flag goes from off to on.
    // Setting it from what is really shown also drops what an earlier, cancelled dialog left in
    // the settings.
    quick->cbShowDotenButton = m_areaShown[DotenArea];
    m_localOrderSettings->setQuickOrderSetting(quick);
    QuickOrderHorizontalMenuSetting menu(m_localOrderSettings, this);
    std::optional<QVariantList> current;
    // The list of the record is passed on only as long as the window holds no list of its own,
    // from the dialog or from loading.
    if (!m_menuSettingArr && m_orderParameSetting)
        current = m_orderParameSetting->horizontalMenu;
    menu.fill(m_menuSettingArr, current, m_ui.cbCloseLimit->isChecked(), m_ui.cbCloseStoplossTrail->isChecked());
    const QPointer<QuickOrderHorizontalWinCtrl> self(this);
    showModalWindowAboveParent(&menu, this);
    if (!self || menu.buttonResult() != QuickOrderHorizontalMenuSetting::Ok)
        return;
    applyAreaMenuResult(menu.getResultValue());
}

// The order matters: the list is kept for the record, the areas give the window its new width, the
// width is then held on the screen, and only after that can the title buttons and the info text
// follow the final size.
void QuickOrderHorizontalWinCtrl::applyAreaMenuResult(const QList<bool> &entries)
{
    m_menuSettingArr = entries;
    updateAreaWithSetting(entries, m_windowScale);
    keepWindowOnScreen();
    updateGearPaintButtonFrame();
    updateInfoLabel();
    bringToFront();
}

void QuickOrderHorizontalWinCtrl::keepWindowOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = screen->geometry();
    const double available = frame.x() + frame.width() - x();
    // The window may reach from its left edge to the right edge of the screen, but is never
    // pressed below the full design width, even if it then runs over the edge.
    const double limit = std::max(QuickOrderPolicy::kHorizontalFullWidth, available);
    if (width() <= limit)
        return;
    // Width and height shrink in the same ratio: a window of 1800 by 300 with a limit of 1500 gets
    // the height 250, which is then turned into a scale.
    const double height = this->height() * limit / width();
    resizeToScale(height / scaleBaseHeight());
}

// ---------------------------------------------------------------- the record

void QuickOrderHorizontalWinCtrl::getOrderParamSetting()
{
    // The base class fills the record first; the fields of this layout are then added to it.
    QuickOrderWindow::getOrderParamSetting();
    OrderParamSetting &r = *m_orderParameSetting;
    r.closeDlgStatus = m_cbUsePipDiff->isChecked() ? 1 : 0;
    r.checkShowConfirm = m_needConfrimAllClose;
    r.checkShowDotenButton = m_areaShown[DotenArea];
    // Without a list of its own the window leaves the record's menu entry alone. The flags are
    // written as the numbers 1 and 0, the form loadOrderParamFromSetting compares with.
    if (m_menuSettingArr) {
        QVariantList menu;
        for (bool on : *m_menuSettingArr)
            menu.append(qint64(on ? 1 : 0));
        r.horizontalMenu = menu;
    }
}

void QuickOrderHorizontalWinCtrl::loadOrderParamFromSetting()
{
    QuickOrderWindow::loadOrderParamFromSetting();
    const OrderParamSetting &r = *m_orderParameSetting;
    setNeedConfrimAllClose(r.checkShowConfirm);
    // The list is kept in the length it was saved with; fill() brings an older, shorter one to
    // nine entries when the dialog opens. Showing the areas is left to prepareToShow.
    if (r.horizontalMenu) {
        QList<bool> menu;
        for (const QVariant &v : *r.horizontalMenu)
            menu.append(v.toInt() == 1);
        m_menuSettingArr = menu;
    }
}

// ---------------------------------------------------------------- the area menu dialog

namespace {

// One answer shared by the dialogs of the whole process. While it is empty, ask() opens real
// boxes.
QuickOrderHorizontalMenuSetting::Answer &menuAnswer()
{
    static QuickOrderHorizontalMenuSetting::Answer answer;
    return answer;
}

} // namespace

// A set answer stays in force for later dialogs until an empty one is passed.
void QuickOrderHorizontalMenuSetting::setAnswerForTesting(Answer answer)
{
    menuAnswer() = std::move(answer);
}

// Without settings from the caller the dialog works on a copy of the global ones, so that
// itemCheck, which replaces the quick-order setting, leaves the global object as it was.
QuickOrderHorizontalMenuSetting::QuickOrderHorizontalMenuSetting(
    const std::shared_ptr<OrderSettings> &localOrderSettings, QWidget *parent)
    : QDialog(parent),
      m_localOrderSettings(localOrderSettings ? localOrderSettings
                                              : std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings()))
{
    setObjectName(QStringLiteral("QuickOrderHorizontalMenuSetting"));
    setWindowTitle(keyText("QORDER_Menu_WD_Title"));
    setBackgroundColour(this, ColorDataBases::colorTheme());
    const OptionalColor label = ColorDataBases::colorString();
    auto *display = new QLabel(keyText("QORDER_Menu_LBL_Display_Setting"), this);
    display->setObjectName(QStringLiteral("lblSettingDisplay"));
    auto *confirm = new QLabel(keyText("QORDER_Menu_LBL_Display_Confirm"), this);
    confirm->setObjectName(QStringLiteral("lblSettingDisplayConfirm"));
    setTextColour(display, label);
    setTextColour(confirm, label);
    // Entry order: areas 1 to 4, the reverse area, areas 5 and 6, then the
    // reverse and the settle-all confirmations.
    const char *keys[] = {"QORDER_Menu_CB_Item_1", "QORDER_Menu_CB_Item_2",        "QORDER_Menu_CB_Item_3",
                          "QORDER_Menu_CB_Item_4", "QORDER_Menu_CB_Item_7",        "QORDER_Menu_CB_Item_5",
                          "QORDER_Menu_CB_Item_6", "QORDER_Menu_CB_Confirm_Doten", "QORDER_Menu_CB_AllClose"};
    const char *names[] = {"cbItem1", "cbItem2", "cbItem3",        "cbItem4",          "cbItem7",
                           "cbItem5", "cbItem6", "cbDotenConfirm", "cbAllCloseConfirm"};
    int y = 10;
    display->setGeometry(12, y, 300, 20);
    y += 24;
    for (int i = 0; i < 9; ++i) {
        // The second heading stands before entry 7. The rows start at 34, seven of them reach 202,
        // the heading goes to 206 and the two confirmations to 230 and 254.
        if (i == 7) {
            confirm->setGeometry(12, y + 4, 300, 20);
            y += 28;
        }
        auto *box = new QCheckBox(keyText(keys[i]), this);
        box->setObjectName(QLatin1String(names[i]));
        setTextColour(box, label);
        box->setGeometry(24, y, 300, 22);
        y += 24;
        // clicked comes from the user's clicks and not from setChecked(), so fill() and the
        // corrections in itemCheck() raise no questions.
        connect(box, &QCheckBox::clicked, this, [this, i] { itemCheck(i); });
        // The position in m_items is the entry number, and for the first seven also the area's
        // index in the window. itemCheck, fill and getResultValue all build on this.
        m_items.append(box);
    }
    auto *ok = new QPushButton(keyText("ORD_STG_button_ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto *cancel = new QPushButton(keyText("ORD_STG_button_cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    ok->setGeometry(120, y + 10, 90, 26);
    cancel->setGeometry(220, y + 10, 90, 26);
    setFixedSize(330, y + 46);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_buttonResult = Ok;
        close();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_buttonResult = Cancel;
        close();
    });
}

// Ticks the boxes from the first source present: the window's own list, then the list of its
// record, then the settings. The two flags about closing orders are kept for the warning in
// itemCheck.
void QuickOrderHorizontalMenuSetting::fill(const std::optional<QList<bool>> &oldList,
                                           const std::optional<QVariantList> &currentList, bool closeLimitTicked,
                                           bool closeStoplossTrailTicked)
{
    m_closeLimitTicked = closeLimitTicked;
    m_closeStoplossTrailTicked = closeStoplossTrailTicked;
    if (oldList) {
        QList<bool> entries = *oldList;
        if (entries.size() != 9) {
            // The older seven: areas 1 to 6 and the settle-all confirmation.
            const auto at = [&](int i) { return i < oldList->size() && oldList->at(i); };
            // The reverse area didn't exist in the older list, so it starts off with its
            // confirmation on. For example 1,1,1,0,1,1,0 becomes 1,1,1,0,0,1,1,1,0.
            entries = {at(0), at(1), at(2), at(3), false, at(4), at(5), true, at(6)};
        }
        for (int i = 0; i < 9; ++i)
            m_items[i]->setChecked(entries.at(i));
        return;
    }
    if (currentList) {
        // The loop stops at the end of a shorter list, and the boxes beyond it keep their state.
        for (int i = 0; i < 9 && i < currentList->size(); ++i)
            m_items[i]->setChecked(currentList->at(i).toBool());
        return;
    }
    const auto q = m_localOrderSettings->quickOrderSetting();
    const bool values[9] = {q->cbHorizontalItem1, q->cbHorizontalItem2,        q->cbHorizontalItem3,
                            q->cbHorizontalItem4, q->cbShowDotenButton,        q->cbHorizontalItem5,
                            q->cbHorizontalItem6, q->cbShowDotenConfirmScreen, q->cbCommonItem};
    for (int i = 0; i < 9; ++i)
        m_items[i]->setChecked(values[i]);
}

// Shows a yes/no question or a plain notice and returns true for yes. A notice has nothing to
// decide and returns true as well. A set test answer replaces both kinds of box.
bool QuickOrderHorizontalMenuSetting::ask(const QString &title, const QString &message, bool question)
{
    if (menuAnswer())
        return menuAnswer()(title, message);
    if (question) {
        ConfirmDlgCtrl box(title, message, keyText("QOrder_confirm_yes"), keyText("QOrder_confirm_no"));
        box.setFirstFocusControl(ConfirmDlgCtrl::FocusOk);
        box.showConfirmWindow(this);
        return box.buttonResult() == ConfirmDlgCtrl::AnsweredOk;
    }
    AlertDlgCtrl box(title, message);
    box.showAlertWindow(this);
    return true;
}

// Runs after the box has already changed, so isChecked() is the new state. It keeps at least one
// area ticked, warns about closing orders that would go out of sight, and asks before the reverse
// area is switched on.
void QuickOrderHorizontalMenuSetting::itemCheck(int entry)
{
    // value() gives null for an entry out of range, where operator[] would not be allowed.
    QCheckBox *clicked = m_items.value(entry);
    if (!clicked)
        return;
    bool anyArea = false;
    for (int i = 0; i < QuickOrderHorizontalWinCtrl::AreaCount; ++i)
        anyArea = anyArea || m_items[i]->isChecked();
    // The click took away the last area: after the notice its tick is put back, which matches the
    // rule in updateAreaWithSetting.
    if (!anyArea) {
        ask(keyText("QORDER_Menu_WD_Title"), keyText("QORDER_Menu_Non_Display"), false);
        clicked->setChecked(true);
        return;
    }
    // This is a warning and no refusal: the box stays unticked, but the user learns that a ticked
    // limit, stop loss or trail goes on working with its area hidden.
    if (entry == QuickOrderHorizontalWinCtrl::Area6 && !clicked->isChecked()
        && (m_closeLimitTicked || m_closeStoplossTrailTicked)) {
        ask(keyText("QORDER_Pip_Exist_Warning_Title"), keyText("QORDER_Pip_Exist_Warning_Content"), false);
        return;
    }
    if (entry == QuickOrderHorizontalWinCtrl::DotenArea) {
        auto quick = std::make_shared<QuickOrderSetting>(*m_localOrderSettings->quickOrderSetting());
        if (clicked->isChecked() && !quick->cbShowDotenButton) {
            const QPointer<QCheckBox> box(clicked);
            const bool yes = ask(keyText("QOrder_Display_QuickOrder_Doten_Title"),
                                 keyText("QOrder_Display_QuickOrder_Doten_Content"), true);
            quick->cbShowDotenButton = yes;
            // On a no the tick is taken back in a later event, once the handling of this click is
            // over. The guarded pointer covers a box that is gone by then.
            if (!yes)
                QTimer::singleShot(0, this, [box] {
                    if (box)
                        box->setChecked(false);
                });
        } else {
            // Unticking records the area as off, so ticking it again in the same dialog asks
            // again.
            quick->cbShowDotenButton = false;
        }
        m_localOrderSettings->setQuickOrderSetting(quick);
    }
}

// Always gives the nine entries in the order of the boxes; updateAreaWithSetting knows by that
// length that the two confirmations are included.
QList<bool> QuickOrderHorizontalMenuSetting::getResultValue() const
{
    QList<bool> out;
    for (QCheckBox *box : m_items)
        out.append(box->isChecked());
    return out;
}
