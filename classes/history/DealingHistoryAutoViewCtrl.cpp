/*
 * Shows the day's executed deals in a list that is loaded through the web service and then follows
 * pushed executions. A load runs the closure built by makeSearch, and showResult hands its models
 * to the shared data cache; refreshUI redraws from that cache at a limited rate. Display rows
 * already built are kept in m_rowCache, which both paths use. The profit and loss summary is read
 * separately, mostly after a delay, and a generation number drops replies that were overtaken. The
 * chosen start of the day feeds both reads and is stored with the order settings, not in this
 * screen's own record.
 */
#include "history/DealingHistoryAutoViewCtrl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "WebService/WebService.h"
#include "WebService/dto/ContractSearchDtos.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/ServerTime.h"
#include "core/Utils.h"
#include "core/settings/DealingHistorySetting.h"
#include "core/settings/MarginStatusBarSetting.h"
#include "core/settings/OrderSettings.h"
#include "history/HistoryColumnLists.h"
#include "history/HistoryRowModels.h"
#include "history/HistorySearchRunner.h"
#include "history/HistoryTotalsBox.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "push/cache/DataProvider.h"
#include "push/cache/DealingHistoryModel.h"
#include "push/dispatch/PushManager.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

using Cell = HistoryColumn::Cell;
using RawList = QList<std::shared_ptr<const DealingHistoryModel>>;

// Fills in what the columns of this screen have in common, an empty third text and plain text for
// CSV, so that the table below states only what differs. The strings are read as Latin-1.
HistoryColumn col(const char *id, const char *key, int width, Cell cell = Cell::Text, bool fixed = false)
{
    return {QString::fromLatin1(id), QString::fromLatin1(key), QString(), cell, HistoryColumn::Csv::Text, width, fixed};
}

// The summary's fields and their titles' keys, in the box's order.
struct SummaryField
{
    const char *titleKey;
    // A pointer to member, so one loop in showSummary can read each value from whichever summary
    // object it is given.
    OptionalText ProfitLossSummaryResultDto::*field;
};
// The constructor takes the box's titles from this table and showSummary takes the values by the
// same index, so a row added or moved here changes both together.
const SummaryField kSummary[] = {
    {"HSC_entryExecQtyTitle", &ProfitLossSummaryResultDto::entryExecQty},
    {"HSC_settlementTotalAmountTitle", &ProfitLossSummaryResultDto::exitExecQty},
    {"HSC_pipProfitLossTitle", &ProfitLossSummaryResultDto::pipProfitLoss},
    {"HSC_swapProfitLossTitle", &ProfitLossSummaryResultDto::swapProfitLoss},
    {"HSC_totalSettlementProfitTitle", &ProfitLossSummaryResultDto::totalSettledProfitLoss},
    {"HSC_totalProfitOnDayTitle", &ProfitLossSummaryResultDto::transactionProfitLoss},
};

// The tags tie the radio cells to the setting: awakeFromNib gives them to the cells, and every
// later test of the selection compares tags and not positions.
constexpr int kCalendarBaseTag = 0;
constexpr int kTradingDayTag = 1;
constexpr int kSummaryHeight = 68;
constexpr qint64 kRefreshIntervalMs = 100;

} // namespace

const HistoryColumns &DealingHistoryAutoViewCtrl::autoColumns()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Being static, the method can be called in the constructor's initialiser list, before the
    // object itself exists.
    static const HistoryColumns columns = {
        col("settleExecDate", "DHW_Header_CloseDealingDateTime", 172),
        col("orderId", "DHW_Header_OrderNumber", 90, Cell::Text, true),
        col("positionId", "DHW_Header_PositionNumber", 90),
        col("symbolCode", "DHW_Header_CurrencyPair", 80, Cell::PairText, true),
        col("straddle", "DHW_Header_CrossOderType", 70),
        col("orderSubId", "DHW_Header_OrderMethod", 80),
        col("settleType", "DHW_Header_DealingType", 150),
        col("orderType", "DHW_Header_ExecutionCondition", 130),
        col("rate", "DHW_Header_SpecifiedRate", 80),
        col("side", "DHW_Header_SellBuy", 50, Cell::SideBadge, true),
        col("execQty", "DHW_Header_LotNumber", 60, Cell::Text, true),
        col("newsExecDate", "DHW_Header_NewDealingDateTime", 172),
        col("newsExecRate", "DHW_Header_NewDealtValue", 80),
        col("settleExecRate", "DHW_Header_CloseDealingValue", 80),
    };
    return columns;
}

// The wait before retry number retries, counted from 0: 1500 ms doubled each time and capped at a
// minute. 0 gives 1500, 1 gives 3000 and 5 gives 48000; 6 reaches 96000 and is cut to 60000.
int DealingHistoryAutoViewCtrl::retryDelayMs(int retries)
{
    qint64 delay = 1500;
    // Doubling stops once the cap is passed, so a large retry count can't overflow the delay.
    for (int i = 0; i < retries && delay < 60000; ++i)
        delay *= 2;
    return int(std::min<qint64>(delay, 60000));
}

DealingHistoryAutoViewCtrl::DealingHistoryAutoViewCtrl(QWidget *parent)
    : HistoryListScreen(kScreenType, autoColumns(),
                        Texts{QStringLiteral("HSC_dealingAutoScreen"), QString(), QString(), QString(), QString(),
                              QString(), QString(), QStringLiteral("HSC_dealingAutoPrintItem"),
                              QStringLiteral("HSC_dealingAutoGearTooltip"),
                              QStringLiteral("HSC_dealingAutoPrintTooltip"), QString(), QString(), QString(),
                              QStringLiteral("DHW_BTN_Tooltip_ListSetting"), QString(), QString()},
                        Features{false, false, false, false}, parent)
{
    m_lblSearchInfo = new QLabel(controls().topView);
    m_lblSearchInfo->setObjectName(QStringLiteral("lblSearchInfo"));
    m_startTimeLabel = new QLabel(controls().topView);
    m_startTimeMatrix = new RadioMatrix(1, 2, controls().topView);
    m_startTimeMatrix->setObjectName(QStringLiteral("startTimeMatrix"));
    m_btnDisplaySummary = new QCheckBox(controls().topView);
    m_btnDisplaySummary->setObjectName(QStringLiteral("btnDisplaySummary"));
    // Inserted at the front, ahead of anything the base class has put in the row; the other
    // controls are appended at its end.
    controls().toolRow->insertWidget(0, m_lblSearchInfo);
    controls().toolRow->addSpacing(12);
    controls().toolRow->addWidget(m_startTimeLabel);
    controls().toolRow->addWidget(m_startTimeMatrix);
    controls().toolRow->addSpacing(12);
    controls().toolRow->addWidget(m_btnDisplaySummary);

    QStringList titleKeys;
    for (const SummaryField &f : kSummary)
        titleKeys.append(QString::fromLatin1(f.titleKey));
    m_summaryView = new HistoryTotalsBox(titleKeys, QString(), this);
    m_summaryView->setObjectName(QStringLiteral("summaryView"));
    m_summaryView->setFixedHeight(kSummaryHeight);
    setBottomView(m_summaryView);
    // Hidden until layoutSummaryView applies the stored choice.
    m_summaryView->hide();

    // Both timers fire once per start. Starting or stopping one replaces whatever wait was
    // pending, so there is at most one retry and one delayed summary read at a time.
    m_retryTimer = new QTimer(this);
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, [this] { updateDataFromWebService(); });
    m_summaryTimer = new QTimer(this);
    m_summaryTimer->setSingleShot(true);
    connect(m_summaryTimer, &QTimer::timeout, this, [this] { getProfitLossSummaryData(); });
    connect(m_startTimeMatrix, &RadioMatrix::activated, this, [this] { actSelectStartTime(); });
    connect(m_btnDisplaySummary, &QCheckBox::clicked, this, [this] { actDisplaySummary(); });
}

DealingHistoryAutoViewCtrl::~DealingHistoryAutoViewCtrl()
{
    // Asks a summary read still under way to stop. If its reply is posted anyway, the guard
    // pointer in getProfitLossSummaryData is null by then and the reply is dropped.
    m_summaryStop.request_stop();
    // A screen destroyed without its close path still gives the day's list back.
    if (m_pullStarted && !m_closedHere)
        if (PushManager *push = sessionServices().pushManager())
            push->closeWindowDealingAuto();
}

// ---------------------------------------------------------------------------
// Set-up and setting

bool DealingHistoryAutoViewCtrl::calendarBaseSetting()
{
    // Either record may be missing; the answer is then false, which selects the trading-day start.
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<MarginStatusBarSetting> bar = settings ? settings->marginStatusBarSetting() : nullptr;
    return bar && bar->isCalendarBase;
}

void DealingHistoryAutoViewCtrl::writeCalendarBase()
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    if (!settings)
        return;
    const std::shared_ptr<MarginStatusBarSetting> old = settings->marginStatusBarSetting();
    // Nothing is written when the stored value already agrees. That is the case when
    // updateCalendarBaseIfNeeded has just taken the value from an existing record.
    if (old && old->isCalendarBase == m_isCalendarBase)
        return;
    // The change is made on a copy, which then replaces the record, so anyone still holding the
    // old one doesn't see it change underneath them.
    auto changed = old ? std::make_shared<MarginStatusBarSetting>(*old) : MarginStatusBarSetting::initWithDefault();
    changed->isCalendarBase = m_isCalendarBase;
    settings->setMarginStatusBarSetting(changed);
}

void DealingHistoryAutoViewCtrl::loadSetting()
{
    const std::shared_ptr<DealingHistorySetting> setting = settingRecord<DealingHistorySetting>();
    // Without a stored setting the columns take their default layout and the summary box is off;
    // the record's own lists are not consulted.
    if (!setting || !hasStoredSetting()) {
        applyColumnLayout(contentTable()->defaultLayout());
        m_isSummaryEnable = false;
    } else {
        applyColumnLayout(ColumnLayout::ofLists(historycolumns::recordsOf(setting->arrayVisibleColumn),
                                                historycolumns::recordsOf(setting->arrayInvisibleColumn)));
        m_isSummaryEnable = setting->isShowSummary;
    }
    // Read in both cases, because this choice is shared through the order settings and may exist
    // although this screen has never been saved.
    m_isCalendarBase = calendarBaseSetting();
}

void DealingHistoryAutoViewCtrl::writeSetting()
{
    const std::shared_ptr<DealingHistorySetting> setting = settingRecord<DealingHistorySetting>();
    if (!setting)
        return;
    const ColumnLayout layout = columnLayout();
    setting->arrayVisibleColumn = historycolumns::entriesOf(layout.shown);
    setting->arrayInvisibleColumn = historycolumns::entriesOf(layout.hidden);
    // The summary and start-of-day choices are taken from the controls, so these must already show
    // the current state when the setting is written.
    setting->isShowSummary = m_btnDisplaySummary->isChecked();
    m_isCalendarBase = m_startTimeMatrix->selectedTag() == kCalendarBaseTag;
    writeCalendarBase();
}

void DealingHistoryAutoViewCtrl::awakeFromNib()
{
    HistoryListScreen::awakeFromNib();
    if (mdiDelegate())
        mdiDelegate()->setScreenTitle(localizedString(QStringLiteral("HSC_dealingAutoScreen")));
    m_lblSearchInfo->setText(localizedString(QStringLiteral("HSC_duration"))
                             + localizedString(QStringLiteral("HSC_captionSeparator"))
                             + localizedString(QStringLiteral("HSC_duration3")));
    m_startTimeLabel->setText(localizedString(QStringLiteral("HSC_startTimeTitle")));
    m_startTimeMatrix->setCell(0, 0, kCalendarBaseTag, localizedString(QStringLiteral("HSC_calendarBaseTitle")));
    // The label shows the hour at which the trading day starts, one hour earlier in summer time.
    m_startTimeMatrix->setCell(0, 1, kTradingDayTag,
                               isSummerTimeNow() ? QStringLiteral("06:00") : QStringLiteral("07:00"));
    m_btnDisplaySummary->setText(localizedString(QStringLiteral("HSC_summaryButtonTitle")));
    const OptionalColor label = ColorDataBases::colorString();
    for (QWidget *w : std::initializer_list<QWidget *>{m_lblSearchInfo, m_startTimeLabel, m_btnDisplaySummary})
        setTextColour(w, label);
    m_startTimeMatrix->setTextColor(label);
    // Zeros in black stand in until the first summary reply reaches showSummary.
    for (int i = 0; i < m_summaryView->count(); ++i)
        m_summaryView->setValue(i, QStringLiteral("0"), Qt::black);
    observe(NOTIFICATION_CHANGE_CALENDAR_BASE, [this] { updateCalendarBaseIfNeeded(); });

    // The day's list: the one the data cache holds while another screen
    // keeps it, else a load.
    if (PushManager *push = sessionServices().pushManager()) {
        push->startPullDealingAuto();
        // Remembers that a pull was really started, so that viewWillClose or the destructor ends
        // it, and neither does so when there was no push manager here.
        m_pullStarted = true;
    }
    DataProvider *cache = dataProvider();
    if (cache && !cache->getSoftArrDealingListForUpdatingUI().isEmpty())
        showCachedList();
    else
        updateDataFromWebService();
    // Selection goes by tag, so it has to come after the setCell calls that assign the tags.
    m_startTimeMatrix->selectCellWithTag(m_isCalendarBase ? kCalendarBaseTag : kTradingDayTag);
    m_btnDisplaySummary->setChecked(m_isSummaryEnable);
    layoutSummaryView();
    // If a load was started above, showResult reads the summary as well; the generation number
    // then lets only the newest reply be shown.
    if (m_isSummaryEnable)
        startTimerGetProfitLossSummaryData();
}

// ---------------------------------------------------------------------------
// Loading

HistoryListScreen::Search DealingHistoryAutoViewCtrl::makeSearch(const SearchInput &) const
{
    // Copied to a local so the closure holds the value and not the screen. The search can then run
    // without touching the widget, and a later change of the radio buttons doesn't affect a load
    // already started.
    const bool calendarBase = m_isCalendarBase;
    return [calendarBase](WebService &service) {
        SearchOutput out;
        const ProfitLossSummarySearchConditionDto window = WebService::profitLossSearchCondition(
            calendarBase, service.businessDayList(), service.serverDateTime(), QDateTime::currentDateTime());
        TableResultConditionDto paging;
        paging.pageRowSize = QString();
        paging.pageIndex = QString();
        paging.sortname = QString();
        paging.sortorder = QStringLiteral("DESC");
        DealingTotal totals;
        const auto records = service.getContractInformationByCondition(
            textOrEmpty(window.dateTimeFrom), textOrEmpty(window.dateTimeTo), QString(), QString(), QString(), paging,
            totals, out.result,
            methodTag(QStringLiteral("DealingHistoryAutoViewCtrl"), QStringLiteral("threadUpdateData")));
        // The total counts only if records came back; after a failed call it is none, whatever
        // paging holds.
        out.totalCount = records ? paging.totalCount : OptionalText();
        RawList raw;
        if (leadingInt64(out.totalCount) != 0) {
            for (const ContractSearchDtos &record : records.value_or(QList<ContractSearchDtos>())) {
                // The model and its display row are appended together, so index i means the same
                // deal in both lists. showResult relies on this when it pairs them.
                raw.append(std::make_shared<const DealingHistoryModel>(record));
                out.rows.append(DealingHistoryRowModel::initWithDto(record));
            }
        }
        // Must be exactly a RawList, as showResult asks for that type and otherwise treats the
        // load as having no models.
        out.extra = raw;
        return out;
    };
}

void DealingHistoryAutoViewCtrl::updateDataFromWebService()
{
    if (isClosed())
        return;
    // A load started by hand replaces a waiting retry; without this the timer would start a second
    // load soon after.
    m_retryTimer->stop();
    ++m_loadsStarted;
    // The table stays disabled until showResult, or until showCachedList has rows to show.
    contentTable()->setEnabled(false);
    startSearch(makeSearch(SearchInput()));
}

void DealingHistoryAutoViewCtrl::showResult(const SearchOutput &output)
{
    // The pointer form of any_cast gives null instead of throwing when extra is empty or of
    // another type; the list is then empty.
    const RawList *raw = std::any_cast<RawList>(&output.extra);
    const RawList list = raw ? *raw : RawList();
    // The display rows of the load, for the pushed refreshes to come.
    QHash<const DealingHistoryModel *, std::pair<std::weak_ptr<const DealingHistoryModel>, HistoryRowPtr>> cache;
    // The cache is built from this load alone, so rows of earlier loads are dropped. The models
    // given to the data cache below are the same objects, which lets displayRows find their rows
    // by address later.
    for (qsizetype i = 0; i < list.size() && i < output.rows.size(); ++i)
        cache.insert(list.at(i).get(), {list.at(i), output.rows.at(i)});
    m_rowCache = cache;
    if (DataProvider *cacheOfDay = dataProvider())
        cacheOfDay->setSoftArrDealingListForCalculating(list);
    if (PushManager *push = sessionServices().pushManager())
        push->endPullDealingAuto();
    contentTable()->setEnabled(true);
    // A reply without a result code counts as not busy.
    const bool busy = output.result.result && *output.result.result == kBusyCode;
    if (!busy) {
        // The count is reset only by a reply that isn't busy, so the waits keep growing through an
        // unbroken run of busy replies.
        m_retries = 0;
        controls().lblRequestHistoryError->hide();
    }
    if (m_isSummaryEnable)
        getProfitLossSummaryData();
}

void DealingHistoryAutoViewCtrl::handleBusy()
{
    // The line stays up while the service is busy; the load is tried again,
    // each wait twice the last, at most a minute.
    controls().lblRequestHistoryError->show();
    // The delay uses the count before it is raised, so the first busy reply waits 1500 ms, the
    // second 3000 and the third 6000.
    m_retryTimer->start(retryDelayMs(m_retries));
    ++m_retries;
}

bool DealingHistoryAutoViewCtrl::isRetryPending() const
{
    return m_retryTimer->isActive();
}

// ---------------------------------------------------------------------------
// Pushed executions

void DealingHistoryAutoViewCtrl::refreshUI()
{
    CVN_ASSERT(platform::isMainThread(), return );
    // A deal shows at once; the batches that follow within the next tenth
    // of a second are shown together at its end, so a burst of executions
    // costs the GUI thread ten refreshes a second at most.
    if (m_refreshPending || isClosed())
        return;
    m_refreshPending = true;
    // Before the first refresh the clock isn't valid; a full interval is then assumed to have
    // passed, which makes the wait 0.
    const qint64 since = m_lastRefresh.isValid() ? m_lastRefresh.elapsed() : kRefreshIntervalMs;
    // If the last refresh was 30 ms ago this waits 70 ms; after 250 ms the difference is negative
    // and is raised to 0. Even then the work runs from the event loop and not inside this call.
    // With this as the context object, the callback is dropped if the screen is destroyed first.
    QTimer::singleShot(int(std::max<qint64>(0, kRefreshIntervalMs - since)), this, [this] {
        // Cleared before the redraw, so a push that arrives from here on can schedule the next
        // refresh. Pushes that came during the wait are covered by this one, as the list is read
        // from the cache only now.
        m_refreshPending = false;
        if (isClosed())
            return;
        m_lastRefresh.start();
        showCachedList();
        startTimerGetProfitLossSummaryData();
    });
}

// Turns models into display rows, reusing the row of each model that was also in the previous
// list. After one new deal in a list of 200, one row is built and 200 are reused. Null models are
// skipped, so the result can be shorter than the input.
QList<HistoryRowPtr> DealingHistoryAutoViewCtrl::displayRows(const RawList &list)
{
    QHash<const DealingHistoryModel *, std::pair<std::weak_ptr<const DealingHistoryModel>, HistoryRowPtr>> next;
    next.reserve(list.size());
    QList<HistoryRowPtr> rows;
    rows.reserve(list.size());
    for (const auto &raw : list) {
        if (!raw)
            continue;
        HistoryRowPtr row;
        const auto it = m_rowCache.constFind(raw.get());
        // The address alone doesn't prove identity, since a new model may be allocated where a
        // freed one was. The weak pointer of a freed model locks to null, so such a hit fails and
        // the row is built afresh.
        if (it != m_rowCache.constEnd() && it->first.lock() == raw)
            row = it->second;
        else
            row = DealingHistoryRowModel::initWithDto(raw->dto());
        next.insert(raw.get(), {raw, row});
        rows.append(row);
    }
    // Only the rows of the current list are carried over, so the cache can't grow with models that
    // have left it.
    m_rowCache = std::move(next);
    return rows;
}

void DealingHistoryAutoViewCtrl::showCachedList()
{
    DataProvider *cache = dataProvider();
    // Without a data cache the list is empty and the table is cleared.
    const RawList list = cache ? cache->getSoftArrDealingListForUpdatingUI() : RawList();
    HistoryTableView *table = contentTable();
    table->setRows(displayRows(list));
    table->clearSelection();
    updateTableScrollers(table);
    // An empty list leaves the enabled state alone, so a table switched off by a running load
    // stays off.
    if (!list.isEmpty())
        table->setEnabled(true);
}

// ---------------------------------------------------------------------------
// The day's summary

QLabel *DealingHistoryAutoViewCtrl::summaryValueLabel(int index) const
{
    return m_summaryView->valueLabel(index);
}

QString DealingHistoryAutoViewCtrl::summaryText(const OptionalText &value)
{
    return decimalText(value);
}

void DealingHistoryAutoViewCtrl::startTimerGetProfitLossSummaryData()
{
    if (isClosed())
        return;
    // Each call starts the wait again, so a run of pushes closer together than the delay leads to
    // one summary read after the last of them.
    m_summaryTimer->stop();
    PushManager *push = sessionServices().pushManager();
    // The delay is in seconds and the timer takes milliseconds: 1.5 becomes 1500. Without a push
    // manager, or with a negative delay, the read follows as soon as the event loop runs again.
    const double delay = push ? push->autoDealingDelay() : 0.0;
    m_summaryTimer->start(int(std::max(0.0, delay) * 1000));
}

void DealingHistoryAutoViewCtrl::getProfitLossSummaryData()
{
    if (isClosed())
        return;
    WebService *service = sessionServices().service();
    if (!service)
        return;
    ++m_summaryReads;
    // Each read gets the next number. If read 4 starts while read 3 is under way, the reply of 3
    // no longer matches and is dropped, so an older answer can't overwrite a newer one.
    const quint64 generation = ++m_summaryGeneration;
    m_summaryStop.request_stop();
    // A stop source can't be reset once a stop was requested, so the new read needs a fresh one;
    // with the old one its token would be stopped from the start.
    m_summaryStop = std::stop_source();
    const bool calendarBase = m_isCalendarBase;
    // The work may outlive the screen. The pointer is only carried along there and is looked at on
    // the main thread, where widgets live and die.
    const QPointer<DealingHistoryAutoViewCtrl> guard(this);
    historysearch::start(m_summaryStop.get_token(), [guard, service, calendarBase, generation] {
        NSCustomResult result;
        const ProfitLossSummaryResultDto summary =
            service->getProfitLossSummaryServiceWithCalendarBase(calendarBase, result);
        platform::runOnMain([guard, summary, generation] {
            DealingHistoryAutoViewCtrl *screen = guard.data();
            if (!screen || screen->isClosed() || generation != screen->m_summaryGeneration)
                return;
            screen->m_summaryDto = summary;
            // The shared cache gets the summary even while the box is hidden, as reads also happen
            // with the box off.
            if (DataProvider *cache = dataProvider())
                cache->setProfitlossSummary(summary);
            screen->showSummary(summary);
        });
    });
}

void DealingHistoryAutoViewCtrl::showSummary(const ProfitLossSummaryResultDto &summary)
{
    CVN_ASSERT(platform::isMainThread(), return );
    const QColor negative = ColorDataBases::colorNegativeNumber().value_or(QColor(Qt::red));
    for (int i = 0; i < m_summaryView->count(); ++i) {
        const OptionalText value = summary.*(kSummary[i].field);
        // A value that doesn't parse as a number is shown in black, like zero and positive ones;
        // only a number below zero gets the negative colour.
        const std::optional<double> number = numberFromText(value);
        m_summaryView->setValue(i, summaryText(value), number && *number < 0 ? negative : QColor(Qt::black));
    }
}

void DealingHistoryAutoViewCtrl::layoutSummaryView()
{
    m_summaryView->setVisible(m_isSummaryEnable);
    updateTableScrollers(contentTable());
}

// ---------------------------------------------------------------------------
// The start of the day and the summary box

void DealingHistoryAutoViewCtrl::actSelectStartTime()
{
    // Set first, because both the load and the summary read below copy this member when they
    // start.
    m_isCalendarBase = m_startTimeMatrix->selectedTag() == kCalendarBaseTag;
    updateDataFromWebService();
    // With the box shown, the load reads the summary.
    if (!m_isSummaryEnable)
        getProfitLossSummaryData();
    writeCalendarBase();
}

void DealingHistoryAutoViewCtrl::updateCalendarBaseIfNeeded()
{
    const bool setting = calendarBaseSetting();
    // Stops here when the buttons already show the stored value, so a change made on this screen
    // doesn't cause a second load when its own notification comes back.
    if (setting == (m_startTimeMatrix->selectedTag() == kCalendarBaseTag))
        return;
    m_isCalendarBase = setting;
    // The buttons must be switched before the call below, which takes the choice from them and not
    // from the member.
    m_startTimeMatrix->selectCellWithTag(setting ? kCalendarBaseTag : kTradingDayTag);
    actSelectStartTime();
}

void DealingHistoryAutoViewCtrl::actDisplaySummary()
{
    m_isSummaryEnable = m_btnDisplaySummary->isChecked();
    layoutSummaryView();
    // Switching the box on reads a new summary after the usual delay; until then it shows the
    // values it last held. Switching it off leaves a pending read to finish.
    if (m_isSummaryEnable)
        startTimerGetProfitLossSummaryData();
}

// ---------------------------------------------------------------------------
// Closing and printing

void DealingHistoryAutoViewCtrl::viewWillClose()
{
    // The flag makes the close call happen once: a second pass through here and the destructor
    // both find it set. It stays unset when no pull was started.
    if (m_pullStarted && !m_closedHere) {
        m_closedHere = true;
        if (PushManager *push = sessionServices().pushManager())
            push->closeWindowDealingAuto();
    }
    HistoryListScreen::viewWillClose();
    // Both timers are stopped so that no retry or summary read starts for a closed screen; the
    // methods they call also check isClosed themselves.
    m_retryTimer->stop();
    m_summaryTimer->stop();
    m_summaryStop.request_stop();
    menuRequests().removeStateSubmenuInTag(577, 5778);
}

QStringList DealingHistoryAutoViewCtrl::printCaptionLines() const
{
    // The second line repeats the period label, whose text is set in awakeFromNib, so that has to
    // have run before printing.
    return {localizedString(QStringLiteral("HSC_dealingAutoScreen")), m_lblSearchInfo->text()};
}
