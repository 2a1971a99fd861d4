// Prints the chart model's figures: each registered section in turn.
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "BenchSection.h"

namespace {

void usage(FILE *to)
{
    std::fprintf(to,
                 "usage: chart_model_bench [--short]\n"
                 "Prints the chart model's figures: the indicators' time per bar beside plain\n"
                 "one-pass forms, by period, and for a live rate; a pushed rate folded into bars.\n"
                 "  --short   the short run (fewer bars and rounds), as the test script runs it\n"
                 "  --help    this text\n");
}

} // namespace

int main(int argc, char **argv)
{
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            quick = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "chart_model_bench: unknown argument \"%s\"\n", argv[i]);
            usage(stderr);
            return 2;
        }
    }
    QCoreApplication app(argc, argv);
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
