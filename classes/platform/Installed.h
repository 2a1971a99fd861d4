#pragma once
// A process-wide object that one part of the program installs and the others
// ask for: until one is installed (or after it is taken back) the fallback
// answers, so the answer is never null. Read and replaced whole, any thread.
// Constant-initialised, so it may be asked for during static initialisation.
// One object is installed at a time: installing another over it without
// taking the first back is a fault (CVN_ASSERT; the product goes on with the
// newer object).
#include <atomic>
#include "platform/Assert.h"

namespace platform {

template <class T>
class Installed
{
public:
    constexpr explicit Installed(T *fallback) : m_fallback(fallback) {}
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

    T *get() const
    {
        T *installed = m_installed.load(std::memory_order_acquire);
        return installed ? installed : m_fallback;
    }
    // nullptr restores the fallback. Not owned.
    void set(T *object)
    {
        T *previous = m_installed.exchange(object, std::memory_order_acq_rel);
        CVN_ASSERT(!object || !previous || previous == object, (void)previous);
    }

private:
    T *m_fallback;
    std::atomic<T *> m_installed{nullptr};
};

} // namespace platform
