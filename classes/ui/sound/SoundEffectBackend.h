#pragma once
// The sound backend of the windowed program: plays WAV sounds through Qt
// Multimedia (QSoundEffect). The application delegate installs it
// (platform::setSoundBackend) once the application object exists.
//
// A sound is asked for and played from any thread; the backend plays it on
// the GUI thread and calls the finished handler there. Sounds known by name
// are the bundle's WAV resources of that name ("contract", "alert", "zou01",
// "se02-a", "se03-a"), one object per name. A file or data that is no
// uncompressed WAV gives no sound, so the caller can fall back to a built-in
// one.
//
// Without an audio output (a headless machine, no sound server) every sound
// is made but none plays: play() answers false, the finished handler is not
// called and nothing is written to the terminal. Whether an output exists is
// asked once, on the GUI thread, at the first play; the answer is written to
// the log.
#include <QHash>
#include <QMutex>
#include <functional>
#include <memory>
#include "platform/Sound.h"

// Whether the machine has an audio output, shared by the backend and its
// sounds: a play posted to the GUI thread can run after the backend is gone.
struct AudioOutputProbe;

class SoundEffectBackend : public platform::SoundBackend
{
public:
    // hasAudioOutput answers whether the machine has an audio output (asked
    // once, on the GUI thread); empty: the system's default output.
    explicit SoundEffectBackend(std::function<bool()> hasAudioOutput = {});
    ~SoundEffectBackend() override;

    platform::SoundPtr soundNamed(const QString &name) override;
    platform::SoundPtr soundWithContentsOfFile(const QString &path) override;
    platform::SoundPtr soundWithData(const QByteArray &data, const QString &name) override;
    // The bundle's WAV resource of the name as a track (PcmSoundTrack); a
    // new track on every call. GUI thread.
    platform::SoundTrackPtr trackNamed(const QString &name) override;

    // True when the bytes begin like a PCM WAV file that the player can read
    // (RIFF/WAVE with a format chunk of integer PCM, 8 or 16 bits).
    static bool isPlayableWav(const QByteArray &bytes);

    // Whether sounds can be heard: asked on first use (GUI thread), kept after.
    bool hasAudioOutput();
    // True once the GUI thread has found no audio output.
    bool hasOutputKnownAbsent() const;

private:
    std::shared_ptr<AudioOutputProbe> m_output;
    QMutex m_mutex;
    QHash<QString, platform::SoundPtr> m_named;
};
