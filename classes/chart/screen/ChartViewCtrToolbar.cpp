// The chart screen's toolbar: the pair, interval and chart-type pop-ups,
// the two link groups and their notifications, the date search, the cross
// line, the price-axis slider and the move-direction button.
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include "chartmodel/records/ChartSettings.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "core/LocalizedText.h"
#include "core/PairNotifications.h"
#include "core/Utils.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "platform/NotificationCenter.h"
#include "push/DataProvider.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/TooltipSetting.h"
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

// Turns choices in the chart's menus into calls on the chart view, and keeps menus, settings and
// view in step. A user's choice enters through actMenuPopupButtonsSelectedItem, which either
// applies it here or, for a linked pair or interval, posts it to the link group; choices made by
// the program go straight to menuPopupButtonsSelectedItem and post nothing, so a link cannot echo.
// The pair menu and m_arrCurrencyPair run parallel, row by row, and must change together. The
// interval decides which chart types are on offer, so it has to be applied before the chart type.
struct Item
{
    int tag;
    const char *key;
};
// Apart from the tick entry, a tag is the interval's length in minutes: 1440 is a day, 10080 is
// seven days and 43200 is thirty. Linked charts send each other the row and not the tag, so the
// rows must stand in the same order on every chart.
const Item kIntervals[] = {
    {ChartViewCtr::kTickTag, "TICK"},
    {1, "CMW_ASHI_1M"},
    {5, "CMW_ASHI_5M"},
    {10, "CMW_ASHI_10M"},
    {15, "CMW_ASHI_15M"},
    {30, "CMW_ASHI_30M"},
    {60, "CMW_ASHI_60M"},
    {120, "CMW_ASHI_2H"},
    {240, "CMW_ASHI_4H"},
    {480, "CMW_ASHI_8H"},
    {720, "CMW_ASHI_12H"},
    {1440, "CMW_ASHI_DAY"},
    {10080, "CMW_ASHI_WEEK"},
    {43200, "CMW_ASHI_MONTH"},
};
// The tags must agree with sideOfTag and with the reverse mapping in
// selectPopupButtonsFromSettings. Tags 2 to 4 are the line types, the range that toggleChartType
// keeps for ticks.
const Item kChartTypes[] = {
    {0, "CMW_CANDLE_BID_TYPE"},   {1, "CMW_CANDLE_ASK_TYPE"}, {2, "CMW_LINE_BID_TYPE"},   {3, "CMW_LINE_ASK_TYPE"},
    {4, "CMW_LINE_BID_ASK_TYPE"}, {5, "CMW_HEIKEN_BID_TYPE"}, {6, "CMW_HEIKEN_ASK_TYPE"},
};

// Refilling drops the previous choice. A caller that wants to keep it has to read the tag first
// and look up its row again afterwards, as intervalChosen does.
void fill(QComboBox *box, const QList<Item> &items)
{
    box->clear();
    for (const Item &item : items)
        box->addItem(localizedString(QString::fromLatin1(item.key)), item.tag);
}

// Gives -1 for a tag the menu does not hold. Callers either test for that or clamp it to row 0
// with std::max.
int indexOfTag(const QComboBox *box, int tag)
{
    return box ? box->findData(tag) : -1;
}

// The bid, ask and chart type (priType) of a chart-type tag.
struct Side
{
    bool bid;
    bool ask;
    // 0 is a candle, 1 a single line, 2 the bid and ask lines together and 3 Heiken.
    int priType;
};
// Tag 6, for instance, gives ask only with priType 3. An unknown tag gives nothing, and the caller
// then leaves the chart view as it is.
std::optional<Side> sideOfTag(int tag)
{
    switch (tag) {
    case 0:
        return Side{true, false, 0};
    case 1:
        return Side{false, true, 0};
    case 2:
        return Side{true, false, 1};
    case 3:
        return Side{false, true, 1};
    case 4:
        return Side{true, true, 2};
    case 5:
        return Side{true, false, 3};
    case 6:
        return Side{false, true, 3};
    default:
        return std::nullopt;
    }
}

bool isTooltipShown()
{
    return TooltipSetting::isShowTooltip();
}

} // namespace

// ---------------------------------------------------------------------------
// Building the pop-ups

void ChartViewCtr::initPopupButtonCurrencyPair()
{
    // Clearing and refilling move the combo's current row; with its signals blocked, nobody takes
    // these moves for a choice.
    QSignalBlocker blocker(m_pubCurrencyPair);
    m_pubCurrencyPair->clear();
    m_arrCurrencyPair.clear();
    // Without a data provider both the menu and the code list stay empty.
    if (DataProvider *cache = dataProvider()) {
        for (const auto &pair : cache->getSoftArrMarketConditionStoredForUpdatingUI()) {
            if (!pair || !pair->enable || !pair->symbolCode)
                continue;
            // Code and menu row are appended together, after the same tests, so that row n of the
            // menu is always entry n of m_arrCurrencyPair. A pair without a display text shows its
            // code.
            m_arrCurrencyPair.append(*pair->symbolCode);
            m_pubCurrencyPair->addItem(pair->symbolText.value_or(*pair->symbolCode), *pair->symbolCode);
        }
    }
}

void ChartViewCtr::initPopupButtons()
{
    initPopupButtonCurrencyPair();
    fill(m_pubInterval, QList<Item>(std::begin(kIntervals), std::end(kIntervals)));
    toggleChartType(false);
    for (QComboBox *link : {m_pubCurrencyPairLink, m_pubIntervalLink}) {
        link->clear();
        link->addItem(localizedString(QStringLiteral("CMW_LINK_NONE")), 0);
        // The group number is both tag and row here, with 0 for no link, which is why other
        // methods can select row 0 to unlink.
        for (int group = 1; group <= kLinkGroups; ++group)
            link->addItem(localizedString(QStringLiteral("CMW_LINK_GROUP")).arg(group), group);
    }
}

void ChartViewCtr::toggleChartType(bool tick)
{
    // Nothing to do when the menu already holds the wanted set. The count test lets the first call
    // through whatever m_tickChartTypes holds at that time.
    if (m_pubChartType->count() > 0 && tick == m_tickChartTypes)
        return;
    m_tickChartTypes = tick;
    QList<Item> items;
    for (const Item &item : kChartTypes)
        if (!tick || (item.tag >= 2 && item.tag <= 4))
            items.append(item);
    fill(m_pubChartType, items);
}

QComboBox *ChartViewCtr::comboOf(Popup popup) const
{
    switch (popup) {
    case Popup::CurrencyPair:
        return m_pubCurrencyPair;
    case Popup::CurrencyPairLink:
        return m_pubCurrencyPairLink;
    case Popup::Interval:
        return m_pubInterval;
    case Popup::IntervalLink:
        return m_pubIntervalLink;
    case Popup::ChartType:
        return m_pubChartType;
    }
    return nullptr;
}

// An index outside the menu gives 0, which is also a real tag (the bid candle, or no link). A 0
// therefore does not tell whether the index was valid; menuPopupButtonsSelectedItem checks the
// index before it asks.
int ChartViewCtr::tagOf(Popup popup, int index) const
{
    QComboBox *box = comboOf(popup);
    return box && index >= 0 && index < box->count() ? box->itemData(index).toInt() : 0;
}

// ---------------------------------------------------------------------------
// Choosing an item

void ChartViewCtr::actMenuPopupButtonsSelectedItem(Popup popup, int index)
{
    CVN_ASSERT(platform::isMainThread(), return );
    setLastChartViewCtrlIsSelected(this);
    if (popup == Popup::CurrencyPair && m_settings->currencyPairLinkType != 0) {
        // The link reaches this chart too, as it reaches the others.
        postPairLink(m_settings->currencyPairLinkType, m_pubCurrencyPair->itemText(index));
        return;
    }
    // A linked interval is not applied directly. It comes back to this chart through
    // linkForceChangeInterval, together with the other charts of the group.
    if (popup == Popup::Interval && m_settings->intervalLinkType != 0) {
        postIntervalLink(m_settings->intervalLinkType, index);
        return;
    }
    menuPopupButtonsSelectedItem(popup, index);
}

// The text is sent and not the row, because the pair menus of two charts can differ: each may
// carry an extra pair on top that is no longer enabled. The receiver turns the text back into a
// code.
void ChartViewCtr::postPairLink(int group, const QString &pairText)
{
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK,
                                                                       QStringList{QString::number(group), pairText});
}

void ChartViewCtr::postIntervalLink(int group, int index)
{
    platform::NotificationCenter::defaultCenter().postNotificationName(
        NOTIFICATION_CHANGE_INTERVAL_LINK, QStringList{QString::number(group), QString::number(index)});
}

// Applies a choice without looking at the links first, so the link handlers and the restoring of
// settings can use it without posting a new notification. An invalid index changes nothing, the
// title included.
void ChartViewCtr::menuPopupButtonsSelectedItem(Popup popup, int index)
{
    QComboBox *box = comboOf(popup);
    if (!box || index < 0 || index >= box->count())
        return;
    {
        // The row is set here and applied below; the combo's own signal would report it a second
        // time.
        QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    }
    switch (popup) {
    case Popup::CurrencyPair:
        pairChosen(index);
        break;
    case Popup::Interval:
        intervalChosen(tagOf(popup, index));
        break;
    case Popup::ChartType:
        if (const std::optional<Side> side = sideOfTag(tagOf(popup, index)))
            m_chartView->setBidAsk(side->bid, side->ask, side->priType, m_canResetData);
        break;
    case Popup::CurrencyPairLink:
        pairLinkChosen(tagOf(popup, index));
        break;
    // A chart that joins a group takes over the interval of the first other chart found in it.
    // Passing that chart's row works because all interval menus are filled from kIntervals. With
    // no such chart, the interval stays.
    case Popup::IntervalLink: {
        m_settings->intervalLinkType = tagOf(popup, index);
        if (m_settings->intervalLinkType != 0)
            for (ChartViewCtr *other : chartsOfSelectedTab())
                if (other != this && other->m_settings->intervalLinkType == m_settings->intervalLinkType) {
                    selectItemInterval(other->m_pubInterval->currentIndex());
                    break;
                }
        break;
    }
    }
    // Comes last because the title is read from the menus, and pairChosen may just have rebuilt
    // the pair menu.
    setChartTitle();
}

void ChartViewCtr::pairChosen(int index)
{
    if (index >= m_arrCurrencyPair.size())
        return;
    // A copy, not a reference: initPopupButtonCurrencyPair clears the list further down while the
    // code is still needed.
    const QString code = m_arrCurrencyPair.at(index);
    // With another pair the same date may be searched again, so the memory of the last search is
    // dropped. The direction mode is reset only when a pair was chosen before; the first pair of a
    // chart keeps the mode it was loaded with.
    if (!m_currencypairSelected || *m_currencypairSelected != code) {
        m_canSearchDate = true;
        m_dateSearching.reset();
        m_lastDateSearch.reset();
        if (m_currencypairSelected)
            resetToDefaultMoveDirection();
    }
    m_currencypairSelected = code;
    // The price-axis scaling belongs to the pair on display. Choosing the same pair again keeps
    // it.
    if (m_chartView->code() != code) {
        setSlider(0);
        m_chartView->changePriceAxis(0, false);
    }
    m_chartView->setCurrencyPair(code, m_canResetData);
    // The menu anew from the enabled pairs; a pair no longer enabled
    // stays on top while it is shown.
    initPopupButtonCurrencyPair();
    // The rebuild lost the current row, and the code may now stand on another row or be gone from
    // the enabled pairs. This call finds it or puts it back on top, without applying the pair a
    // second time.
    selectPopupButtonCurrencyPairFromCode(code);
    setScreenCurrencyPair(code, m_pubCurrencyPair->currentText());
}

// Ticks have their own chart types; a day or longer may search a past date.
void ChartViewCtr::intervalChosen(int tag)
{
    // Off for ticks and everything shorter than a day; only the branch for tags from 1440 turns it
    // on again.
    m_datePicker->setIsEnabled(false);
    if (tag == kTickTag) {
        if (!m_tickChartTypes) {
            // Read before toggleChartType, since the refill would lose it.
            const int previous = tagOf(Popup::ChartType, m_pubChartType->currentIndex());
            toggleChartType(true);
            int choice;
            // Candles and Heiken are not in the tick menu, so these start on the bid line. A line
            // type is in both menus and is kept: tag 3 stays tag 3.
            if (m_chartView->priType() == 0 || m_chartView->priType() == 3)
                choice = 2;
            else if (indexOfTag(m_pubChartType, previous) >= 0)
                choice = previous;
            else if (m_chartView->bid() && m_chartView->ask())
                choice = 4;
            else
                choice = m_chartView->bid() ? 2 : 3;
            // This also sends the new type to the chart view, so the view has a type that fits
            // ticks before the interval changes.
            selectItemChartType(choice);
        }
        // An interval of nothing stands for ticks.
        m_chartView->setInterval(std::nullopt, m_canResetData);
    } else {
        if (m_tickChartTypes) {
            const int previous = tagOf(Popup::ChartType, m_pubChartType->currentIndex());
            toggleChartType(false);
            // Every tick type is in the full menu too, so the view's type does not change. Only
            // the row does, and it is set quietly.
            QSignalBlocker blocker(m_pubChartType);
            m_pubChartType->setCurrentIndex(std::max(0, indexOfTag(m_pubChartType, previous)));
        }
        if (tag >= 1440)
            m_datePicker->setIsEnabled(true);
        // Choosing the same interval again gives no reason to repeat a search, so actSearchDate
        // will then accept only a date other than the last one. A changed interval lets the same
        // date through once more.
        if (tag == m_preTagOfDate) {
            m_canSearchDate = false;
        } else {
            m_canSearchDate = true;
            m_preTagOfDate = tag;
        }
        const QString minutes = QString::number(tag);
        // The axis scaling survives only when the view already shows these minutes and is not on a
        // searched date.
        if (!(m_chartView->ashi() == OptionalText(minutes) && !m_chartView->searchDate())) {
            setSlider(0);
            m_chartView->changePriceAxis(0, false);
        }
        m_chartView->setInterval(minutes, m_canResetData);
    }
    m_chartSearchBtn->setEnabled(m_datePicker->isEnabled() && m_datePicker->dateValue().has_value());
}

void ChartViewCtr::pairLinkChosen(int group)
{
    // Stored before the search below, so the group is kept even when no chart or window has a pair
    // to offer.
    m_settings->currencyPairLinkType = group;
    if (group == 0)
        return;
    bool matched = false;
    for (ChartViewCtr *other : chartsOfSelectedTab())
        if (other != this && other->m_settings->currencyPairLinkType == group) {
            // The first other chart in the group decides. It counts as a match even without a pair
            // of its own, and the quick-order windows are then not asked.
            if (other->m_currencypairSelected)
                setCurrencyPairFromCode(*other->m_currencypairSelected);
            matched = true;
            break;
        }
    // No chart in the group: a quick-order window of the group gives
    // its pair when they take part in the links.
    if (!matched && linkSetting() == 2) {
        const QString pair = quickOrderRequests().currencyPairOfLinkGroup(group);
        if (!pair.isEmpty())
            setCurrencyPairFromCodeText(pair);
    }
}

void ChartViewCtr::setChartTitle()
{
    if (MDIDelegate *frame = mdiDelegate())
        frame->setScreenTitle(QStringLiteral("%1 : %2 %3")
                                  .arg(localizedString(QStringLiteral("CMW_WINDOW_TITLE")),
                                       m_pubCurrencyPair->currentText(), m_pubInterval->currentText()));
}

// ---------------------------------------------------------------------------
// Selecting by value

void ChartViewCtr::selectItemCurrencyPair(int index)
{
    menuPopupButtonsSelectedItem(Popup::CurrencyPair, index);
}

void ChartViewCtr::selectItemInterval(int index)
{
    menuPopupButtonsSelectedItem(Popup::Interval, index);
}

// Takes a tag and not a row, because the row depends on the menu: tag 3 is row 3 of the full menu
// but row 1 of the tick menu. A tag the current menu does not hold is ignored.
void ChartViewCtr::selectItemChartType(int tag)
{
    const int index = indexOfTag(m_pubChartType, tag);
    if (index >= 0)
        menuPopupButtonsSelectedItem(Popup::ChartType, index);
}

void ChartViewCtr::setCurrencyPairFromCode(const QString &code)
{
    const int index = int(m_arrCurrencyPair.indexOf(code));
    // A pair this chart's list does not hold leaves the chart as it is.
    if (index >= 0)
        selectItemCurrencyPair(index);
}

// The shared lookup is asked first and this chart's own menu texts second. If neither knows the
// text, the chart keeps its pair.
void ChartViewCtr::setCurrencyPairFromCodeText(const QString &text)
{
    std::optional<QString> code;
    if (MarketConditionLookup *pairs = marketConditionLookup())
        code = pairs->searchSymbolCodeFromText(text);
    if (!code) {
        const int index = m_pubCurrencyPair->findText(text);
        if (index >= 0 && index < m_arrCurrencyPair.size())
            code = m_arrCurrencyPair.at(index);
    }
    if (code)
        setCurrencyPairFromCode(*code);
}

// Only moves the menu; the chart view is not told. Callers that want the pair applied go on to
// selectItemCurrencyPair or have done so already.
void ChartViewCtr::selectPopupButtonCurrencyPairFromCode(const QString &code)
{
    QSignalBlocker blocker(m_pubCurrencyPair);
    int index = int(m_arrCurrencyPair.indexOf(code));
    if (index < 0) {
        QString text;
        if (MarketConditionLookup *pairs = marketConditionLookup())
            if (const auto pair = pairs->searchMarketConditionFromCode(code))
                text = pair->symbolText.value_or(QString());
        // The name comes from the lookup, else from the chart view if it shows this very code,
        // else the code itself serves as text.
        if (text.isEmpty())
            text = m_chartView && m_chartView->code() == code && !m_chartView->codeText().isEmpty()
                ? m_chartView->codeText()
                : code;
        // Code list and menu both get the new entry at the top, which keeps their rows parallel.
        m_arrCurrencyPair.prepend(code);
        m_pubCurrencyPair->insertItem(0, text, code);
        index = 0;
    }
    m_pubCurrencyPair->setCurrentIndex(index);
}

void ChartViewCtr::setInterval(const QString &minutes)
{
    bool ok = false;
    const int tag = minutes.toInt(&ok);
    // Text that is not a number, or minutes the menu does not offer, give -1 and leave the
    // interval alone.
    const int index = ok ? indexOfTag(m_pubInterval, tag) : -1;
    if (index >= 0)
        selectItemInterval(index);
}

// Restores a chart's saved choices. The order matters: the pair first, then the interval, which
// fixes the set of chart types, then the type, and the links at the end.
void ChartViewCtr::selectPopupButtonsFromSettings(const ChartSettings &settings)
{
    const QString code = settings.code().value_or(QStringLiteral("2001"));
    // Makes sure that the code has a row, adding one for a pair that is not enabled, so the
    // indexOf in the next line finds it.
    selectPopupButtonCurrencyPairFromCode(code);
    selectItemCurrencyPair(int(m_arrCurrencyPair.indexOf(code)));

    // Row 0 is the tick entry, which is used when the settings hold no interval.
    int intervalIndex = 0;
    if (const OptionalText ashi = settings.ashi()) {
        bool ok = false;
        const int tag = ashi->toInt(&ok);
        // An interval the menu does not hold: one minute.
        intervalIndex = ok ? indexOfTag(m_pubInterval, tag) : -1;
        if (intervalIndex < 0)
            intervalIndex = indexOfTag(m_pubInterval, 1);
    }
    selectItemInterval(intervalIndex);

    int chartType;
    // The reverse of sideOfTag. Bid only with priType 1 gives tag 2; ask only with priType 3 gives
    // tag 6; both sides give 4 whatever the priType.
    if (settings.bid && settings.ask)
        chartType = 4;
    else if (settings.bid)
        chartType = settings.priType == 0 ? 0 : settings.priType == 1 ? 2 : 5;
    else
        chartType = settings.priType == 0 ? 1 : settings.priType == 1 ? 3 : 6;
    // With ticks the candle and Heiken tags are missing from the menu. An ask-only chart then
    // falls back to the ask line, the others to the bid line.
    if (indexOfTag(m_pubChartType, chartType) < 0)
        chartType = settings.ask && !settings.bid ? 3 : 2;
    selectItemChartType(chartType);

    if (linkSetting() != 0) {
        // With signals blocked the groups are only shown and stored. The restored chart keeps its
        // own saved pair and interval and does not take over those of the group.
        QSignalBlocker a(m_pubCurrencyPairLink), b(m_pubIntervalLink);
        m_pubCurrencyPairLink->setCurrentIndex(
            std::max(0, indexOfTag(m_pubCurrencyPairLink, settings.currencyPairLinkType)));
        m_pubIntervalLink->setCurrentIndex(std::max(0, indexOfTag(m_pubIntervalLink, settings.intervalLinkType)));
        // Read back from the menu, so a saved group that the menu does not offer is stored as 0,
        // no link.
        m_settings->currencyPairLinkType = m_pubCurrencyPairLink->currentData().toInt();
        m_settings->intervalLinkType = m_pubIntervalLink->currentData().toInt();
    } else {
        m_settings->currencyPairLinkType = 0;
        m_settings->intervalLinkType = 0;
        QSignalBlocker a(m_pubCurrencyPairLink), b(m_pubIntervalLink);
        m_pubCurrencyPairLink->setCurrentIndex(0);
        m_pubIntervalLink->setCurrentIndex(0);
    }
}

QString ChartViewCtr::getCurrentCurrencyPair() const
{
    return m_chartView ? m_chartView->codeText() : QString();
}

// ---------------------------------------------------------------------------
// Links

int ChartViewCtr::linkSetting() const
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<OrderOperationSettings> operation = settings ? settings->orderOperation() : nullptr;
    return operation ? operation->linkSetting : 0;
}

void ChartViewCtr::applyOrderOperationSettings()
{
    // Switching links off forgets the chart's groups, so switching them on again starts without a
    // link. While they are on, the menus are set to the stored groups without changing pair or
    // interval.
    if (linkSetting() == 0) {
        m_settings->currencyPairLinkType = 0;
        m_settings->intervalLinkType = 0;
        QSignalBlocker a(m_pubCurrencyPairLink), b(m_pubIntervalLink);
        m_pubCurrencyPairLink->setCurrentIndex(0);
        m_pubIntervalLink->setCurrentIndex(0);
    } else {
        QSignalBlocker a(m_pubCurrencyPairLink), b(m_pubIntervalLink);
        m_pubCurrencyPairLink->setCurrentIndex(
            std::max(0, indexOfTag(m_pubCurrencyPairLink, m_settings->currencyPairLinkType)));
        m_pubIntervalLink->setCurrentIndex(std::max(0, indexOfTag(m_pubIntervalLink, m_settings->intervalLinkType)));
    }
    showHideMenuPopupButtons();
}

void ChartViewCtr::showHideMenuPopupButtons()
{
    // The toolbar's layout closes the gaps of hidden pop-ups.
    const bool linked = linkSetting() != 0;
    m_pubCurrencyPairLink->setVisible(linked);
    m_pubIntervalLink->setVisible(linked);
}

// The list can contain the calling chart itself, so callers that look for a partner have to skip
// it.
QList<ChartViewCtr *> ChartViewCtr::chartsOfSelectedTab() const
{
    QList<ChartViewCtr *> charts;
    for (ChartViewCtr *screen : allChartScreens())
        if (screen->isLoaded() && screen->checkIfChartViewCtrlIsInSelectedTab())
            charts.append(screen);
    return charts;
}

// Gives the menu text, not the code, of the first visible chart in the group that has a pair. The
// text is empty when there is none or when the group is 0, which means unlinked.
QString ChartViewCtr::currencyPairOfLinkGroup(int group)
{
    CVN_ASSERT(platform::isMainThread(), return QString());
    if (group == 0)
        return QString();
    for (ChartViewCtr *screen : allChartScreens())
        if (screen->isLoaded() && screen->checkIfChartViewCtrlIsInSelectedTab()
            && screen->m_settings->currencyPairLinkType == group && screen->m_currencypairSelected)
            return screen->m_pubCurrencyPair->currentText();
    return QString();
}

bool ChartViewCtr::checkIfChartViewCtrlIsInSelectedTab()
{
    // The tabs that are not selected hide their frames, docked and detached.
    return isVisible();
}

namespace {
// The group and value of a link notification's object: two texts, the group
// as a number.
std::optional<std::pair<int, QString>> linkOf(const QVariant &object)
{
    const QStringList list = object.toStringList();
    if (list.size() != 2)
        return std::nullopt;
    bool ok = false;
    const int group = list.at(0).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return std::make_pair(group, list.at(1));
}
} // namespace

// Each chart decides for itself whether the notification concerns it: it must be visible and
// belong to the same group. Group 0 is refused explicitly, or unlinked charts would match one
// another.
void ChartViewCtr::linkForceChangeCurrencyPair(const QVariant &object)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!checkIfChartViewCtrlIsInSelectedTab())
        return;
    const auto link = linkOf(object);
    if (link && link->first != 0 && link->first == m_settings->currencyPairLinkType)
        setCurrencyPairFromCodeText(link->second);
}

void ChartViewCtr::linkForceChangeInterval(const QVariant &object)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (!checkIfChartViewCtrlIsInSelectedTab())
        return;
    const auto link = linkOf(object);
    if (!link || link->first == 0 || link->first != m_settings->intervalLinkType)
        return;
    bool ok = false;
    // The value is a row of the interval menu, not a number of minutes: "1" selects the one-minute
    // entry because ticks are row 0.
    const int index = link->second.toInt(&ok);
    if (ok && index >= 0 && index < m_pubInterval->count())
        selectItemInterval(index);
}

// Refreshes the menu and puts it back on the stored pair. The pair is not applied again, so the
// chart's data and axis stay.
void ChartViewCtr::changeCurrencyPair()
{
    initPopupButtonCurrencyPair();
    if (const OptionalText code = m_settings->code())
        selectPopupButtonCurrencyPairFromCode(*code);
}

// True means that the drop was accepted, not that the pair has already changed. The text must be
// in this chart's menu, and a linked chart passes it to its whole group, which brings it back
// here.
bool ChartViewCtr::dropCurrencyPair(const QString &currencyPair)
{
    CVN_ASSERT(platform::isMainThread(), return false);
    if (!isLoaded() || m_pubCurrencyPair->findText(currencyPair) < 0)
        return false;
    if (m_settings->currencyPairLinkType != 0)
        postPairLink(m_settings->currencyPairLinkType, currencyPair);
    else
        setCurrencyPairFromCodeText(currencyPair);
    return true;
}

// ---------------------------------------------------------------------------
// Cross line, slider, direction, date search, tooltips

void ChartViewCtr::toggleCrossline()
{
    chartSelectMenuCrossline(!m_chartView->getCrosslineEnabled(), true);
}

// Moves the slider without its signal, so callers tell the chart view about the new scaling
// themselves, with the arguments they need.
void ChartViewCtr::setSlider(int value)
{
    QSignalBlocker blocker(m_sliderPriceAxis);
    m_sliderPriceAxis->setValue(value);
}

void ChartViewCtr::actChangePriceAxis(int value)
{
    m_customChangeAxisOriginView->setFocus(Qt::MouseFocusReason);
    // Before the view has loaded for the first time, a slider move is not passed on.
    if (m_chartView->firstLoaded())
        m_chartView->changePriceAxis(value, true);
}

void ChartViewCtr::onThumbDoubleClicked()
{
    setSlider(0);
    m_chartView->changePriceAxis(0, true);
}

// Switches between mode 0 and mode 1. Leaving a mode also sets the axis scale type back to 0.
// Entering mode 1 is refused with a message while the scale type is 2, and mode and icon then stay
// as they were.
void ChartViewCtr::actChangeDirection()
{
    const std::shared_ptr<ChartSettingsPriceAxisScale> axis = m_settings->priceAxisScaleSettings();
    if (m_settings->directionMode != 0) {
        if (axis)
            axis->scaleType = 0;
        m_settings->directionMode = 0;
    } else if (axis && axis->scaleType == 2) {
        AlertDlgCtrl alert(localizedString(QStringLiteral("CMW_FreeCantPairPipScale_Title")),
                           localizedString(QStringLiteral("CMW_FreeCantPairPipScale_Message")));
        alert.showAlertWindow(chartWindow());
        return;
    } else {
        m_settings->directionMode = 1;
    }
    setIconForDirectionBtn();
}

void ChartViewCtr::actSearchDate()
{
    CVN_ASSERT(platform::isMainThread(), return );
    const std::optional<QDateTime> picked = m_datePicker->dateValue();
    if (!picked || !m_datePicker->isEnabled())
        return;
    const QDate date = picked->date();
    // Pressing search twice on one date does nothing the second time. A new pair or a changed
    // interval sets m_canSearchDate, and the same date then runs again.
    if (!m_canSearchDate && m_dateSearching == date)
        return;
    m_dateSearching = date;
    m_canSearchDate = false;
    // Must keep the format that storedSearchDate reads, or a saved search could not be restored.
    m_lastDateSearch = date.toString(QStringLiteral("yyyy/MM/dd"));
    m_chartView->changeSearchDate(date);
}

namespace {
// A stored "yyyy/MM/dd" date; nothing when the text is missing or unreadable.
std::optional<QDateTime> storedSearchDate(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    const QDate date = QDate::fromString(*text, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(0, 0));
}
} // namespace

// If the server's text form cannot be read, the same day is built directly, so there is always a
// lower limit.
QDateTime ChartViewCtr::earliestSearchDate()
{
    return dateFromServerText(QStringLiteral("1998.01.01")).value_or(QDateTime(QDate(1998, 1, 1), QTime(0, 0)));
}

void ChartViewCtr::clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId)
{
    Q_UNUSED(trackId)
    if (m_chartSearchBtn)
        m_chartSearchBtn->setEnabled(date.has_value() && m_datePicker->isEnabled());
}

void ChartViewCtr::dateChangedAtPopupDatePicker(PopupDatePicker *picker)
{
    // A date the user picked: the picker keeps the focus.
    picker->setFocus(Qt::OtherFocusReason);
}

void ChartViewCtr::restoreDateSearch()
{
    // The last search again where the interval allows one (a day, week or
    // month chart: the picker is enabled), then the date the picker showed.
    // A stored date that cannot be read leaves the picker without one.
    if (const OptionalText saved = m_settings->lastDateSearch()) {
        // The date has to be in the picker first, because actSearchDate takes it from there.
        m_datePicker->setDateValue(storedSearchDate(saved));
        if (m_chartSearchBtn->isEnabled())
            actSearchDate();
    }
    // Set after the search, so the picker can show a date other than the one last searched; this
    // one is not searched.
    if (const OptionalText current = m_settings->currentDate())
        m_datePicker->setDateValue(storedSearchDate(current));
    m_chartSearchBtn->setEnabled(m_datePicker->isEnabled() && m_datePicker->dateValue().has_value());
}

void ChartViewCtr::changeToolTip()
{
    m_chartView->changeToolTip();
    const bool on = isTooltipShown();
    // An empty text removes a tip, so one call serves both switching on and switching off. A
    // missing widget is skipped.
    const auto tip = [on](QWidget *widget, const char *key) {
        if (widget)
            widget->setToolTip(on ? localizedString(QString::fromLatin1(key)) : QString());
    };
    tip(m_pubCurrencyPair, "Choose_the_currency_pair_Tooltip");
    tip(m_pubInterval, "You_will_select_a_foot_type_Tooltip");
    tip(m_pubCurrencyPairLink, "CURRENCY_PAIR_LINKAGE_TOOLTIP");
    tip(m_pubIntervalLink, "INTERVAL_LINKAGE_TOOLTIP");
    tip(m_pubChartType, "You_will_select_a_chart_type_Tooltip");
    tip(m_datePicker, "CMW_DATEPICKER_TOOLTIP");
    tip(m_chartSearchBtn, "CMW_SEARCH_BUTTON_TOOLTIP");
    tip(m_btnCrossline, "CMW_CROSSLINE_BUTTON_TOOLTIP");
    tip(m_btnTrendline, "CMW_TRENDLINE_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnChartSetting")), "CMW_CHART_SETTINGS_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnChartGeneralSetting")), "CMW_CHART_GENERAL_SETTING_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnPriceAxis")), "CMW_PRICE_AXIS_SCALE_SETTINGS_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnOtherChartData")), "CMW_COMMENT_ALERT_LIST_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnChartDisplaySetting")), "CMW_DISPLAY_SETTINGS_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnPrint")), "CMW_PRINT_BUTTON_TOOLTIP");
    tip(toolButton(QStringLiteral("btnExportCSV")), "CMW_CSV_BUTTON_TOOLTIP");
    // The direction button has no fixed text in the list above: with tips on it is left to
    // setIconForDirectionBtn, and with tips off it is cleared here.
    if (on)
        setIconForDirectionBtn();
    else if (m_btnChangeDirection)
        m_btnChangeDirection->setToolTip(QString());
    if (MDIDelegate *frame = mdiDelegate())
        frame->setGearToolTip(on ? localizedString(QStringLiteral("Gear_Chart_Tooltip")) : QString());
}
