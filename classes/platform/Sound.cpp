/*
 * Holds the process-wide backend pointer in an atomic; while it is null, callers get a static
 * backend whose lookups all return nullptr.
 */
#include "platform/Sound.h"

#include <atomic>

namespace platform {

namespace {

class SilentBackend : public SoundBackend
{
public:
    SoundPtr soundNamed(const QString &) override { return nullptr; }
    SoundPtr soundWithContentsOfFile(const QString &) override { return nullptr; }
    SoundPtr soundWithData(const QByteArray &, const QString &) override { return nullptr; }
};

SilentBackend g_silent;
std::atomic<SoundBackend *> g_backend{nullptr};

} // namespace

SoundBackend *soundBackend()
{
    SoundBackend *backend = g_backend.load(std::memory_order_acquire);
    return backend ? backend : &g_silent;
}

void setSoundBackend(SoundBackend *backend)
{
    // Pairs with the acquire load in soundBackend(): a thread that sees the new pointer also sees
    // the backend's construction.
    g_backend.store(backend, std::memory_order_release);
}

} // namespace platform
