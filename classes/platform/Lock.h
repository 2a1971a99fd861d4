#pragma once
// Lock objects and "atomic" properties.
#include <QMutex>
#include <QRecursiveMutex>
#include <mutex>

namespace platform {

// A lock object: recursive, so one thread may take it again while it holds it.
using LockObject = QRecursiveMutex;
using Locker = std::lock_guard<QRecursiveMutex>;

// A property that is read and replaced whole under a lock.
template <class T>
class Atomic
{
public:
    Atomic() = default;
    explicit Atomic(T v) : m_value(std::move(v)) {}
    T get() const { QMutexLocker l(&m_mutex); return m_value; }
    void set(T v) { QMutexLocker l(&m_mutex); m_value = std::move(v); }
    template <class F> auto with(F &&f) const { QMutexLocker l(&m_mutex); return f(m_value); }
    template <class F> auto mutate(F &&f) { QMutexLocker l(&m_mutex); return f(m_value); }

private:
    mutable QMutex m_mutex;
    T m_value{};
};

} // namespace platform
