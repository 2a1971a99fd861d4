#pragma once
// Shared by the fuzz programs: a home of their own (nothing reaches the
// user's), the application object the readers expect, the input as Qt
// bytes, and a check that fails the run loudly.
#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include "support/SealedHome.h"

inline void fuzzStartApplication()
{
    static const SealedHome home;
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
}

inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// An invariant the code promises; a broken one is a finding like a crash.
#define FUZZ_CHECK(condition)                                                    \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                         #condition);                                            \
            std::abort();                                                        \
        }                                                                        \
    } while (0)
