/*
 * Fake push receivers and a fake app delegate write the calls they get into one CallLog, which a
 * test then reads back by name. A receiver fake joins its push interface with Recorder: the
 * override turns its arguments into a short text, and rec stores that with the receiver's name and
 * the calling thread. Questions, such as which pair is shown, are answered from plain fields and
 * leave no entry. The log is held by reference, so it must outlive its recorders; its mutex lets
 * push threads append while a test reads. Gate and pumpMainEvents let a test hold a thread back or
 * let queued work run.
 */
#pragma once
// Receivers that record every call they get: who, what, and on which thread.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <pthread.h>
#include "core/AppDelegateInterface.h"
#include "platform/MainThread.h"
#include "push/receivers/PushReceivers.h"
#include "support/Wait.h"

using testsupport::waitFor;

struct PushCall
{
    QString who;
    QString what;
    // "main" on the main thread, otherwise the QThread's object name, which is empty for a thread
    // nobody named.
    QString thread;
    // The system's name of the thread: the thread's own, also while it runs
    // another queue's operation (when thread is that queue's name).
    QString systemThread;
};

inline QString systemThreadName()
{
    // Linux thread names hold at most 15 bytes and a terminator. The buffer starts zeroed, so a
    // failed lookup gives an empty text and not stray bytes.
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return QString::fromUtf8(name);
}

class CallLog
{
public:
    // Both thread names are taken from the caller, so this has to run directly inside the recorded
    // callback; queued elsewhere, it would log the wrong thread. Entries stand in the order in
    // which callers got the lock.
    void add(const QString &who, const QString &what)
    {
        QMutexLocker l(&m_mutex);
        m_calls.append({who, what,
                        platform::isMainThread() ? QStringLiteral("main") : QThread::currentThread()->objectName(),
                        systemThreadName()});
    }
    // A list of its own, made under the lock: a copy sharing the log's list
    // would be detached by the caller outside the lock while a push thread
    // appends to it.
    QList<PushCall> calls() const
    {
        QMutexLocker l(&m_mutex);
        return QList<PushCall>(m_calls.cbegin(), m_calls.cend());
    }
    QList<PushCall> of(const QString &who) const
    {
        QList<PushCall> out;
        // Works on the snapshot from calls(), so the lock is already released here. Holding
        // m_mutex around this loop would deadlock, as a QMutex is not recursive by default.
        for (const PushCall &c : calls())
            if (c.who == who)
                out.append(c);
        return out;
    }
    QStringList whats(const QString &who) const
    {
        QStringList out;
        for (const PushCall &c : of(who))
            out.append(c.what);
        return out;
    }
    // Lists handed out earlier keep their entries. A push still under way may append after this,
    // so let pushes settle first when a test counts from zero.
    void clear()
    {
        QMutexLocker l(&m_mutex);
        m_calls.clear();
    }

private:
    // Mutable because the const readers have to lock it too.
    mutable QMutex m_mutex;
    QList<PushCall> m_calls;
};

// Code and bid only: code "1" with bid "150.100" gives "1:150.100". An absent field leaves its
// side of the colon empty, and a null row gives "-". The ask is left out, so a change in it alone
// does not show in the log.
inline QString rateText(const push::RateRow &row)
{
    return row ? row->symbolCode.value_or(QString()) + QLatin1Char(':') + row->bidRate.value_or(QString()) : QStringLiteral("-");
}

// Order ids in list order, such as "100,101". An order without an id adds an empty piece, so an
// empty list and a single order without id both give an empty text.
inline QString detailsText(const push::OrderDetails &details)
{
    QStringList ids;
    for (const PushOrderDetail &d : details)
        ids.append(d.orderId.value_or(QString()));
    return ids.join(QLatin1Char(','));
}

// Lets queued GUI-thread work run for a while.
inline void pumpMainEvents(int ms = 50)
{
    QElapsedTimer t;
    t.start();
    // The body runs before the time is checked, so even 0 ms gives one pass. Call it on the GUI
    // thread, since processEvents serves the calling thread's events. The short sleep gives other
    // threads room to post more; a slow handler can stretch the total past ms.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    } while (t.elapsed() < ms);
}

// A latch a receiver can wait on (with a time-out, so a fault cannot hang the tests).
class Gate
{
public:
    void open()
    {
        std::lock_guard l(m);
        // Set under the mutex, so a waiter cannot check the flag, miss the notify and then sleep
        // until its time-out. Nothing resets it: once open, later waits return true at once.
        opened = true;
        cv.notify_all();
    }
    bool wait(int ms = 5000)
    {
        std::unique_lock l(m);
        // Returns false if the gate is still closed after ms, so callers should check the result.
        // The predicate also covers spurious wake-ups and a gate opened before the wait began.
        return cv.wait_for(l, std::chrono::milliseconds(ms), [this] { return opened; });
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool opened = false;
};

struct Recorder
{
    Recorder(CallLog &callLog, QString receiverName) : log(callLog), name(std::move(receiverName)) {}
    void rec(const QString &what) const { log.add(name, what); }
    CallLog &log;
    QString name;
};

// The inherited constructor takes the log and the name; the interface base is default-constructed.
struct FakeRateList : RateListPushReceiver, Recorder
{
    using Recorder::Recorder;
    void onRateUpdated(const push::RateRow &rate) override { rec(QStringLiteral("onRateUpdated ") + rateText(rate)); }
};

// Logs the same texts as FakeRateList, so only the receiver name tells the two apart.
struct FakeRatePanel : RatePanelPushReceiver, Recorder
{
    using Recorder::Recorder;
    void onRateUpdated(const push::RateRow &rate) override { rec(QStringLiteral("onRateUpdated ") + rateText(rate)); }
};

struct FakeChart : ChartPushReceiver, Recorder
{
    FakeChart(CallLog &callLog, QString receiverName, QString pairCode)
        : Recorder(callLog, std::move(receiverName)), code(std::move(pairCode))
    {
    }
    void onRateUpdated(const push::RateRow &rate) override { rec(QStringLiteral("onRateUpdated ") + rateText(rate)); }
    void redrawWithNewData(const QString &symbolCode) override { rec(QStringLiteral("redraw ") + symbolCode); }
    void refreshUI() override { rec(QStringLiteral("refreshUI")); }
    void refreshUIWithData(const std::optional<push::ChartRefreshData> &data) override
    {
        // Orders come before positions: two orders and one position give "refreshUIWithData 2/1".
        // "none" means no data was passed, which differs from "0/0" for two empty lists.
        rec(data ? QStringLiteral("refreshUIWithData %1/%2").arg(data->orderList.size()).arg(data->positionList.size())
                 : QStringLiteral("refreshUIWithData none"));
    }
    // An exact text comparison with code. The field has no lock, so set it while no other thread
    // may be asking.
    bool checkScreenIsMatchCurrency(const QString &symbolCode) const override { return symbolCode == code; }
    QString code;
};

struct FakePositionList : PositionAndOrderListPushReceiver, Recorder
{
    using Recorder::Recorder;
    void updateListInScreen(const push::PositionList &positions) override
    {
        // Only the number of positions is kept, so a test cannot tell from the log which ones
        // came.
        rec(QStringLiteral("updateListInScreen %1").arg(positions.size()));
    }
    void refreshUI() override { rec(QStringLiteral("refreshUI")); }
    void refreshUIWithData(const std::optional<push::ChartRefreshData> &data) override
    {
        rec(data ? QStringLiteral("refreshUIWithData %1/%2").arg(data->orderList.size()).arg(data->positionList.size())
                 : QStringLiteral("refreshUIWithData none"));
    }
    void showDealtMessage(const push::OrderDetails &details) override { rec(QStringLiteral("showDealtMessage ") + detailsText(details)); }
};

struct FakeOrderList : OrderListPushReceiver, Recorder
{
    using Recorder::Recorder;
    void updateListInScreen(const push::OrderList &orders) override { rec(QStringLiteral("updateListInScreen %1").arg(orders.size())); }
    // The list is not optional here, so an empty one is logged as "refreshUIWithData 0" and there
    // is no "none" form.
    void refreshUIWithData(const push::OrderList &orders) override { rec(QStringLiteral("refreshUIWithData %1").arg(orders.size())); }
};

struct FakeMainWindow : MainWindowPushReceiver, Recorder
{
    using Recorder::Recorder;
    void refreshMainWinUI(const push::AccountFigures &account) override
    {
        // "none" stands for absent figures; figures without a cash amount leave just the name and
        // a trailing space.
        rec(QStringLiteral("refreshMainWinUI ") + (account ? account->cashAmount.value_or(QString()) : QStringLiteral("none")));
    }
    void checkChartAlert(const push::RateRow &newRate, const push::RateRow &oldRate) override
    {
        // New rate first, then the old one: "checkChartAlert 1:150.2 1:150.1", or "checkChartAlert
        // 1:150.2 -" when there is no old row.
        rec(QStringLiteral("checkChartAlert ") + rateText(newRate) + QLatin1Char(' ') + rateText(oldRate));
    }
};

struct FakeOrderWindow : OrderWindowPushReceiver, Recorder
{
    FakeOrderWindow(CallLog &callLog, QString receiverName, QString pairShown)
        : Recorder(callLog, std::move(receiverName)), pair(std::move(pairShown))
    {
    }
    QString currencyPairShown() const override { return pair; }
    void updateRate(const push::RateRow &rate) override
    {
        rec(QStringLiteral("updateRate ") + rateText(rate));
        // The hook runs on the calling thread after the entry is stored and the log's lock
        // released, so it may read the log or block on a Gate. The check is needed because calling
        // an empty std::function throws.
        if (onUpdate)
            onUpdate();
    }
    void showDealtMessage(const push::OrderDetails &details) override
    {
        rec(QStringLiteral("showDealtMessage ") + detailsText(details));
        if (onDeal)
            onDeal(details);
    }
    QString pair;
    std::function<void()> onUpdate;
    std::function<void(const push::OrderDetails &)> onDeal;
};

struct FakeQuickOrder : QuickOrderPushReceiver, Recorder
{
    FakeQuickOrder(CallLog &callLog, QString receiverName, QString pairShown)
        : Recorder(callLog, std::move(receiverName)), pair(std::move(pairShown))
    {
    }
    QString currencyPair() const override { return pair; }
    void updateRate(const push::RateRow &rate) override { rec(QStringLiteral("updateRate ") + rateText(rate)); }
    void updatePosition(const std::optional<push::SummaryRowList> &summary) override
    {
        // An absent summary is logged as "none", an empty one as "updatePosition 0".
        rec(summary ? QStringLiteral("updatePosition %1").arg(summary->size()) : QStringLiteral("updatePosition none"));
    }
    void showDealtMessage(const push::OrderDetails &details) override { rec(QStringLiteral("showDealtMessage ") + detailsText(details)); }
    QString pair;
};

struct FakeCloseOrder : CloseOrderPushReceiver, Recorder
{
    FakeCloseOrder(CallLog &callLog, QString receiverName, QString pairCode)
        : Recorder(callLog, std::move(receiverName)), code(std::move(pairCode))
    {
    }
    // The one flag answers both this and isWindowLoadedAndVisible, so a test cannot make the two
    // disagree.
    bool isDisplaying() const override { return displaying; }
    bool isWindowLoadedAndVisible() const override { return displaying; }
    QString positionSymbolCode() const override { return code; }
    void refreshRateData(const push::RateRow &rate) override { rec(QStringLiteral("refreshRateData ") + rateText(rate)); }
    void refreshPosList(const std::optional<push::PositionList> &positions) override
    {
        rec(positions ? QStringLiteral("refreshPosList %1").arg(positions->size()) : QStringLiteral("refreshPosList none"));
    }
    void showDealtMessage(const push::OrderDetails &details) override { rec(QStringLiteral("showDealtMessage ") + detailsText(details)); }
    QString code;
    bool displaying = true;
};

struct FakeOneClick : OneClickDealPushReceiver, Recorder
{
    using Recorder::Recorder;
    bool oneClickOrderInProgress() const override { return orderInProgress; }
    // Fixed at false, so orderInProgress alone decides whether this receiver reports a one-click
    // deal under way.
    bool oneClickCloseInProgress() const override { return false; }
    void staticShowDealtMessage(const push::OrderDetails &details) override
    {
        rec(QStringLiteral("staticShowDealtMessage ") + detailsText(details));
    }
    bool orderInProgress = true;
};

struct FakePackageOrderRunner : PackageOrderDealPushReceiver, Recorder
{
    using Recorder::Recorder;
    void showDealtMessage(const push::OrderDetails &details) override { rec(QStringLiteral("showDealtMessage ") + detailsText(details)); }
};

// Records the boxes the push layer asks for, and on which thread. The push
// error box follows the delegate's rules: nothing before the main window
// exists, one box at a time.
class RecordingPushDelegate : public AppDelegateInterface
{
public:
    explicit RecordingPushDelegate(CallLog &log) : m_log(log) {}
    void showParseJsonError(const QString &message) override { m_log.add(QStringLiteral("delegate"), QStringLiteral("parse ") + message); }
    int logMode() const override { return 0; }
    void showPushErrorBox(const QString &message) override
    {
        // A suppressed box leaves no entry, so a test sees only the boxes that would have been
        // shown.
        if (!mainWindowExists || boxOpen)
            return;
        boxOpen = true;
        m_log.add(QStringLiteral("delegate"), QStringLiteral("pushError ") + message);
    }
    void showHeartBeatTimeoutWarningBox() override { m_log.add(QStringLiteral("delegate"), QStringLiteral("heartbeat")); }
    void showMaintenaceFishedMessageBox() override { m_log.add(QStringLiteral("delegate"), QStringLiteral("maintenanceFinished")); }
    int showServerSavedSettingBox(const QString &title, const QString &, const QString &) override
    {
        m_log.add(QStringLiteral("delegate"), QStringLiteral("serverSavedSettingBox ") + title);
        // Returns at once with the preset answer, where a real box would wait for the user; only
        // the title is logged.
        return boxAnswer;
    }
    void serverSavedSettingChanged() override { m_log.add(QStringLiteral("delegate"), QStringLiteral("serverSavedSettingChanged")); }

    bool mainWindowExists = true;
    // Set by showPushErrorBox and never cleared in this class: a test puts it back to false to act
    // as the user closing the box, after which the next error is logged again.
    bool boxOpen = false;
    int boxAnswer = 1;

private:
    CallLog &m_log;
};
