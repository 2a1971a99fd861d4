/*
 * Shows a rate in the two panes, BID on the left and ASK on the right, and keeps their colours in
 * step with the flashes. A new rate is compared side by side with the values the core holds as
 * shown; a side that differs gets its three label texts, a fresh layout and, if wanted, a coloured
 * flash. When a flash ends, flashViewFinishedAnimating gives the texts the general colour back.
 * The core's shown rates are the state that links one call to the next, so they are stored only
 * after both sides are compared.
 */
#include "quickorder/QuickOrderRatePanes.h"

#include <QLabel>
#include <algorithm>
#include <array>
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "quickorder/QuickOrderFigures.h"
#include "quickorder/QuickOrderWindow.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/TrackingView.h"

void QuickOrderRatePanes::presentModifiedValues(const push::RateRow &rate, bool isNotify, bool isRefreshUpdate)
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    QuickOrderCore &core = m_window.core();
    // No rate counts as 0 on both sides, so losing a rate is compared like a move to 0 and its
    // empty text goes to the labels.
    const double bid = rate ? leadingDouble(rate->bidRate) : 0;
    const double ask = rate ? leadingDouble(rate->askRate) : 0;
    const auto side = [&](bool isBid, double old, double now, const OptionalText &t) {
        const quickorder::SideMove move = quickorder::compareSide(old, now);
        if (move == quickorder::SideMove::Same) {
            ui.leftFlashView->stopFlash();
            ui.rightFlashView->stopFlash();
            return;
        }
        refreshStreaming(isBid, move == quickorder::SideMove::Rise, textOrEmpty(t), isRefreshUpdate);
    };
    side(false, core.mASKValue(), ask, rate ? rate->askRate : std::nullopt);
    side(true, core.mBIDValue(), bid, rate ? rate->bidRate : std::nullopt);
    // Stored after both comparisons, as the next call measures its moves against these values.
    // Storing them earlier would make both sides look unchanged.
    core.setShownRates(bid, ask);
    if (!isNotify)
        m_window.inputs().setDataComponent(quickorder::getDecimalNumber(rate ? rate->bidRate : std::nullopt));
    // The spread needs the pair record for its digits; without a rate or a record the label is
    // emptied instead of keeping an old spread.
    const auto record = rate ? core.market().pairOfText(textOrEmpty(rate->currpairText)) : nullptr;
    ui.spreadValue->setText(rate && record ? quickorder::spreadLabelText(rate->bidRate, rate->askRate,
                                                                         leadingInt(record->decimalEffectiveDigit))
                                           : QString());
}

// Writes one side's rate into its pane. The texts are written in any case; needFlash decides only
// about the colour and the flash.
void QuickOrderRatePanes::refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash)
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    const quickorder::RateParts parts =
        quickorder::splitNumbetText(newNumberString.isEmpty() ? OptionalText() : OptionalText(newNumberString));
    QLabel *left = isBid ? ui.labelBIDLeftNumberText : ui.labelASKLeftNumberText;
    QLabel *middle = isBid ? ui.labelBIDMidleNumberText : ui.labelASKMidleNumberText;
    QLabel *right = isBid ? ui.labelBIDRightNumberText : ui.labelASKRightNumberText;
    left->setText(parts.left);
    middle->setText(parts.middle);
    right->setText(parts.right);
    // The part widths come from the texts, so the layout has to follow the three setText calls.
    arrangeParts({left, middle, right});
    TrackingView *pane = isBid ? ui.leftFlashView : ui.rightFlashView;
    // A pane without a flash must not take the rise or fall colour either: it is the end of a
    // flash that brings the general colour back, and the texts would stay coloured.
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

QStringList QuickOrderRatePanes::paneTexts(bool bid) const
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    if (bid)
        return {ui.labelBIDLeftNumberText->text(), ui.labelBIDMidleNumberText->text(),
                ui.labelBIDRightNumberText->text()};
    return {ui.labelASKLeftNumberText->text(), ui.labelASKMidleNumberText->text(), ui.labelASKRightNumberText->text()};
}

void QuickOrderRatePanes::arrangePriceParts()
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    arrangeParts({ui.labelBIDLeftNumberText, ui.labelBIDMidleNumberText, ui.labelBIDRightNumberText});
    arrangeParts({ui.labelASKLeftNumberText, ui.labelASKMidleNumberText, ui.labelASKRightNumberText});
}

// The labels need a common parent, since x counts in its coordinates. With a font height of 40 the
// gap is 40 / 8 = 5; with a height of 16 it would be 2 and is raised to 3.
void QuickOrderRatePanes::arrangeParts(const std::array<QLabel *, 3> &parts)
{
    // A gap that grows with the small digits, never under three points.
    const int gap = std::max(3, parts[0]->fontMetrics().height() / 8);
    std::array<int, 3> widths{};
    int total = 2 * gap;
    for (int i = 0; i < 3; ++i) {
        widths[i] = parts[i]->fontMetrics().horizontalAdvance(parts[i]->text());
        total += widths[i];
    }
    // Example: widths 30, 50 and 10 with a gap of 5 make a total of 100. In a pane 200 wide the
    // parts start at 50, 85 and 140 and end at 150, leaving 50 on either side. Texts wider than
    // the pane give a negative x and stick out on both sides alike.
    int x = (parts[0]->parentWidget()->width() - total) / 2;
    for (int i = 0; i < 3; ++i) {
        QLabel *part = parts[i];
        part->setGeometry(x, part->y(), widths[i], part->height());
        x += widths[i] + gap;
    }
}

void QuickOrderRatePanes::setBidFrameTextColor(const QColor &color)
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    for (QLabel *l :
         {ui.labelBIDFrameTitle, ui.labelBIDLeftNumberText, ui.labelBIDMidleNumberText, ui.labelBIDRightNumberText})
        setTextColour(l, color);
}

void QuickOrderRatePanes::setAskFrameTextColor(const QColor &color)
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    for (QLabel *l :
         {ui.labelASKFrameTitle, ui.labelASKLeftNumberText, ui.labelASKMidleNumberText, ui.labelASKRightNumberText})
        setTextColour(l, color);
}

// A design setting without a general colour passes on an invalid QColor; the same holds for the
// ASK side.
void QuickOrderRatePanes::setDefaultBidFrameTextColor()
{
    setBidFrameTextColor(DesignSettingData::getDesignSettingData()->streamming_generalTextColor().value_or(QColor()));
}

void QuickOrderRatePanes::setDefaultAskFrameTextColor()
{
    setAskFrameTextColor(DesignSettingData::getDesignSettingData()->streamming_generalTextColor().value_or(QColor()));
}

// Tells the side by comparing pointers; a view that is neither pane changes nothing.
void QuickOrderRatePanes::flashViewFinishedAnimating(TrackingView *view)
{
    if (view == m_window.controls().leftFlashView)
        setDefaultBidFrameTextColor();
    else if (view == m_window.controls().rightFlashView)
        setDefaultAskFrameTextColor();
}

void QuickOrderRatePanes::applyDesignSettingForSpread()
{
    setTextColour(m_window.controls().spreadValue, ColorDataBases::colorString());
    setTextColour(m_window.controls().lbSpread, ColorDataBases::colorString());
}

// Recolours both panes after a change of the design setting. A disabled pane takes the new flash
// colours, but its texts are left as they are.
void QuickOrderRatePanes::applyDesignSettingForFlash()
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    for (TrackingView *pane : {ui.leftFlashView, ui.rightFlashView}) {
        pane->changeColorSetting();
        if (pane->disable())
            continue;
        // A pane in the middle of a flash gets the new rise or fall colour by its last direction,
        // not the general one, so its texts still match the running flash; the general colour
        // comes when the flash ends.
        const bool wasFlashing = pane->animation().processAnimation();
        const auto set = DesignSettingData::getDesignSettingData();
        const QColor color = wasFlashing
            ? (pane->isRaise() ? set->streamming_increaseValueTextColor() : set->streamming_decreaseValueTextColor())
                  .value_or(QColor())
            : set->streamming_generalTextColor().value_or(QColor());
        if (pane == ui.leftFlashView)
            setBidFrameTextColor(color);
        else
            setAskFrameTextColor(color);
    }
}

void QuickOrderRatePanes::animateAfterOrder(bool bidPane)
{
    (bidPane ? m_window.controls().leftFlashView : m_window.controls().rightFlashView)->doAnimAfterOrder();
}

void QuickOrderRatePanes::cancelPaneFlashes()
{
    m_window.controls().leftFlashView->stopFlash();
    m_window.controls().rightFlashView->stopFlash();
}
