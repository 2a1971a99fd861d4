#pragma once
// The initial data load after login. On its own thread it writes the login
// inputs to the settings store and then fetches, in this order: the
// server-saved setting, the pairs, the business days, (push start), the
// account, the orders and positions, the profit and loss summary, the
// notices, the market status, today's bar of each pair, the initial prices,
// the position summary and the automatic-settlement setting; then it restores
// the order settings, matches the configured default pairs, and hands over to
// the main window. The thread stays alive as the notice-poll thread.
//
// A failing step stops the load and shows its error in the login window,
// except the account and the notice steps, which never stop it; from the push
// start on, a failed load also stops the push again. Pushed
// records are held back by the push layer until the last data step
// (isFinishPullAtInitial).
#include <QList>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include "WebService/NSCustomResult.h"
#include "WebService/dto/InformationDtos.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/ServerSavedSettingDto.h"
#include "platform/Lock.h"
#include "platform/MainThread.h"
#include "session/InitialDataLoading.h"
#include "session/InitialLoadView.h"

class Calculation;
class DataProvider;
class NoticePoll;
class QThread;
class SettingInfo;
class WebService;

class InitialDataLoader
{
public:
    using PairList = QList<std::shared_ptr<const MarketConditionDtos>>;
    using NoticeList = QList<InformationDtos>;

    struct Dependencies
    {
        WebService *service = nullptr;
        DataProvider *cache = nullptr;
        // The push start of the session (PushStarter::startService); without
        // one the step fails.
        std::function<bool(NSCustomResult &)> startService;
        // Its stop (PushStarter::stopService): a load that fails once the push
        // start has been tried stops the push again, so that no stream keeps
        // holding records back for a session that never began.
        std::function<void()> stopService;
        // The push manager's calculation (recomputes the position summary of
        // the first load); without one a calculation on the cache is used.
        Calculation *calculation = nullptr;
        // The settings store (by default the shared one).
        std::function<SettingInfo *()> settingInfo;
        // The main window fetches the notices again (notice-poll thread).
        std::function<void()> getDataNotify;
        // Returns once the start-up has read the settings store, the user
        // settings and the stored pair list (an automatic login starts the
        // load before that). Without one the load does not wait.
        std::function<void()> waitUntilStartupComplete;
        // The application delegate's flag that lets the push layer process
        // records (false from the push start until the last data step).
        std::function<void(bool)> setIsFinishPullAtInitial;
    };

    enum class State { Idle, WaitingForStartup, Loading, Failed, HandedOver, Finished };

    explicit InitialDataLoader(Dependencies dependencies);
    ~InitialDataLoader();
    InitialDataLoader(const InitialDataLoader &) = delete;
    InitialDataLoader &operator=(const InitialDataLoader &) = delete;

    // Starts the load on a new thread. The view must outlive the load.
    // Ignored while a load of this object is still running (its poll included).
    void startInitialLoad(const LoginInputs &inputs, InitialLoadView *view);
    // The load's own copy of the flag it hands to setIsFinishPullAtInitial.
    bool isFinishPullAtInitial() const { return m_isFinishPullAtInitial.load(); }
    // Ends the notice poll; the load thread then finishes. Any thread.
    void stopTimerGetNotification();
    // Ends the load for good: a load under way is cancelled, the notice poll
    // stops, and the load thread has ended when this returns (a GUI thread
    // waiting here keeps serving the load's hand-offs). Not on the load
    // thread.
    void stopAndWait();

    // Failed, HandedOver (poll running) or Finished (poll ended) once a load
    // has ended.
    State state() const { return m_state.load(); }
    // Waits until the load has failed or handed over (the GUI thread keeps
    // serving the load's hand-offs meanwhile). False on time-out.
    bool waitUntilLoaded(int timeoutMs);
    // Waits until the load thread has ended.
    bool waitUntilFinished(int timeoutMs);

    // ---- What the load keeps for the session ----
    std::optional<ServerSavedSettingDto> serverSavedSettingDto() const { return m_serverSavedSettingDto.get(); }
    std::optional<QStringList> arrBusinessDayList() const { return m_arrBusinessDayList.get(); }
    std::optional<NoticeList> notificationList() const { return m_notificationList.get(); }
    std::optional<NoticeList> notificationListCustomer() const { return m_notificationListCustomer.get(); }
    // The notice poll's new lists take the place of the held ones. Any thread.
    void setNotificationLists(const std::optional<NoticeList> &company, const std::optional<NoticeList> &customer)
    {
        m_notificationList.set(company);
        m_notificationListCustomer.set(customer);
    }

    // ---- Steps, also used after the load ----
    // Kind 1 orders and positions, 4 account, 6 position summary; any other
    // kind does nothing. A second request of a kind while one runs does nothing.
    void getDataFromService(int kind, NSCustomResult &errorMsg);
    void getInitPriceAndSetting(NSCustomResult &errorMsg);
    void getMarketStatus(NSCustomResult &errorMsg);
    void getChartLog(NSCustomResult &errorMsg);
    // The service's pairs become the cache's server list; pairs the stored
    // list lacks are appended to it (and, unless the settings are the
    // defaults, recorded as new at this login). No list: nothing.
    void updateMarketConditions(const std::optional<PairList> &list);
    void updateBusinessDayList(const std::optional<QStringList> &list);
    // The notices and customer notices; a failing search shows its own alert
    // and leaves both lists as they were. The caller's envelope is untouched.
    void setValueToNotificationList(NSCustomResult errorMsg, InitialLoadView *view);
    // One search of the company notices (customer false) or the personal
    // ones, every search text empty, the start dates written for the
    // language (noticeDisplayDate). The outer nothing: the search failed
    // (errorMsg says why); the inner: the reply held no list.
    static std::optional<std::optional<NoticeList>> searchNotices(WebService &service, bool customer, int languageType,
                                                                  NSCustomResult &errorMsg,
                                                                  const OptionalText &screenId);
    // When the bundle holds "config.xml": settingCurrencyPairRightFormat.
    void createFileConfig();
    // The configured default pairs of the rate panel and the rate list,
    // matched by display text with the stored pairs.
    void settingCurrencyPairRightFormat();

    // A notice's start time "yyyy.MM.dd.HH.mm.ss" as shown, in the date
    // format of "NOTICE_DATE_FORMAT": the Japanese table's for language 0,
    // the English table's (month/day/year) for any other. A text that cannot
    // be read is kept as it is.
    static OptionalText noticeDisplayDate(const OptionalText &serverDateTime, int languageType);

private:
    // The load thread's body; answers whether it handed over.
    bool doLoad(const LoginInputs &inputs, InitialLoadView *view);
    // The load's states move only by these steps: a load starts (Idle,
    // Failed or Finished to Loading), waits for the start-up and goes on
    // (Loading and WaitingForStartup, either way), fails (from either of
    // those) or hands over (from Loading), and its poll ends (HandedOver to
    // Finished). Another step is a broken contract; the state moves all the
    // same.
    static bool isStep(State from, State to);
    void moveTo(State next);
    void setFinishPull(bool value);
    SettingInfo *settings() const;
    Calculation &calculation();
    // The step's check: an "OK" result, or the load stops with the error shown.
    bool checked(const NSCustomResult &errorMsg, InitialLoadView *view) const;
    static void advance(InitialLoadView *view);
    void joinFinishedThread();

    Dependencies m_deps;
    std::unique_ptr<Calculation> m_ownCalculation;

    std::atomic<bool> m_isFinishPullAtInitial{false};
    std::atomic<bool> m_isUpdatingOrdPos{false};
    std::atomic<bool> m_isUpdatingMargin{false};
    std::atomic<bool> m_isUpdatingPosSum{false};
    std::atomic<State> m_state{State::Idle};
    std::atomic<bool> m_cancelled{false};

    platform::Atomic<std::optional<ServerSavedSettingDto>> m_serverSavedSettingDto;
    platform::Atomic<std::optional<QStringList>> m_arrBusinessDayList;
    platform::Atomic<std::optional<NoticeList>> m_notificationList;
    platform::Atomic<std::optional<NoticeList>> m_notificationListCustomer;

    std::mutex m_threadMutex;
    QThread *m_thread = nullptr;
    std::shared_ptr<NoticePoll> m_poll;
    // What the load hands to the GUI thread without waiting is dropped once
    // the loader has gone (it goes before the data cache). Last: goes first.
    platform::MainThreadContext m_mainThreadContext;
};
