#pragma once
// Sound playback. The program asks the installed backend for a sound and plays
// it; the default backend has no sounds, so nothing is heard until the window
// layer installs a real one.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// One playable sound. Used from the thread of its caller; a backend that
// needs a particular thread moves there itself.
class Sound
{
public:
    virtual ~Sound() = default;
    // The sound's name (a resource name, a file name or the name given).
    virtual QString name() const = 0;
    virtual bool isPlaying() const = 0;
    // Starts playing from the beginning; false when it cannot be played.
    virtual bool play() = 0;
    virtual void stop() = 0;
    virtual void setVolume(double fraction) = 0; // 0.0 to 1.0
    virtual void setLoops(bool loops) = 0;
    // Called once when playing ends, with whether it reached its end (false
    // when stopped). Replaces an earlier handler.
    virtual void setFinishedHandler(std::function<void(bool finished)> handler) = 0;
};
using SoundPtr = std::shared_ptr<Sound>;

class SoundBackend
{
public:
    virtual ~SoundBackend() = default;
    // A sound known by name (a system or bundle sound); nullptr when none.
    virtual SoundPtr soundNamed(const QString &name) = 0;
    // A sound read from a file by reference; nullptr when it cannot be read.
    virtual SoundPtr soundWithContentsOfFile(const QString &path) = 0;
    // A sound made from file data, carrying the given name; nullptr when the
    // data is no sound.
    virtual SoundPtr soundWithData(const QByteArray &data, const QString &name) = 0;
};

// The installed backend, or the silent default. Never null.
SoundBackend *soundBackend();
// Installs a backend (nullptr restores the silent default). Not owned.
void setSoundBackend(SoundBackend *backend);

} // namespace platform
