#pragma once
// The chart model benchmark is made of sections, one a file; each registers
// itself with CVN_BENCH_SECTION and prints its own figures.
#include <functional>
#include <vector>

struct BenchSection
{
    const char *name;
    // quick: the short run of CI (fewer bars and rounds).
    std::function<void(bool quick)> run;
};

inline std::vector<BenchSection> &benchSections()
{
    static std::vector<BenchSection> sections;
    return sections;
}

struct BenchSectionRegistrar
{
    BenchSectionRegistrar(const char *name, std::function<void(bool)> run)
    { benchSections().push_back({name, std::move(run)}); }
};

#define CVN_BENCH_SECTION(id, name, fn) static const BenchSectionRegistrar cvnBenchSection_##id(name, fn)
