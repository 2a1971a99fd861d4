/*
 * Builds the position figures of the window's pair and puts them on its labels and buttons. The
 * rows, pushed or read from the market, are searched for the pair's row; a copy with pip figures
 * goes to the order core and then to the widgets, where texts, colours by sign and enabled buttons
 * are set in one pass. The first-change flag is read while the row is looked up and cleared once
 * the widgets are filled, so these steps must keep their order. Which positions count comes from
 * the gear menu's check mark, read afresh at each build.
 */
#include "quickorder/QuickOrderPositionSummary.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "platform/MainThread.h"
#include "quickorder/QuickOrderFigures.h"
#include "quickorder/QuickOrderSettleButtons.h"
#include "quickorder/QuickOrderWindow.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/MyBevelView.h"

namespace {

QColor headerColor()
{
    return ColorDataBases::colorViewItem().value_or(QColor(0, 64, 116));
}

} // namespace

void QuickOrderPositionSummary::updatePosition(const std::optional<push::SummaryRowList> &rows)
{
    buildPostionData(rows, m_window.core().currentRate());
}

bool QuickOrderPositionSummary::aggregatesAllPositions() const
{
    QAction *all = m_window.controls().menuAggregationTargetAllPosition;
    // Without a menu action all positions count, so figures can be built while the action is null.
    return !all || all->isChecked();
}

void QuickOrderPositionSummary::buildPostionData(const std::optional<push::SummaryRowList> &rows,
                                                 const push::RateRow &rate)
{
    QuickOrderCore &core = m_window.core();
    const auto record = core.market().pairOfText(m_window.currencyPair());
    const QString code = record ? textOrEmpty(record->symbolCode) : QString();
    // Read here, before updatePositionToUI clears the flag: a first build from market rows gets
    // false, the next one true.
    const bool needFlash = !rows && !m_isFirstChange;
    const push::SummaryRowList list = rows ? *rows : core.market().summaryRows();
    // Stays empty when the pair has no row. That empties the core's position sum as well, so it
    // does not keep the figures of the pair shown before.
    std::optional<OtcPositionSummaryDtos> copy;
    for (const OtcPositionSummaryDtos &row : list) {
        if (textOrEmpty(row.symbolCode) == code) {
            const int digits = record ? leadingInt(record->decimalEffectiveDigit) : core.localDecimal();
            copy = quickorder::withPipFigures(row, rate, digits, aggregatesAllPositions());
            break;
        }
    }
    core.setCurrentPositionSum(copy);
    updatePositionToUI(copy, needFlash);
}

void QuickOrderPositionSummary::updatePositionToUI(const std::optional<OtcPositionSummaryDtos> &row, bool needFlash)
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    QuickOrderCore &core = m_window.core();
    const auto record = core.market().pairOfText(m_window.currencyPair());
    const int digits = record ? leadingInt(record->decimalEffectiveDigit) : core.localDecimal();
    // The old lots must be read before the labels are written below, or the flash test would
    // compare the new text with itself.
    const QString oldSell = ui.lblSellRemainLot->text();
    const QString oldBuy = ui.lblBuyRemainLot->text();
    const auto quick = OrderSettings::getOrderSettings()->quickOrderSetting();
    const quickorder::PositionDisplay d =
        quickorder::positionDisplay(row, digits, aggregatesAllPositions(), quick ? quick->allCloseOrderMethod : 0);
    ui.lblSellRemainLot->setText(d.sellRemainLot);
    ui.lblBuyRemainLot->setText(d.buyRemainLot);
    ui.lblSellAverageRate->setText(d.sellAverageRate);
    ui.lblBuyAverageRate->setText(d.buyAverageRate);
    ui.lblSellPipProfitLoss->setText(d.sellPipProfitLoss);
    ui.lblBuyPipProfitLoss->setText(d.buyPipProfitLoss);
    ui.lblSellEvaluateProfitLoss->setText(d.sellEvaluateProfitLoss);
    ui.lblBuyEvaluateProfitLoss->setText(d.buyEvaluateProfitLoss);
    ui.lblTotalValue->setText(d.total);
    applyDesignSettingForPosition(row);
    ui.btnSellAllCloseOrder->setEnabled(d.sellButtonsEnabled);
    ui.btnSellDoten->setEnabled(d.sellButtonsEnabled);
    ui.btnBuyAllCloseOrder->setEnabled(d.buyButtonsEnabled);
    ui.btnBuyDoten->setEnabled(d.buyButtonsEnabled);
    ui.btnAllCloseByCurrency->setEnabled(d.allCloseByCurrencyEnabled);
    // A first summary uses up the flag even when its rows were pushed, so the market build after
    // it may flash.
    if (m_isFirstChange) {
        m_isFirstChange = false;
        return;
    }
    if (!needFlash)
        return;
    if (quickorder::remainLotFlashes(oldSell, d.sellRemainLot))
        flashRemainLot(ui.bgSellRemainLot);
    if (quickorder::remainLotFlashes(oldBuy, d.buyRemainLot))
        flashRemainLot(ui.bgBuyRemainLot);
}

// Greys the cell and fills it with the theme's row colour 500 ms later. The bevel shades are the
// same in both calls, figured from the header colour captured at the start, while the row colour
// is looked up only when the delay is over.
void QuickOrderPositionSummary::flashRemainLot(MyBevelView *cell)
{
    if (!cell)
        return;
    const QColor header = headerColor();
    const QColor grey(141, 141, 141);
    cell->changeFillColor(grey, quickorder::bevelShade(header, 0.2), quickorder::bevelShade(header, -0.2),
                          std::nullopt);
    // The guard turns null when the cell is destroyed, so the delayed call does not touch a
    // deleted widget.
    QPointer<MyBevelView> guard(cell);
    platform::runOnMainAfter(500, cell, [guard, header] {
        if (guard)
            guard->changeFillColor(ColorDataBases::colorRowOddEvenList(true).value_or(QColor()),
                                   quickorder::bevelShade(header, 0.2), quickorder::bevelShade(header, -0.2),
                                   std::nullopt);
    });
}

void QuickOrderPositionSummary::actMenuAggregationTargetAllPosition()
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    // The two check marks are set as a pair, though aggregatesAllPositions reads only this one. No
    // figures are rebuilt here: the labels keep the numbers of the old target until the next
    // build.
    ui.menuAggregationTargetAllPosition->setChecked(true);
    ui.menuAggregationTargetPositionWithoutLock->setChecked(false);
    ui.lblBlank->setText(QString());
}

void QuickOrderPositionSummary::actMenuAggregationTargetPositionWithoutLock()
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    ui.menuAggregationTargetAllPosition->setChecked(false);
    ui.menuAggregationTargetPositionWithoutLock->setChecked(true);
    ui.lblBlank->setText(localizedString(QStringLiteral("QOrder_Target_Position_Without_Lock")));
}

void QuickOrderPositionSummary::applyDesignSettingForPosition(const std::optional<OtcPositionSummaryDtos> &row)
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    const auto set = DesignSettingData::getDesignSettingData();
    for (QLabel *l : {ui.lblSellRemainLot, ui.lblSellAverageRate, ui.lblBuyRemainLot, ui.lblBuyAverageRate})
        setTextColour(l, set->list_commonTextColor());
    // Only the signs of this display are used; its texts, made with 0 digits, are dropped. The
    // aggregation target has to be the one the texts were made with, or a total could take the
    // colour of a different sum.
    const quickorder::PositionDisplay d = quickorder::positionDisplay(row, 0, aggregatesAllPositions(), 0);
    const auto bySign = [&](QLabel *l, int sign) {
        setTextColour(l,
                      sign > 0       ? set->list_plusValueTextColor()
                          : sign < 0 ? set->list_minusValueTextColor()
                                     : set->list_zeroValueTextColor());
    };
    bySign(ui.lblSellPipProfitLoss, d.sellPipSign);
    bySign(ui.lblSellEvaluateProfitLoss, d.sellEvaluateSign);
    bySign(ui.lblBuyPipProfitLoss, d.buyPipSign);
    bySign(ui.lblBuyEvaluateProfitLoss, d.buyEvaluateSign);
    bySign(ui.lblTotalValue, d.totalSign);
}
