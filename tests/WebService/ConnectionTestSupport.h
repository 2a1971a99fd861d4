#pragma once
// Fixture pieces for tests of the request machinery: a delegate that records
// the boxes it is asked for, the log entries the machinery writes, and ways to
// run a call on a worker thread while the GUI thread keeps serving hand-offs,
// and the sign-in of a demo user of the local trading service.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include "BuildConfig.h"
#include "WebService/ConnectionUtils.h"
#include "WebService/CurrentRateProvider.h"
#include "WebService/WebService.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/UserInfoDto.h"
#include "core/AppDelegateInterface.h"
#include "core/SharedRequestState.h"
#include "support/SessionWorkThreads.h"

class RecordingDelegate : public AppDelegateInterface
{
public:
    struct Box
    {
        QString kind;  // "parse", "common", "pull"
        QString text;
        bool onMainThread = false;
    };

    void showParseJsonError(const QString &message) override
    {
        add(QStringLiteral("parse"), message);
        if (parseErrorBox)
            parseErrorBox(message);
    }
    int logMode() const override { return 2; }
    OptionalText processPullError(const OptionalText &code) override
    {
        // Codes starting with "E" end the session in these tests.
        if (code && code->startsWith(QLatin1Char('E')))
            return QStringLiteral("central:") + *code;
        return std::nullopt;
    }
    void showCommonErrorBox(const QString &text) override { add(QStringLiteral("common"), text); }
    void showPullErrorBox(const QString &text) override { add(QStringLiteral("pull"), text); }
    SharedRequestState &requestState() override { return state; }

    QList<Box> boxes() const
    {
        QMutexLocker l(&m_mutex);
        return m_boxes;
    }
    QList<Box> boxesOf(const QString &kind) const
    {
        QList<Box> out;
        for (const Box &b : boxes())
            if (b.kind == kind)
                out.append(b);
        return out;
    }

    SharedRequestState state;
    // Shows the box of showParseJsonError besides recording it (a GUI
    // test's; set and called on the GUI thread).
    std::function<void(const QString &)> parseErrorBox;

private:
    void add(const QString &kind, const QString &text)
    {
        QMutexLocker l(&m_mutex);
        m_boxes.append({kind, text, QThread::currentThread() == QCoreApplication::instance()->thread()});
    }
    mutable QMutex m_mutex;
    QList<Box> m_boxes;
};

// The current rates the order operations read, as a test puts them (the
// data cache holds them in the program). Installed while it lives.
class TestRates : public CurrentRateProvider
{
public:
    using Row = std::shared_ptr<const PriceAndQuotationDtos>;
    TestRates() { setCurrentRateProvider(this); }
    ~TestRates() override
    {
        if (currentRateProvider() == this)
            setCurrentRateProvider(nullptr);
    }
    TestRates(const TestRates &) = delete;
    TestRates &operator=(const TestRates &) = delete;

    Row currentRate(const QString &symbolCode) const override
    {
        QMutexLocker l(&m_mutex);
        return m_rows.value(symbolCode);
    }
    void put(const Row &row)
    {
        QMutexLocker l(&m_mutex);
        m_rows.insert(row->symbolCode.value_or(QString()), row);
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, Row> m_rows;
};

struct LogEntry
{
    QString prefix;
    QString text;
    bool important = false;
};

class LogRecorder
{
public:
    LogRecorder()
    {
        ConnectionUtils::setLogObserver([this](const QString &p, const QString &t, bool i) {
            QMutexLocker l(&m_mutex);
            m_entries.append({p, t, i});
        });
    }
    ~LogRecorder() { ConnectionUtils::setLogObserver({}); }
    QList<LogEntry> entries() const
    {
        QMutexLocker l(&m_mutex);
        return m_entries;
    }
    QList<LogEntry> withPrefix(const QString &prefix) const
    {
        QList<LogEntry> out;
        for (const LogEntry &e : entries())
            if (e.prefix == prefix)
                out.append(e);
        return out;
    }
    QString allText() const
    {
        QString all;
        for (const LogEntry &e : entries())
            all += e.prefix + e.text + QLatin1Char('\n');
        return all;
    }

private:
    mutable QMutex m_mutex;
    QList<LogEntry> m_entries;
};

// Lets queued main-thread work run for a while.
inline void processMainEvents(int ms = 50)
{
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (t.elapsed() < ms);
}

// A call running on a thread of its own, as the session's work (the test
// waits for it before its session ends); get() keeps the GUI thread serving
// hand-offs until it is done.
template <class T>
class WorkerCall
{
public:
    template <class F>
    explicit WorkerCall(F fn)
    {
        std::packaged_task<T()> task(std::move(fn));
        m_result = task.get_future();
        m_thread = testsupport::sessionThread(std::move(task));
    }
    T get()
    {
        while (m_result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_thread.join();
        return m_result.get();
    }

private:
    std::future<T> m_result;
    std::thread m_thread;
};

// Runs fn on a new thread and keeps the GUI thread serving hand-offs until it is done.
template <class F>
auto runOnWorker(F fn) -> decltype(fn())
{
    return WorkerCall<decltype(fn())>(std::move(fn)).get();
}

// Signs demo01 in at the local trading service (on a worker thread).
inline std::optional<UserInfoDto> loginDemoUser(WebService &service, NSCustomResult &envelope)
{
    const QString code = WebService::applicationVersionCode();
    return runOnWorker([&] {
        return service.loginWithUserId(QStringLiteral("demo01"), QStringLiteral("demo-pass"), QStringLiteral("1"),
                                       QStringLiteral("12"), WebService::applicationVersionText(code), code,
                                       QString::fromUtf8(BuildConfig::apiKey), QStringLiteral("1"),
                                       QStringLiteral("0"), envelope);
    });
}
