#pragma once
// The rate panes of a quick-order window: the BID (sell) and ASK (buy) panes
// with the rate split in three parts, their flash on a move (the rise and
// fall colours of the design setting, the general colour once the flash is
// over), the animation after an order and the spread between them. One of
// the window's collaborators (QuickOrderWindow::ratePanes()), made with it
// and living as long as it; it reaches the window's panes and machine
// through the window's public face. GUI thread.
#include <QStringList>
#include <array>
#include "push/records/PushRecords.h"

class QColor;
class QLabel;
class QuickOrderWindow;
class TrackingView;

class QuickOrderRatePanes final
{
public:
    explicit QuickOrderRatePanes(QuickOrderWindow &window)
        : m_window(window)
    {
    }
    QuickOrderRatePanes(const QuickOrderRatePanes &) = delete;
    QuickOrderRatePanes &operator=(const QuickOrderRatePanes &) = delete;

    // The rate in the panes; a side that moved flashes (when isRefreshUpdate),
    // and a rate that is not a push (isNotify false) sets the pair's digits.
    void presentModifiedValues(const push::RateRow &rate, bool isNotify, bool isRefreshUpdate);
    void refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString, bool needFlash);
    // The three parts a pane shows.
    QStringList paneTexts(bool bid) const;
    // Lays each pane's three parts side by side, centred in the pane, each
    // as wide as its text in its font now and a few points from the next:
    // the rate reads as one and no part's box runs into another's. Called
    // whenever the parts' texts or fonts change (a rate, the window's scale,
    // bold text); their heights stay the layout's.
    void arrangePriceParts();

    // ---- Colours ----
    void setBidFrameTextColor(const QColor &color);
    void setAskFrameTextColor(const QColor &color);
    void setDefaultBidFrameTextColor();
    void setDefaultAskFrameTextColor();
    // A pane's flash is over: its texts take the general colour.
    void flashViewFinishedAnimating(TrackingView *view);
    void applyDesignSettingForSpread();
    void applyDesignSettingForFlash();

    // ---- After an order ----
    void animateAfterOrder(bool bidPane);
    void cancelPaneFlashes();

private:
    // One side's three parts (a rate refreshes its own side alone).
    static void arrangeParts(const std::array<QLabel *, 3> &parts);

    QuickOrderWindow &m_window;
};
