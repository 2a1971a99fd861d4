// Prints the chart model's figures: each registered section in turn.
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include "../BenchOptions.h"
#include "BenchSection.h"

int main(int argc, char **argv)
{
    bool quick = false;
    BenchOptions options("chart_model_bench",
                         "Prints the chart model's figures: the indicators' time per bar beside plain\n"
                         "one-pass forms, by period, and for a live rate; a pushed rate folded into bars.");
    options.flag("--short", &quick, "the short run (fewer bars and rounds), as the test script runs it");
    bool columnsOnly = false;
    options.flag("--columns", &columnsOnly, "only the indicators over a series' columns");
    if (const std::optional<int> exit = options.parse(argc, argv))
        return *exit;
    QCoreApplication app(argc, argv);
    // Both sides of every ratio return their output arrays to the heap and
    // take them again from it: no array is mapped afresh (and page-faulted
    // in, a cost of the kernel rather than of the indicator) for one side
    // and reused by the other.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    auto sections = benchSections();
    std::sort(sections.begin(), sections.end(),
              [](const BenchSection &a, const BenchSection &b) { return std::strcmp(a.name, b.name) < 0; });
    for (const BenchSection &s : sections) {
        if (columnsOnly && !std::strstr(s.name, "columns"))
            continue;
        std::printf("== %s\n", s.name);
        std::fflush(stdout);
        s.run(quick);
    }
    return 0;
}
