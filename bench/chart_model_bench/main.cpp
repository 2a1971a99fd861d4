// Prints the chart model's figures: each registered section in turn.
//   chart_model_bench [--short]
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "BenchSection.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool quick = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--short") == 0)
            quick = true;
    auto sections = benchSections();
    std::sort(sections.begin(), sections.end(),
              [](const BenchSection &a, const BenchSection &b) { return std::strcmp(a.name, b.name) < 0; });
    for (const BenchSection &s : sections) {
        std::printf("== %s\n", s.name);
        std::fflush(stdout);
        s.run(quick);
    }
    return 0;
}
