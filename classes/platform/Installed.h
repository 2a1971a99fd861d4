#pragma once
// A process-wide object that one part of the program installs and the others
// ask for: until one is installed (or after it is taken back) the fallback
// answers, so the answer is never null. Read and replaced whole, any thread.
// Constant-initialised, so it may be asked for during static initialisation.
#include <atomic>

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
    void set(T *object) { m_installed.store(object, std::memory_order_release); }

private:
    T *m_fallback;
    std::atomic<T *> m_installed{nullptr};
};

} // namespace platform
