#pragma once
// Today's dealings (screen type 14, one a tab): every execution of the
// account in the current day, newest first, and an optional box of the
// day's six profit-and-loss figures. It reads the day's executions once
// from the service and then follows the executions pushed over the push
// connection, which the push layer merges into the data cache's dealing
// list (push/dispatch/PushManager.h: the list is kept while a
// today's-dealings screen is open; pushed executions are held back while the
// first load runs). The day starts at 00:00 (the calendar base) or at the
// trading-day start, one choice shared with the margin status bar
// (MarginStatusBarSetting::isCalendarBase), which the order settings tell
// with NOTIFICATION_CHANGE_CALENDAR_BASE.
//
// It uses the history frame (history/HistoryListScreen.h) for its list,
// columns, column chooser, printing, fonts and colours; it has no search
// condition, no paging, no sorting and no CSV export. A load the service
// refuses with "WRMA_INTERCEPTOR_0012" is tried again after 1.5 s, then
// after twice as long each time, at most a minute apart, with the in-screen
// line shown meanwhile, until the load goes through or the screen closes.
//
// GUI thread.
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <memory>

#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "history/HistoryListScreen.h"
#include "core/Notifications.h"

class DealingHistoryModel;
class HistoryTotalsBox;
class QCheckBox;
class QGridLayout;
class QTimer;
class RadioMatrix;

class DealingHistoryAutoViewCtrl : public HistoryListScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::DealingAuto);
    static const HistoryColumns &autoColumns();
    // The waits before the tries after a busy service: 1.5 s, doubled each
    // time, at most 60 s (milliseconds; `retries` tries made so far).
    static int retryDelayMs(int retries);

    explicit DealingHistoryAutoViewCtrl(QWidget *parent = nullptr);
    ~DealingHistoryAutoViewCtrl() override;

    // ---- Screen hooks ----
    void refreshUI() override;
    void viewWillClose() override;

    // ---- Actions ----
    void actSelectStartTime();
    void actDisplaySummary();
    void updateCalendarBaseIfNeeded();
    // Reads the day's executions again from the service.
    void updateDataFromWebService();
    void startTimerGetProfitLossSummaryData();

    // ---- State (tests, the gallery) ----
    bool isCalendarBase() const { return m_isCalendarBase; }
    bool isSummaryEnable() const { return m_isSummaryEnable; }
    RadioMatrix *startTimeMatrix() const { return m_startTimeMatrix; }
    QCheckBox *btnDisplaySummary() const { return m_btnDisplaySummary; }
    HistoryTotalsBox *summaryView() const { return m_summaryView; }
    QLabel *summaryValueLabel(int index) const;
    QLabel *lblSearchInfo() const { return m_lblSearchInfo; }
    // Tries made after a busy answer, and whether one is waiting.
    int retriesAfterBusy() const { return m_retries; }
    bool isRetryPending() const;
    int loadsStarted() const { return m_loadsStarted; }
    int summaryReads() const { return m_summaryReads; }
    const std::optional<ProfitLossSummaryResultDto> &summaryDto() const { return m_summaryDto; }
    // The summary as shown: the figure in decimal style, and its colour.
    static QString summaryText(const OptionalText &value);

    QStringList printCaptionLines() const override;

protected:
    Search makeSearch(const SearchInput &input) const override;
    void showResult(const SearchOutput &output) override;
    void handleBusy() override;
    void awakeFromNib() override;
    void loadSetting() override;
    void writeSetting() override;

private:
    void showCachedList();
    QList<HistoryRowPtr> displayRows(const QList<std::shared_ptr<const DealingHistoryModel>> &list);
    void getProfitLossSummaryData();
    void showSummary(const ProfitLossSummaryResultDto &summary);
    void layoutSummaryView();
    void writeCalendarBase();
    static bool calendarBaseSetting();

    bool m_isCalendarBase = false;
    bool m_isSummaryEnable = false;
    bool m_refreshPending = false;
    QElapsedTimer m_lastRefresh;
    bool m_closedHere = false;
    bool m_pullStarted = false;
    int m_retries = 0;
    int m_loadsStarted = 0;
    int m_summaryReads = 0;
    quint64 m_summaryGeneration = 0;
    std::optional<ProfitLossSummaryResultDto> m_summaryDto;
    QTimer *m_retryTimer = nullptr;
    QTimer *m_summaryTimer = nullptr;
    std::stop_source m_summaryStop;
    // Display rows by the data cache's row they show (made once a row).
    QHash<const DealingHistoryModel *, std::pair<std::weak_ptr<const DealingHistoryModel>, HistoryRowPtr>> m_rowCache;

    QLabel *m_lblSearchInfo = nullptr;
    QLabel *m_startTimeLabel = nullptr;
    RadioMatrix *m_startTimeMatrix = nullptr;
    QCheckBox *m_btnDisplaySummary = nullptr;
    HistoryTotalsBox *m_summaryView = nullptr;
};
