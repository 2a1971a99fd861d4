// The rate screens under pushed rates. Opens, offscreen, a main window whose
// tab holds a rate list and a rate panel of 40 pairs (--pairs), and feeds
// them rates through the real push path (receive queue, push manager and
// calculation, data cache, the screen queues of the fan-out, each screen's
// push adapter on the GUI thread) at 50, 200 and 1,000 rates per second,
// 10 s each. For each rate it prints:
//   - the share of the time the GUI thread was busy (its processor time over
//     the wall time) and the whole process's processor time over the wall
//     time (all threads; the steadier figure on a shared machine);
//   - the lateness of the flash ticks (0.0625 s apart) after their due time:
//     p50, p99 and max;
//   - wire to pixel: the time from a rate's line arriving (the moment it is
//     handed to the receive queue, as the socket's reader does) to the end of
//     the first paint after the rate list's row shows it, p50 and p99, over
//     the rates that were shown (a rate overtaken by the next one of its pair
//     before a paint is never shown: "shown" counts the others). Each rate
//     carries a time of its own (a second later than the one before), which
//     the row's time column shows, so a rate is told from the others of its
//     pair even when its bid is the same.
// With --paints it also prints the paint events per second of each kind of
// widget (what a rate costs in repaints).
// See --help for the options.
#include <QApplication>
#include <QPaintEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <time.h>

#include "BenchOptions.h"
#include "BenchFixtures.h"
#include "BenchGoals.h"
#include "WebService/MarketConditionLookup.h"
#include "core/Configuration.h"
#include "core/WindowRegistry.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/SettingScreen.h"
#include "core/settings/TabSetting.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/api/ScreenTypes.h"
#include "platform/SerialQueue.h"
#include "calculation/Calculation.h"
#include "push/cache/DataProvider.h"
#include "push/records/EventNotificationPushData.h"
#include "push/dispatch/PushManager.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "push/records/RatePushData.h"
#include "ui/kit/RateFlashClock.h"
#include "rates/RateListViewCtr.h"
#include "rates/RatePanelViewCtr.h"
#include "rates/TableCustom.h"
#include "ui/kit/KeyedTableModel.h"

namespace {

const char *kCurrencies[] = {"USD", "EUR", "GBP", "AUD", "NZD", "CAD", "CHF", "ZAR", "TRY", "MXN",
                             "HKD", "SGD", "NOK", "SEK", "CNH", "PLN", "HUF", "CZK", "DKK", "INR"};

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Calls `afterPaint` once a window has painted and flushed what changed
// (the end of the update request that paints it); counts the paint events
// by the widget's class when asked.
class BenchApplication : public QApplication
{
public:
    using QApplication::QApplication;
    std::function<void()> afterPaint;
    bool countPaints = false;
    std::map<std::string, int> paintsByClass;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (countPaints && event->type() == QEvent::Paint)
            ++paintsByClass[receiver->metaObject()->className()];
        const bool paints = event->type() == QEvent::UpdateRequest && receiver->isWidgetType()
            && static_cast<QWidget *>(receiver)->isWindow();
        const bool done = QApplication::notify(receiver, event);
        if (paints && afterPaint)
            afterPaint();
        return done;
    }
};

// Rates handed to the receive queue and not yet seen on screen, per pair:
// the time text the row shows for it and the moment its line arrived.
class WireToPixel
{
public:
    explicit WireToPixel(int pairs)
        : m_pending(size_t(pairs))
    {
    }
    void arrived(int pair, const QString &time, qint64 at)
    {
        std::lock_guard lock(m_mutex);
        m_pending[size_t(pair)].push_back({time, at});
    }
    // After a paint: the pairs whose pending rate the list now shows.
    void painted(const std::function<QString(int pair)> &shownTime)
    {
        const qint64 now = steadyNs();
        std::lock_guard lock(m_mutex);
        for (size_t pair = 0; pair < m_pending.size(); ++pair) {
            auto &pending = m_pending[pair];
            if (pending.empty())
                continue;
            const QString shown = shownTime(int(pair));
            // The rate shown; the older ones were overtaken.
            for (size_t i = pending.size(); i-- > 0;) {
                if (pending[i].time == shown) {
                    m_latency.push_back(now - pending[i].at);
                    pending.erase(pending.begin(), pending.begin() + qsizetype(i) + 1);
                    break;
                }
            }
        }
    }
    std::vector<qint64> take()
    {
        std::lock_guard lock(m_mutex);
        for (auto &p : m_pending)
            p.clear();
        return std::exchange(m_latency, {});
    }

private:
    struct Arrival
    {
        QString time;
        qint64 at;
    };
    std::mutex m_mutex;
    std::vector<std::deque<Arrival>> m_pending;
    std::vector<qint64> m_latency;
};

double percentile(std::vector<qint64> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return double(v[i]) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    bool shortRun = false;
    int pairCount = 40;
    int onlyRate = 0;
    int seconds = 0;
    BenchOptions options("rate_screens_bench",
                         "Feeds pushed rates through the push path to a rate list and a rate panel, offscreen, and\n"
                         "prints the GUI thread's and the process's processor time, the flash ticks' lateness and\n"
                         "the time from a rate's arrival to the paint that shows it.");
    options.flag("--short", &shortRun, "2 s per rate instead of 10");
    options.count("--pairs", &pairCount, 1, 400, "currency pairs, half of them quoted in yen");
    options.count("--rate", &onlyRate, 1, 100000, "this many rates per second only (default: 50, 200, 1000)");
    options.count("--seconds", &seconds, 1, 3600, "seconds per rate (default: 10, or 2 with --short)");
    bool paints = false;
    options.flag("--paints", &paints, "also print the paint events per second by kind of widget");
    options.note("Goals (figures, not tests): at 200 rates/s the GUI thread under 15 % busy, the flash ticks'\n"
                 "p99 lateness at most 6 ms, and wire to pixel p99 under 70 ms.");
    if (const std::optional<int> exit = options.parse(argc, argv))
        return *exit;
    if (seconds == 0)
        seconds = shortRun ? 2 : 10;

    // An offscreen screen that holds the whole window (the platform's own is
    // 800 x 800, and a window is kept within its screen).
    QTemporaryDir screenDir;
    const QString screens = screenDir.filePath(QStringLiteral("screens.json"));
    {
        QFile file(screens);
        if (!screenDir.isValid() || !file.open(QIODevice::WriteOnly)
            || file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 2560, "height": 1600}]})") < 0) {
            std::fprintf(stderr, "rate_screens_bench: cannot write %s\n", qPrintable(screens));
            return 1;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    BenchApplication app(argc, argv);

    // Half the pairs in yen, half in dollars.
    DataProvider cache;
    setDataProvider(&cache);
    BenchLookup lookup;
    BenchServices services;
    DataProvider::MarketConditionList pairs;
    DataProvider::RateList rates;
    DataProvider::StoredMarketConditionList stored;
    QList<double> mid;
    const int yenPairs = (pairCount + 1) / 2;
    const auto inYen = [yenPairs](int i) { return i < yenPairs; };
    for (int i = 0; i < pairCount; ++i) {
        auto p = std::make_shared<MarketConditionDtos>();
        p->symbolCode = QString::number(i + 1);
        p->symbolText = inYen(i) && i < 20 ? QStringLiteral("%1/JPY").arg(QLatin1String(kCurrencies[i]))
            : inYen(i)                     ? QStringLiteral("X%1/JPY").arg(i)
                                           : QStringLiteral("X%1/USD").arg(i);
        p->decimalEffectiveDigit = inYen(i) ? QStringLiteral("3") : QStringLiteral("5");
        p->lotAmount = QStringLiteral("10000");
        p->symbolSequence = i + 1;
        pairs.append(p);
        lookup.add(p);
        stored.append(MarketCondition::initWithMarketConditionDto(*p));
        mid.append(inYen(i) ? 100.0 + i : 1.0 + i / 1000.0);
        auto r = std::make_shared<PriceAndQuotationDtos>();
        r->symbolCode = p->symbolCode;
        r->currpairText = p->symbolText;
        r->bidRate = QString::number(mid.last(), 'f', inYen(i) ? 3 : 5);
        r->askRate = r->bidRate;
        r->openPrice = r->bidRate;
        r->highPrice = r->bidRate;
        r->lowPrice = r->bidRate;
        r->previousClosePrice = r->bidRate;
        rates.append(r);
    }
    cache.setSoftArrMarketConditionServerForCalculating(pairs);
    cache.setSoftArrMarketConditionStoredForCalculating(stored);
    cache.setSoftArrRateListForCalculating(rates);
    Configuration::getConfiguration().setRateListCurrencyPair(
        Configuration::PairRecordList(pairs.begin(), pairs.end()));
    Configuration::getConfiguration().setRatePanelCurrencyPair(
        Configuration::PairRecordList(pairs.begin(), pairs.end()));

    // The push path.
    WindowRegistry::shared().clear();
    PushReceiverRegistry receivers(WindowRegistry::shared());
    Calculation calculation(&cache, &lookup, &services);
    PushManager manager(calculation, &cache, &receivers, &lookup);
    PushManager::Services s;
    s.getAccountInfo = []() -> std::optional<AccountMarginInfoDto> { return std::nullopt; };
    s.getProfitLossSummary = [](bool) -> std::optional<ProfitLossSummaryResultDto> { return std::nullopt; };
    manager.setServices(s);
    platform::SerialQueue receive(QStringLiteral("Bench.Receive"));

    // The main window with a rate list and a rate panel.
    ScreenTypes::registerScreenFactory(RateListViewCtr::kScreenType, [] { return new RateListViewCtr(); });
    ScreenTypes::registerScreenFactory(RatePanelViewCtr::kScreenType, [] { return new RatePanelViewCtr(); });
    MainWinCtr::Dependencies deps;
    deps.dataProvider = &cache;
    MainWinCtr window(deps);
    auto layout = MainWinSetting::initWithDefault();
    layout->arrayTab.clear();
    auto tab = TabSetting::initWithDefault();
    tab->tabIndex = 0;
    tab->tabName = QStringLiteral("Rates");
    // The two screens alone (a new tab record comes with the default screens).
    tab->arrayScreen.clear();
    for (auto [type, rect] : {std::pair<int, QRectF>{3, QRectF(0, 0, 900, 1100)},
                              std::pair<int, QRectF>{4, QRectF(910, 0, 900, 1100)}}) {
        auto screen = SettingScreen::initWithDefault();
        screen->screenType = type;
        screen->rectMDI = rect;
        screen->isMDI = true;
        tab->arrayScreen.append(screen);
    }
    layout->arrayTab.append(tab);
    layout->selectedTabIndex = 0;
    layout->mainRect = QRectF(0, 0, 1840, 1300);
    window.setMainWinSetting(layout);
    window.showWindow();
    receivers.setSelectedTab(0);
    {
        QEventLoop settle;
        QTimer::singleShot(500, &settle, &QEventLoop::quit);
        settle.exec();
    }

    std::vector<qint64> lateness;
    lateness.reserve(100000);
    RateFlashClock::setGlobalLatenessObserver([&lateness](qint64 ns) { lateness.push_back(ns); });

    // What the rate list shows of each pair, read after each paint.
    auto *list = window.findChild<RateListViewCtr *>();
    auto *table = list ? list->idTableView() : nullptr;
    const auto *model = table ? dynamic_cast<const KeyedTableModelBase *>(table->model()) : nullptr;
    if (!model) {
        std::fprintf(stderr, "rate_screens_bench: the rate list did not open\n");
        return 1;
    }
    auto *panel = window.findChild<RatePanelViewCtr *>();
    if (!panel || panel->visibleRegion().isEmpty() || list->visibleRegion().isEmpty()) {
        std::fprintf(stderr, "rate_screens_bench: the rate list and the rate panel are not both on screen\n");
        return 1;
    }
    int timeColumn = -1;
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("strTimeCal"))
            timeColumn = c;
    WireToPixel wire(pairCount);
    app.afterPaint = [&] {
        wire.painted([&](int pair) {
            const int row = model->rowOfKey(QString::number(pair + 1));
            return row < 0 ? QString() : model->data(model->index(row, timeColumn)).toString();
        });
    };
    app.countPaints = paints;
    // Each rate a second after the one before, from 10:00:00 on through all
    // the runs (40,000 rates stay within the trading day).
    const QTime firstTime(10, 0, 0);
    int rateNumber = 0;

    std::printf("rate screens: %d pairs, rate list and rate panel, %d s per rate\n", pairCount, seconds);
    std::printf("%8s %8s %9s %9s %7s %9s %9s %9s %7s %9s %9s\n", "rates/s", "pushed", "gui busy", "proc cpu", "ticks",
                "late p50", "late p99", "late max", "shown", "w2p p50", "w2p p99");
    std::vector<int> perSecondList{50, 200, 1000};
    if (onlyRate > 0)
        perSecondList = {onlyRate};
    // The figures at 200 rates/s, which the goals are judged on.
    struct GoalFigures
    {
        double guiBusy, lateP99, wireP99;
    };
    std::optional<GoalFigures> at200;
    // The machine's other work over the run at 200 rates/s (a short run
    // judges no time on a loaded machine).
    double othersShareAt200 = -1;
    for (int perSecond : perSecondList) {
        lateness.clear();
        wire.take();
        app.paintsByClass.clear();
        std::atomic<bool> stop{false};
        std::atomic<int> pushed{0};
        std::thread feeder([&] {
            QRandomGenerator random(7);
            QList<double> m = mid;
            const auto start = std::chrono::steady_clock::now();
            for (int n = 0; !stop.load(); ++n) {
                const auto due = start + std::chrono::microseconds(qint64(n) * 1000000 / perSecond);
                std::this_thread::sleep_until(due);
                const int i = n % pairCount;
                const bool yen = inYen(i);
                const double step = (random.bounded(3) - 1) * (yen ? 0.001 : 0.00001);
                m[i] += step;
                const int digits = yen ? 3 : 5;
                const QString bid = QString::number(m[i], 'f', digits);
                const QString ask = QString::number(m[i] + (yen ? 0.003 : 0.00003), 'f', digits);
                const QTime time = firstTime.addSecs(rateNumber++ % 40000);
                const qint64 arrived = steadyNs();
                RatePushData r = RatePushData::initWithString(
                    QStringLiteral("%1,2024.01.05.%2,%3,%4,1")
                        .arg(QString::number(i + 1), time.toString(QStringLiteral("HH.mm.ss")), ask, bid));
                r.marketCondition = lookup.byCode.value(QString::number(i + 1));
                wire.arrived(i, time.toString(QStringLiteral("HH:mm:ss")), arrived);
                receive.async([&manager, r]() mutable { manager.pushHandler(PushRecord(std::move(r)), false); });
                pushed.fetch_add(1);
            }
        });
        const MachineWatch machine;
        const qint64 cpuStart = guiThreadCpuNs();
        const qint64 processStart = processCpuNs();
        QElapsedTimer run;
        run.start();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double wallNs = double(run.nsecsElapsed());
        const double share = double(guiThreadCpuNs() - cpuStart) / wallNs;
        const double processShare = double(processCpuNs() - processStart) / wallNs;
        stop.store(true);
        feeder.join();
        receive.sync([] {});
        manager.waitUntilScreenQueuesIdle();
        const std::vector<qint64> shown = wire.take();
        std::printf("%8d %8d %8.1f%% %8.1f%% %7zu %7.2fms %7.2fms %7.2fms %7zu %7.2fms %7.2fms\n", perSecond,
                    pushed.load(), share * 100.0, processShare * 100.0, lateness.size(), percentile(lateness, 0.5),
                    percentile(lateness, 0.99), percentile(lateness, 1.0), shown.size(), percentile(shown, 0.5),
                    percentile(shown, 0.99));
        if (perSecond == 200) {
            at200 = GoalFigures{share * 100.0, percentile(lateness, 0.99), percentile(shown, 0.99)};
            othersShareAt200 = machine.othersShare();
        }
        if (paints) {
            std::vector<std::pair<int, std::string>> byCount;
            for (const auto &[name, count] : app.paintsByClass)
                byCount.emplace_back(count, name);
            std::sort(byCount.rbegin(), byCount.rend());
            std::printf("%8s paints per second:", "");
            for (const auto &[count, name] : byCount)
                std::printf(" %s %.0f", name.c_str(), count / (wallNs / 1e9));
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    char run[96];
    std::snprintf(run, sizeof run, "over %d s at 200 rates/s, on the machine that ran it", seconds);
    const std::string busyOn = std::string("the GUI thread's processor time over the wall time ") + run + " (a share)";
    const std::string lateOn = std::string("the 99th percentile of the ticks' lateness, wall time, ") + run
        + " (a time: a wake the loaded machine makes late counts)";
    const std::string wireOn = std::string("the 99th percentile over the rates shown, wall time, ") + run + " (a time)";
    const BenchGoal goals[] = {
        {"the GUI thread's share at 200 rates/s", GoalBound::Under, 15, "%", busyOn.c_str()},
        {"the flash ticks' lateness after their due time at 200 rates/s (p99)", GoalBound::AtMost, 6, "ms",
         lateOn.c_str()},
        {"wire to pixel at 200 rates/s (p99)", GoalBound::Under, 70, "ms", wireOn.c_str()},
    };
    const double GoalFigures::*figures[] = {&GoalFigures::guiBusy, &GoalFigures::lateP99, &GoalFigures::wireP99};
    for (size_t g = 0; g < std::size(goals); ++g) {
        if (at200 && shortRun)
            goals[g].printUnlessLoaded((*at200).*figures[g], othersShareAt200);
        else if (at200)
            goals[g].print((*at200).*figures[g]);
        else
            goals[g].printNotMeasured("--rate other than 200");
    }
    app.afterPaint = nullptr;
    RateFlashClock::setGlobalLatenessObserver(nullptr);
    WindowRegistry::shared().clear();
    setDataProvider(nullptr);
    return 0;
}
