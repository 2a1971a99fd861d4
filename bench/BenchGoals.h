#pragma once
// The verdict of a benchmark's goal, one line each and in one form for every
// benchmark, so that a run's verdicts can be read (or grepped) together:
//
//   goal: <what>, <at most | under> <limit> <unit>: <figure> <unit> (met | NOT MET); judged on <what it is judged on>
//   goal: <what>, <at most | under> <limit> <unit>: <figure> <unit> (not judged: <why>); judged on <what it is judged on>
//   goal: <what>, <at most | under> <limit> <unit>: not measured in this run (<why>)
//
// "Judged on" says which figure decides: a time on the machine that runs
// the benchmark (a median of processor time, say: a verdict of that machine
// as much as of the code; docs/BENCHMARKS.md names the machine of its
// figures), or a ratio to a floor measured in the same run beside it (which
// a faster or slower machine moves less). A figure the run cannot judge
// (too few rounds for a figure so near its limit, a time taken while other
// work kept the machine busy, rounds that disagree) is printed with why,
// and no verdict either way.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

enum class GoalBound {
    AtMost,
    Under,
};

// A figure over rounds: the median, and the middle half's ends (the first
// and third quartiles), which say how well the rounds agree.
struct RoundsFigure
{
    double median = 0;
    double low = 0;
    double high = 0;
    int rounds = 0;

    static RoundsFigure of(std::vector<double> values)
    {
        RoundsFigure f;
        if (values.empty())
            return f;
        std::sort(values.begin(), values.end());
        const auto at = [&](double p) { return values[size_t(p * double(values.size() - 1) + 0.5)]; };
        f.median = at(0.5);
        f.low = at(0.25);
        f.high = at(0.75);
        f.rounds = int(values.size());
        return f;
    }
    // The same rounds in units of `unit` (a floor of the whole run, one
    // figure for every round, so the rounds keep their order).
    RoundsFigure over(double unit) const { return {median / unit, low / unit, high / unit, rounds}; }
};

// What the rest of the machine did over a span: the share of all its
// processors' time that other work kept busy (other processes, and the
// time the host took from this machine), from the system's counts
// (/proc/stat) less this process's own processor time.
class MachineWatch
{
public:
    // Other work that keeps more than this share of the processors busy
    // leaves a short run's times no verdict.
    static constexpr double LoadedShare = 0.75;

    MachineWatch() { restart(); }
    void restart()
    {
        m_start = counts();
        m_ownStartNs = ownNs();
    }
    // The share since the start (or the last restart), 0 to 1; -1 when the
    // system's counts cannot be read.
    double othersShare() const
    {
        const Counts now = counts();
        const double total = double(now.total - m_start.total);
        if (m_start.total == 0 || now.total == 0 || total <= 0)
            return -1;
        const double tick = 1e9 / double(sysconf(_SC_CLK_TCK));
        const double own = double(ownNs() - m_ownStartNs) / tick;
        return std::clamp((double(now.busy - m_start.busy) - own) / total, 0.0, 1.0);
    }
    static int processors() { return int(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN))); }
    // The reason of a short run's time left unjudged when the share was
    // above LoadedShare; empty when it was not (or is not known).
    static std::string loadedWhy(double share)
    {
        if (share <= LoadedShare)
            return {};
        char text[200];
        std::snprintf(text, sizeof text,
                      "other work kept %.0f %% of the %d processors busy while it was measured, and a short "
                      "run judges a time only on a machine less busy",
                      share * 100, processors());
        return text;
    }

private:
    struct Counts
    {
        unsigned long long busy = 0;
        unsigned long long total = 0;
    };
    static Counts counts()
    {
        Counts c;
        FILE *f = std::fopen("/proc/stat", "r");
        if (!f)
            return c;
        unsigned long long user, nice, system, idle, iowait, irq, softirq, steal;
        if (std::fscanf(f, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &user, &nice, &system, &idle, &iowait, &irq,
                        &softirq, &steal)
            == 8) {
            c.busy = user + nice + system + irq + softirq + steal;
            c.total = c.busy + idle + iowait;
        }
        std::fclose(f);
        return c;
    }
    static long long ownNs()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
    }
    Counts m_start;
    long long m_ownStartNs = 0;
};

struct BenchGoal
{
    const char *what;
    GoalBound bound;
    double limit;
    const char *unit; // "ms", "us", "%", "MB", "x", ...
    const char *judgedOn;

    bool metBy(double figure) const { return bound == GoalBound::AtMost ? figure <= limit : figure < limit; }

    // Prints the verdict line of the figure; answers whether it is met.
    bool print(double figure) const
    {
        const bool met = metBy(figure);
        printLine(figure, met ? "met" : "NOT MET");
        return met;
    }
    // The line of a figure the run cannot judge, and why.
    void printNotJudged(double figure, const std::string &why) const
    {
        printLine(figure, ("not judged: " + why).c_str());
    }
    // The line of a goal the run did not measure (another size or mode).
    void printNotMeasured(const char *why) const
    {
        std::printf("goal: %s, %s %g %s: not measured in this run (%s)\n", what, boundText(), limit, unit, why);
        std::fflush(stdout);
    }

    // A time (or a share of time) of a short run, the machine's other work
    // over it beside it (MachineWatch::othersShare): not judged when the
    // machine was loaded, else the verdict; answers whether it was judged.
    bool printUnlessLoaded(double figure, double othersShare) const
    {
        const std::string loaded = MachineWatch::loadedWhy(othersShare);
        if (loaded.empty()) {
            print(figure);
            return true;
        }
        printNotJudged(figure, loaded);
        return false;
    }
    // A figure over rounds: judged on the median when the middle half of the
    // rounds lies on one side of the limit, else printed with why it is
    // not judged. A time of a short run passes the machine's other work over
    // its rounds beside it (MachineWatch::othersShare), and is not judged
    // either when the machine was loaded; -1 where the load does not count.
    void printRounds(const RoundsFigure &rounds, double othersShare) const
    {
        if (const std::string loaded = MachineWatch::loadedWhy(othersShare); !loaded.empty()) {
            printNotJudged(rounds.median, loaded);
        } else if (metBy(rounds.low) != metBy(rounds.high)) {
            char why[200];
            std::snprintf(why, sizeof why,
                          "the middle half of its %d rounds, %s to %s %s, lies on both sides of the "
                          "limit",
                          rounds.rounds, text(rounds.low).c_str(), text(rounds.high).c_str(), unit);
            printNotJudged(rounds.median, why);
        } else {
            print(rounds.median);
        }
    }

private:
    const char *boundText() const { return bound == GoalBound::AtMost ? "at most" : "under"; }
    // Three figures, their zeros kept (3.00 ms beside a limit of 3 is not
    // 3), whole numbers from 100 on with one decimal.
    static std::string text(double figure)
    {
        char text[32];
        std::snprintf(text, sizeof text, figure >= 100 || figure <= -100 ? "%.1f" : "%#.3g", figure);
        return text;
    }
    void printLine(double figure, const char *verdict) const
    {
        std::printf("goal: %s, %s %g %s: %s %s (%s); judged on %s\n", what, boundText(), limit, unit,
                    text(figure).c_str(), unit, verdict, judgedOn);
        std::fflush(stdout);
    }
};
