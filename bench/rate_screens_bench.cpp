// The rate screens under pushed rates. Opens, offscreen, a main window whose
// tab holds a rate list and a rate panel of 40 pairs, and feeds them rates
// through the real push path (receive queue, push manager and calculation,
// data cache, the screen queues of the fan-out, each screen's push adapter
// on the GUI thread) at 50, 200 and 1,000 rates per second, 10 s each. For
// each rate it prints the share of the time the GUI thread was busy (its
// processor time over the wall time) and the lateness of the flash
// ticks (0.0625 s apart) after their due time: p50, p99 and max.
//
// "--short" runs 2 s per rate.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <time.h>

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
#include "push/Calculation.h"
#include "push/DataProvider.h"
#include "push/EventNotificationPushData.h"
#include "push/PushManager.h"
#include "push/PushReceiverRegistry.h"
#include "push/RatePushData.h"
#include "rates/RateFlashClock.h"
#include "rates/RateListViewCtr.h"
#include "rates/RatePanelViewCtr.h"

namespace {

const char *kCurrencies[] = {"USD", "EUR", "GBP", "AUD", "NZD", "CAD", "CHF", "ZAR", "TRY", "MXN",
                             "HKD", "SGD", "NOK", "SEK", "CNH", "PLN", "HUF", "CZK", "DKK", "INR"};

class BenchLookup : public MarketConditionLookup
{
public:
    QHash<QString, std::shared_ptr<const MarketConditionDtos>> byCode, byText;
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &c) const override
    {
        return byCode.value(c);
    }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &t) const override
    {
        return byText.value(t);
    }
};

class BenchServices : public CalculationServices
{
public:
    int currencyPairMarginCalculationSystem() const override { return 2; }
    double currencyPairAlertRatio() const override { return 1.0; }
    double currencyPairLossCutRatio() const override { return 0.5; }
    void playDealSound() override {}
};

// The GUI thread's busy time: the processor time it used (it runs alone on
// its core; waiting in its event loop uses none).
qint64 guiThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool shortRun = argc > 1 && std::strcmp(argv[1], "--short") == 0;
    const int seconds = shortRun ? 2 : 10;

    // 40 pairs: 20 in yen, 20 in dollars.
    DataProvider cache;
    setDataProvider(&cache);
    BenchLookup lookup;
    BenchServices services;
    DataProvider::MarketConditionList pairs;
    DataProvider::RateList rates;
    DataProvider::StoredMarketConditionList stored;
    QList<double> mid;
    for (int i = 0; i < 40; ++i) {
        auto p = std::make_shared<MarketConditionDtos>();
        p->symbolCode = QString::number(i + 1);
        p->symbolText = i < 20 ? QStringLiteral("%1/JPY").arg(QLatin1String(kCurrencies[i]))
                               : QStringLiteral("%1/USD").arg(QLatin1String(kCurrencies[std::min(i - 19, 19)]));
        if (i >= 20)
            p->symbolText = QStringLiteral("X%1/USD").arg(i);
        p->decimalEffectiveDigit = i < 20 ? QStringLiteral("3") : QStringLiteral("5");
        p->lotAmount = QStringLiteral("10000");
        p->symbolSequence = i + 1;
        pairs.append(p);
        lookup.byCode.insert(*p->symbolCode, p);
        lookup.byText.insert(*p->symbolText, p);
        stored.append(MarketCondition::initWithMarketConditionDto(*p));
        mid.append(i < 20 ? 100.0 + i : 1.0 + i / 100.0);
        auto r = std::make_shared<PriceAndQuotationDtos>();
        r->symbolCode = p->symbolCode;
        r->currpairText = p->symbolText;
        r->bidRate = QString::number(mid.last(), 'f', i < 20 ? 3 : 5);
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
    PushManager manager(&cache, &receivers, &lookup, &services);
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

    std::printf("rate screens: 40 pairs, rate list and rate panel, %d s per rate\n", seconds);
    std::printf("%10s %10s %10s %10s %10s %10s %10s\n", "rates/s", "pushed", "gui busy", "ticks", "late p50",
                "late p99", "late max");
    for (int perSecond : {50, 200, 1000}) {
        lateness.clear();
        std::atomic<bool> stop{false};
        std::atomic<int> pushed{0};
        std::thread feeder([&] {
            QRandomGenerator random(7);
            QList<double> m = mid;
            const auto start = std::chrono::steady_clock::now();
            for (int n = 0; !stop.load(); ++n) {
                const auto due = start + std::chrono::microseconds(qint64(n) * 1000000 / perSecond);
                std::this_thread::sleep_until(due);
                const int i = n % 40;
                const double step = (random.bounded(3) - 1) * (i < 20 ? 0.001 : 0.00001);
                m[i] += step;
                const int digits = i < 20 ? 3 : 5;
                const QString bid = QString::number(m[i], 'f', digits);
                const QString ask = QString::number(m[i] + (i < 20 ? 0.003 : 0.00003), 'f', digits);
                RatePushData r = RatePushData::initWithString(
                    QStringLiteral("%1,2024.01.05.10.00.01,%2,%3,1").arg(QString::number(i + 1), ask, bid));
                r.marketCondition = lookup.byCode.value(QString::number(i + 1));
                receive.async([&manager, r]() mutable { manager.pushHandler(PushRecord(std::move(r)), false); });
                pushed.fetch_add(1);
            }
        });
        const qint64 cpuStart = guiThreadCpuNs();
        QElapsedTimer run;
        run.start();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double wallNs = double(run.nsecsElapsed());
        const double share = double(guiThreadCpuNs() - cpuStart) / wallNs;
        stop.store(true);
        feeder.join();
        receive.sync([] {});
        manager.waitUntilScreenQueuesIdle();
        std::printf("%10d %10d %9.1f%% %10zu %8.2fms %8.2fms %8.2fms\n", perSecond, pushed.load(), share * 100.0,
                    lateness.size(), percentile(lateness, 0.5), percentile(lateness, 0.99),
                    percentile(lateness, 1.0));
        std::fflush(stdout);
    }
    RateFlashClock::setGlobalLatenessObserver(nullptr);
    WindowRegistry::shared().clear();
    setDataProvider(nullptr);
    return 0;
}
