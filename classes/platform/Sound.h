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

// A long sound with a position that can be paused and sought: the
// background track of the sound settings. Used on the GUI thread.
class SoundTrack
{
public:
    virtual ~SoundTrack() = default;
    virtual QString name() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;
    // Plays from the current position: a paused track resumes, a stopped
    // one starts from its beginning; false when it cannot be played.
    virtual bool play() = 0;
    virtual void pause() = 0;
    // Stops and goes back to the beginning; the finished handler is told false.
    virtual void stop() = 0;
    // Seconds from the beginning, and the length in seconds (0 unknown).
    virtual double currentTime() const = 0;
    virtual void setCurrentTime(double seconds) = 0;
    virtual double duration() const = 0;
    virtual void setVolume(double fraction) = 0; // 0.0 to 1.0
    virtual void setLoops(bool loops) = 0;
    // Called when playing ends: true when the track ran to its end (never
    // while it loops), false when it was stopped. Replaces an earlier handler.
    virtual void setFinishedHandler(std::function<void(bool finished)> handler) = 0;
};
using SoundTrackPtr = std::shared_ptr<SoundTrack>;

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
    // A bundle track known by name; nullptr when the backend has none.
    virtual SoundTrackPtr trackNamed(const QString &name)
    {
        (void)name;
        return nullptr;
    }
};

// The installed backend, or the silent default. Never null.
SoundBackend *soundBackend();
// Installs a backend (nullptr restores the silent default). Not owned.
void setSoundBackend(SoundBackend *backend);

} // namespace platform
