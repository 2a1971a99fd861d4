#pragma once
// The client's memory under a stream, for client_stream_bench: what the
// process holds now, and the long mode, which runs the stream for a warm-up
// and then a measured span, a line a minute, and judges what the memory
// grew over the span.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

#include "BenchGoals.h"

// The process's memory now: resident (VmRSS, and its anonymous part
// RssAnon) and the heap (mallinfo2, every arena; the blocks mapped on their
// own counted in both).
struct StreamMemory
{
    double residentMb = 0;
    double anonymousMb = 0;
    double heapInUseMb = 0;
    double heapHeldMb = 0;

    static StreamMemory now()
    {
        StreamMemory m;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    m.residentMb = kbField(line, 6);
                else if (line.startsWith("RssAnon:"))
                    m.anonymousMb = kbField(line, 8);
            }
        const struct mallinfo2 info = mallinfo2();
        m.heapInUseMb = double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
        m.heapHeldMb = double(info.arena + info.hblkhd) / (1024.0 * 1024.0);
        return m;
    }

private:
    static double kbField(const QByteArray &line, int nameLength)
    {
        return double(line.mid(nameLength).trimmed().split(' ').value(0).toLongLong()) / 1024.0;
    }
};

// The long mode: the goal's durations are the defaults; shorter ones find
// what grows sooner, and are not judged.
struct LongMemoryMode
{
    static constexpr int kGoalWarmUpMinutes = 30;
    static constexpr int kGoalMeasuredMinutes = 90;
    static constexpr int kGoalCharts = 3;
    static constexpr double kGoalGrowthMb = 5;

    int warmUpMinutes = kGoalWarmUpMinutes;
    int measuredMinutes = kGoalMeasuredMinutes;

    // Runs the stream (runFor: the event loop for so many milliseconds) for
    // the warm-up and the measured span, printing a line a minute: the
    // rates a second the client took (newestRate: the service's number of
    // the newest rate the client holds) and its memory. Then the growth over
    // the span and the goal's verdict, or why the run is not the goal's
    // (notTheGoalsRun: null when it is).
    void run(const std::function<void(int)> &runFor, const std::function<qint64()> &newestRate,
             const char *notTheGoalsRun) const
    {
        std::printf("long memory mode: %d min of warm-up, then %d min measured, a line a minute\n", warmUpMinutes,
                    measuredMinutes);
        std::printf("%6s %9s %9s %9s %9s %9s | %s\n", "minute", "rates/s", "RSS MB", "anon MB", "heap MB", "held MB",
                    "since the warm-up's end: RSS / heap in use (MB)");
        std::fflush(stdout);
        StreamMemory start = StreamMemory::now();
        std::vector<double> minutes, resident, heapInUse;
        std::vector<double> ratesPerSecond;
        const int total = warmUpMinutes + measuredMinutes;
        for (int minute = 1; minute <= total; ++minute) {
            const qint64 firstRate = newestRate();
            QElapsedTimer wall;
            wall.start();
            runFor(60 * 1000);
            const double rates = double(newestRate() - firstRate) / (double(wall.nsecsElapsed()) / 1e9);
            const StreamMemory m = StreamMemory::now();
            if (minute == warmUpMinutes)
                start = m;
            const bool measured = minute >= warmUpMinutes;
            std::printf("%6d %9.0f %9.1f %9.1f %9.2f %9.1f |", minute, rates, m.residentMb, m.anonymousMb,
                        m.heapInUseMb, m.heapHeldMb);
            if (measured && minute > warmUpMinutes)
                std::printf(" %+.2f / %+.2f", m.residentMb - start.residentMb, m.heapInUseMb - start.heapInUseMb);
            else if (minute == warmUpMinutes)
                std::printf(" (the warm-up's end)");
            else
                std::printf(" (warm-up)");
            std::printf("\n");
            std::fflush(stdout);
            if (measured) {
                minutes.push_back(minute);
                resident.push_back(m.residentMb);
                heapInUse.push_back(m.heapInUseMb);
                if (minute > warmUpMinutes)
                    ratesPerSecond.push_back(rates);
            }
        }
        const StreamMemory end = StreamMemory::now();
        std::sort(ratesPerSecond.begin(), ratesPerSecond.end());
        const double medianRates = ratesPerSecond.empty() ? 0 : ratesPerSecond[ratesPerSecond.size() / 2];
        std::printf("growth over the %d measured minutes (median %.0f rates/s): resident %+.2f MB (the trend %+.3f MB "
                    "a minute), anonymous %+.2f MB, heap in use %+.2f MB (the trend %+.3f MB a minute), heap held "
                    "%+.2f MB\n",
                    measuredMinutes, medianRates, end.residentMb - start.residentMb, slope(minutes, resident),
                    end.anonymousMb - start.anonymousMb, end.heapInUseMb - start.heapInUseMb, slope(minutes, heapInUse),
                    end.heapHeldMb - start.heapHeldMb);
        char judgedOn[200];
        std::snprintf(judgedOn, sizeof judgedOn,
                      "the larger of the resident size's and the heap in use's change from the end of a %d-minute "
                      "warm-up to %d minutes later",
                      kGoalWarmUpMinutes, kGoalMeasuredMinutes);
        char what[160];
        std::snprintf(what, sizeof what, "memory growth with %d charts at 1,400 rates/s over %d minutes", kGoalCharts,
                      kGoalMeasuredMinutes);
        const BenchGoal growth{what, GoalBound::AtMost, kGoalGrowthMb, "MB", judgedOn};
        if (notTheGoalsRun)
            growth.printNotMeasured(notTheGoalsRun);
        else if (warmUpMinutes != kGoalWarmUpMinutes || measuredMinutes != kGoalMeasuredMinutes)
            growth.printNotMeasured("the warm-up or the measured span is not the goal's: 30 and 90 minutes");
        else
            growth.print(std::max(end.residentMb - start.residentMb, end.heapInUseMb - start.heapInUseMb));
    }

private:
    // The least-squares slope of y over x (0 with fewer than two points).
    static double slope(const std::vector<double> &x, const std::vector<double> &y)
    {
        const size_t n = x.size();
        if (n < 2)
            return 0;
        double mx = 0, my = 0;
        for (size_t i = 0; i < n; ++i) {
            mx += x[i];
            my += y[i];
        }
        mx /= double(n);
        my /= double(n);
        double sxy = 0, sxx = 0;
        for (size_t i = 0; i < n; ++i) {
            sxy += (x[i] - mx) * (y[i] - my);
            sxx += (x[i] - mx) * (x[i] - mx);
        }
        return sxx > 0 ? sxy / sxx : 0;
    }
};
