#pragma once
// The verdict of a benchmark's goal, one line each and in one form for every
// benchmark, so that a run's verdicts can be read (or grepped) together:
//
//   goal: <what>, <at most | under> <limit> <unit>: <figure> <unit> (met | NOT MET); judged on <what it is judged on>
//   goal: <what>, <at most | under> <limit> <unit>: not measured in this run (<why>)
//
// "Judged on" says which figure decides: a time on the machine that runs
// the benchmark (a median of processor time, say: a verdict of that machine
// as much as of the code; docs/BENCHMARKS.md names the machine of its
// figures), or a ratio to a floor measured in the same run beside it (which
// a faster or slower machine moves less).
#include <cstdio>

enum class GoalBound {
    AtMost,
    Under,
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
        char text[32];
        // Three figures, whole numbers from 100 on with one decimal.
        std::snprintf(text, sizeof text, figure >= 100 || figure <= -100 ? "%.1f" : "%.3g", figure);
        std::printf("goal: %s, %s %g %s: %s %s (%s); judged on %s\n", what, boundText(), limit, unit, text, unit,
                    met ? "met" : "NOT MET", judgedOn);
        std::fflush(stdout);
        return met;
    }
    // The line of a goal the run did not measure (another size or mode).
    void printNotMeasured(const char *why) const
    {
        std::printf("goal: %s, %s %g %s: not measured in this run (%s)\n", what, boundText(), limit, unit, why);
        std::fflush(stdout);
    }

private:
    const char *boundText() const { return bound == GoalBound::AtMost ? "at most" : "under"; }
};
