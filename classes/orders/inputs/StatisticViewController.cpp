/*
 * Lays out the rate header from stacked labels and turns each rate row into texts, arrows and
 * calls to the delegate. A refresh looks up the row by the text of the pair label, compares its
 * numbers with the stored bid and ask, shows the arrows, restarts the clearing timer, and then
 * writes the split texts and the spread. The stored rates are shared state: they are the baseline
 * for the arrows and also the price handed to a new alert. The labels are null until loadView has
 * run, so the presenting methods call view() first, while resetIcons and the right click do
 * nothing before that.
 */
#include "orders/inputs/StatisticViewController.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "mainwindow/api/ChartRequests.h"
#include "push/cache/CommonUtils.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ActionAvailability.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/WidgetColors.h"

namespace {

// Used both for the fixed size of the icon labels and for the images drawn into them, so an arrow
// fills its label without scaling or clipping.
constexpr int kArrowWidth = 7;
constexpr int kArrowHeight = 9;
constexpr int kResetIconsMs = 1000;
constexpr int kRatePartGap = 3;

double rateNumber(const OptionalText &text)
{
    return CustomNSFormatter::leadingDouble(textOrEmpty(text));
}

// Starts from the label's own font and changes only size and weight, so the family stays the
// inherited one. The parent owns the label.
QLabel *newLabel(QWidget *parent, int pointSize, bool bold, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

} // namespace

StatisticViewController::StatisticViewController(QWidget *parent)
    : ViewController(QStringLiteral("StatisticViewControllerSpread"), parent)
{
    m_isFirstTime = true;
    m_isOrderChange = false;
    m_timerResetIcon = new QTimer(this);
    // Fires once per start. Starting it while it runs begins the full interval again, so
    // presentations at 0 and 600 ms clear the arrows at 1600 ms, not at 1000.
    m_timerResetIcon->setSingleShot(true);
    m_timerResetIcon->setInterval(kResetIconsMs);
    connect(m_timerResetIcon, &QTimer::timeout, this, &StatisticViewController::resetIcons);
}

StatisticViewController::~StatisticViewController() = default;

bool StatisticViewController::isResetTimerActive() const
{
    return m_timerResetIcon->isActive();
}

void StatisticViewController::loadView()
{
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);

    // The pair row on its dark band.
    auto *band = new QWidget(this);
    auto *bandGrid = new QGridLayout(band);
    bandGrid->setContentsMargins(0, 0, 0, 0);
    m_labelHeaderBackground = new QLabel(band);
    m_labelHeaderBackground->setAutoFillBackground(true);
    // Spans all three columns, and the texts are laid into the same cells. Siblings created later
    // are drawn on top, so the background has to be created before them.
    bandGrid->addWidget(m_labelHeaderBackground, 0, 0, 1, 3);
    m_labelOrderMethod = newLabel(band, 10, false, Qt::AlignLeft | Qt::AlignVCenter);
    m_tfCurrencyBg = new QLabel(band);
    m_tfCurrencyBg->setAutoFillBackground(true);
    m_tfCurrencyBg->setFixedSize(110, 22);
    m_labelCurrencyPair = newLabel(band, 13, true, Qt::AlignCenter);
    m_labelCurrencyPair->setFixedSize(110, 22);
    m_lotText = newLabel(band, 10, false, Qt::AlignRight | Qt::AlignVCenter);
    auto *pairLayout = new QHBoxLayout;
    pairLayout->setContentsMargins(6, 1, 6, 1); // a line of 10 points within the band's 22
    pairLayout->addWidget(m_labelOrderMethod);
    pairLayout->addStretch(1);
    pairLayout->addWidget(m_lotText);
    bandGrid->addLayout(pairLayout, 0, 0, 1, 3);
    bandGrid->addWidget(m_tfCurrencyBg, 0, 1, Qt::AlignCenter);
    bandGrid->addWidget(m_labelCurrencyPair, 0, 1, Qt::AlignCenter);
    top->addWidget(band);

    // Bid, spread, ask.
    const auto ratePanel = [this](QLabel *&background, QLabel *&title, QLabel *&point, QLabel *&change, QLabel *&left,
                                  QLabel *&middle, QLabel *&right, const QString &caption) {
        // The label pointers come in by reference, so one call builds a side and fills in its
        // seven members. The bid and the ask thus keep an identical layout.
        auto *panel = new QWidget(this);
        auto *grid = new QGridLayout(panel);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0); // the caption row right over the figures, as the height below counts
        background = new QLabel(panel);
        background->setAutoFillBackground(true);
        grid->addWidget(background, 0, 0, 2, 3);
        title = newLabel(panel, 10, true, Qt::AlignLeft | Qt::AlignVCenter);
        title->setText(caption);
        point = new QLabel(panel);
        point->setFixedSize(kArrowWidth, kArrowHeight);
        change = new QLabel(panel);
        // The fixed size keeps the place of the arrow when its pixmap is cleared, so nothing
        // shifts as arrows come and go.
        change->setFixedSize(kArrowWidth, kArrowHeight);
        auto *titleRow = new QHBoxLayout;
        titleRow->setContentsMargins(6, 3, 6, 0);
        titleRow->setSpacing(3);
        titleRow->addWidget(point);
        titleRow->addWidget(title);
        titleRow->addStretch(1);
        titleRow->addWidget(change);
        grid->addLayout(titleRow, 0, 0, 1, 3);
        left = newLabel(panel, 13, false, Qt::AlignRight | Qt::AlignBottom);
        middle = newLabel(panel, 26, true, Qt::AlignCenter | Qt::AlignBottom);
        right = newLabel(panel, 13, false, Qt::AlignLeft | Qt::AlignBottom);
        auto *rateRow = new QHBoxLayout;
        rateRow->setContentsMargins(4, 0, 4, 2);
        // The three parts read as one figure, each in a box of its own: a
        // couple of points apart, so that no box runs into its neighbour's.
        rateRow->setSpacing(kRatePartGap);
        // Equal stretches on both sides keep the figure centred when its digits change width.
        rateRow->addStretch(1);
        rateRow->addWidget(left);
        rateRow->addWidget(middle);
        rateRow->addWidget(right);
        rateRow->addStretch(1);
        grid->addLayout(rateRow, 1, 0, 1, 3);
        // Tall enough for the caption row and a line of the big figure's
        // font, so the figure is never cut at the top (the labels are empty
        // now: their size hints know nothing of the digits to come).
        const int figureLine = QFontMetrics(middle->font()).height();
        for (QLabel *part : {left, middle, right})
            part->setMinimumHeight(figureLine);
        // The 3 and the 2 are the top margin of the caption row and the bottom margin of the
        // figure row; change them together. With a caption line of 16 and a figure line of 42 the
        // panel is 3 + 16 + 42 + 2 = 63 high.
        panel->setFixedHeight(3 + std::max(QFontMetrics(title->font()).height(), kArrowHeight) + figureLine + 2);
        return panel;
    };
    auto *rates = new QHBoxLayout;
    rates->setContentsMargins(2, 0, 2, 2);
    rates->setSpacing(2);
    m_panelBIDView = ratePanel(m_tfBIDBg, m_tfBidLabel, m_iconBIDPoint, m_iconBIDChange, m_labelBIDLeftValue,
                               m_labelBIDMiddleValue, m_labelBIDRightValue, QStringLiteral("BID"));
    m_panelASKView = ratePanel(m_tfASKBg, m_tfAskLabel, m_iconASKPoint, m_iconASKChange, m_labelASKLeftValue,
                               m_labelASKMiddleValue, m_labelASKRightValue, QStringLiteral("ASK"));
    auto *spread = new QWidget(this);
    // setFixedHeight has already set the panel's maximum height, so this gives the right value
    // before any layout has run. The bid panel must therefore be built first.
    spread->setFixedSize(54, m_panelBIDView->maximumHeight());
    auto *spreadGrid = new QGridLayout(spread);
    spreadGrid->setContentsMargins(0, 0, 0, 0);
    m_tfSpreadBg = new QLabel(spread);
    spreadGrid->addWidget(m_tfSpreadBg, 0, 0, 2, 1);
    m_lbSpread = newLabel(spread, 9, false, Qt::AlignCenter);
    // Set before the width is worked out, as that measures this text: a caption 40 wide keeps the
    // 54, one 60 wide widens the column to 68.
    m_lbSpread->setText(localizedString(QStringLiteral("CLO_Label_Spread")));
    // As wide as its title needs in either language.
    spread->setFixedWidth(
        std::max(spread->width(), m_lbSpread->fontMetrics().horizontalAdvance(m_lbSpread->text()) + 8));
    m_spreadValue = newLabel(spread, 12, true, Qt::AlignCenter);
    spreadGrid->addWidget(m_lbSpread, 0, 0);
    spreadGrid->addWidget(m_spreadValue, 1, 0);
    // Only the two rate panels have a stretch factor, so they share extra width equally and the
    // spread column keeps its own.
    rates->addWidget(m_panelBIDView, 1);
    rates->addWidget(spread);
    rates->addWidget(m_panelASKView, 1);
    top->addLayout(rates);
}

void StatisticViewController::awakeFromNib()
{
    applyDesignSetting();
    buildSellOrBuyIcon();
    setLabelTitles();
}

// Renews the order method title only; the spread, BID and ASK captions are set once in loadView.
void StatisticViewController::setLabelTitles()
{
    view();
    m_labelOrderMethod->setText(localizedString(QStringLiteral("ORD_Order_method")));
}

// Can be run again for new colours. The side marks take their new image at once, while a move
// arrow already on show keeps the old one until changeIcons next sets it.
void StatisticViewController::applyDesignSetting()
{
    view();
    const OptionalColor label = ColorDataBases::colorString();
    setTextColour(m_labelOrderMethod, label);
    setBackgroundColour(m_labelHeaderBackground, ColorDataBases::darkColorTheme());
    setTextColour(m_labelCurrencyPair, label);
    setTextColour(m_lotText, label);
    m_upIcon = makeArrowImage(0, kArrowWidth, kArrowHeight);
    m_downIcon = makeArrowImage(1, kArrowWidth, kArrowHeight);
    m_pointIcon = makeArrowImage(2, kArrowWidth, kArrowHeight);
    m_iconBIDPoint->setPixmap(QPixmap::fromImage(m_pointIcon));
    m_iconASKPoint->setPixmap(QPixmap::fromImage(m_pointIcon));
    setBackgroundColour(m_tfCurrencyBg, ColorDataBases::borderColorDeactive());
    const auto design = DesignSettingData::getDesignSettingData();
    // Without a design record both colours are absent, and the setters below are still called with
    // nothing.
    const OptionalColor background = design ? design->order_generalBgColor() : std::nullopt;
    const OptionalColor text = design ? design->order_generalTextColor() : std::nullopt;
    setBackgroundColour(m_tfBIDBg, background);
    setBackgroundColour(m_tfASKBg, background);
    for (QLabel *rate : {m_tfBidLabel, m_tfAskLabel, m_labelBIDLeftValue, m_labelBIDMiddleValue, m_labelBIDRightValue,
                         m_labelASKLeftValue, m_labelASKMiddleValue, m_labelASKRightValue})
        setTextColour(rate, text);
    setTextColour(m_spreadValue, label);
    setTextColour(m_lbSpread, label);
}

void StatisticViewController::buildSellOrBuyIcon()
{
    view();
    // A hidden label takes no room in its row, so the caption on the unmarked side moves left by
    // the mark's width and the row spacing.
    m_iconBIDPoint->hide();
    m_iconASKPoint->hide();
    // A buy deals at the ask, a sell at the bid.
    if (m_orderBuySell == 1)
        m_iconASKPoint->show();
    else
        m_iconBIDPoint->show();
}

// ---- Presenting ----------------------------------------------------------------

StatisticViewController::RateParts StatisticViewController::splitRateText(const OptionalText &rate)
{
    if (!rate)
        return {};
    const QString &text = *rate;
    const qsizetype n = text.size();
    // "103.256" gives "103.", "25" and "6"; "1.10325" gives "1.10", "32" and "5". The split counts
    // characters from the end and does not look for the decimal point.
    if (n >= 3)
        return {text.left(n - 3), text.mid(n - 3, 2), text.right(1)};
    // Too short to carry a big figure: the last character alone at the right.
    return {QString(), text.left(qMax<qsizetype>(n - 1, 0)), text.right(qMin<qsizetype>(n, 1))};
}

QString StatisticViewController::spreadText(const QString &pairText, const OptionalText &bid, const OptionalText &ask)
{
    if (!bid || !ask)
        return QString();
    const auto pair = marketConditionLookup()->searchMarketConditionFromText(pairText);
    if (!pair)
        return QString();
    // The digits come from the pair's record, not from the length of the rate texts, so a rate
    // text with fewer decimals does not change the scale.
    const int digits = CustomNSFormatter::leadingInteger(textOrEmpty(pair->decimalEffectiveDigit));
    // With 3 digits, a bid of 103.250 and an ask of 103.262 give 0.012 x 1000 / 10 = 1.2.
    // Formatting to one decimal rounds off the binary residue of the subtraction. An ask below the
    // bid gives a negative spread.
    const double spread = (rateNumber(ask) - rateNumber(bid)) * std::pow(10.0, digits) / 10.0;
    return enUSLocale().toString(spread, 'f', 1);
}

void StatisticViewController::setStatisticValue(const OptionalText &bid, const OptionalText &ask)
{
    view();
    const RateParts bidParts = splitRateText(bid);
    const RateParts askParts = splitRateText(ask);
    m_labelBIDLeftValue->setText(bidParts.left);
    m_labelBIDMiddleValue->setText(bidParts.middle);
    m_labelBIDRightValue->setText(bidParts.right);
    m_labelASKLeftValue->setText(askParts.left);
    m_labelASKMiddleValue->setText(askParts.middle);
    m_labelASKRightValue->setText(askParts.right);
}

// The side is told by comparing the label pointer: whatever is not the bid's icon is reported as
// the ask. An equal rate leaves the icon as it is, so an earlier arrow stays until resetIcons. The
// stored rates start at 0, so the first positive rate counts as a rise.
void StatisticViewController::changeIcons(QLabel *iconView, double oldValue, double newValue,
                                          const OptionalText &newNumberString, bool needFlash)
{
    const bool isBid = iconView == m_iconBIDChange;
    if (oldValue < newValue) {
        iconView->setPixmap(QPixmap::fromImage(m_upIcon));
        if (m_statisticDelegate)
            m_statisticDelegate->refreshStreaming(isBid, true, textOrEmpty(newNumberString), needFlash);
    } else if (oldValue > newValue) {
        iconView->setPixmap(QPixmap::fromImage(m_downIcon));
        if (m_statisticDelegate)
            m_statisticDelegate->refreshStreaming(isBid, false, textOrEmpty(newNumberString), needFlash);
    } else if (m_statisticDelegate) {
        // This call carries no side. When the ask moved and the bid did not, the delegate gets the
        // ask's move and then this.
        m_statisticDelegate->resetStreming();
    }
}

void StatisticViewController::presentModifiedValues(const std::shared_ptr<const PriceAndQuotationDtos> &rate, bool,
                                                    bool isRefreshUpdate, bool isBusyToOrder)
{
    view();
    const OptionalText bidText = rate ? rate->bidRate : std::nullopt;
    const OptionalText askText = rate ? rate->askRate : std::nullopt;
    // Without a row both rates count as 0, so a stored positive rate shows a fall, with an empty
    // text for the delegate.
    const double newBid = rate ? rateNumber(bidText) : 0;
    const double newAsk = rate ? rateNumber(askText) : 0;
    // Both comparisons must come before the stored rates are overwritten below, or no move would
    // ever be seen.
    changeIcons(m_iconASKChange, m_mASKValue, newAsk, askText, isRefreshUpdate);
    changeIcons(m_iconBIDChange, m_mBIDValue, newBid, bidText, isRefreshUpdate);
    // Restarted whether or not a rate moved, so the arrows go 1000 ms after the latest
    // presentation.
    m_timerResetIcon->start();
    // While busy the baseline stands still: with 103.250 stored, 103.260 and then 103.255 both
    // show a rise. The texts and the spread still follow the new row.
    if (!isBusyToOrder) {
        m_mBIDValue = newBid;
        m_mASKValue = newAsk;
    }
    setStatisticValue(bidText, askText);
    // The row's own pair text decides which digits scale the spread; the label serves only when
    // the row has none.
    const QString pairText = rate && rate->currpairText ? *rate->currpairText : m_labelCurrencyPair->text();
    m_spreadValue->setText(rate ? spreadText(pairText, bidText, askText) : QString());
}

// The pair label is the lookup key, so it must hold the new pair before this is called. Old arrows
// are cleared first, because an unchanged rate would leave them standing. The row is presented
// with the flash flag set.
void StatisticViewController::refreshUI(bool isBusyToOrder)
{
    view();
    const auto row = CommonUtils::findRateInformationFromSymbolText(m_labelCurrencyPair->text());
    resetIcons();
    presentModifiedValues(row, false, true, isBusyToOrder);
}

void StatisticViewController::resetIcons()
{
    if (!isViewLoaded())
        return;
    m_iconBIDChange->clear();
    m_iconASKChange->clear();
}

// ---- Right click and rate alerts -------------------------------------------------

void StatisticViewController::contextMenuEvent(QContextMenuEvent *event)
{
    // The event position is already in this view's coordinates, as rightMouseUp expects. The event
    // is accepted even when no menu opens, so it does not travel on to the parent.
    rightMouseUp(event->pos());
    event->accept();
}

void StatisticViewController::rightMouseUp(const QPoint &position)
{
    if (m_isOrderChange || !isViewLoaded())
        return;
    const auto contains = [this, &position](const QWidget *panel) {
        return panel && QRect(panel->mapTo(this, QPoint(0, 0)), panel->size()).contains(position);
    };
    // The side is stored because popup() returns at once and addAlert runs later, when the item is
    // chosen. A click outside both panels keeps the earlier side and menu.
    if (contains(m_panelBIDView))
        m_lastPanelRightClick = 1;
    else if (contains(m_panelASKView))
        m_lastPanelRightClick = 2;
    else
        return;
    // Each menu is a child of this view, so without the delete one would pile up per click.
    // Deleting null before the first click does nothing.
    delete m_contextMenu;
    m_contextMenu = new QMenu(QStringLiteral("Contextual Menu"), this);
    m_contextMenu->setToolTipsVisible(true);
    QAction *item = m_contextMenu->addAction(QString());
    ApplicationFont::setTitleWithAppFont(item, localizedString(QStringLiteral("Rate_Time_Add_Alert")));
    item->setToolTip(TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("Rate_Time_Add_Alert_Tooltip"))
                                                     : QString());
    connect(item, &QAction::triggered, this, &StatisticViewController::addAlert);
    // The alert editor is the chart area's, where it exists.
    enableWhileAvailable(m_contextMenu, item, [] { return chartRequests().canShowChartAlert(); });
    m_contextMenu->popup(mapToGlobal(position));
}

void StatisticViewController::addAlert()
{
    // Asked again here, since the answer may have changed while the menu was open.
    if (!chartRequests().canShowChartAlert())
        return;
    const bool bid = m_lastPanelRightClick == 1;
    // The pair and the price are read when the item is chosen, not at the click, so a rate stored
    // in between is the one passed on. While an order is busy this is the frozen rate, which can
    // differ from the figures on show.
    chartRequests().showChartAlertAsAddNew(m_labelCurrencyPair ? m_labelCurrencyPair->text() : QString(),
                                           bid ? m_mBIDValue : m_mASKValue, bid, window());
}
