/*
 * Makes sounds from named resources, files or raw WAV data, and plays the short ones through
 * QSoundEffect. An EffectSound can be called from any thread: it records the request in a
 * SoundState under a mutex and hands the work on the effect to the GUI thread. Each play gets a
 * number, by which late tasks and end signals are recognised as outdated. One AudioOutputProbe,
 * owned by the backend and held weakly by the sounds, decides whether anything is played. Longer
 * tracks go to PcmSoundTrack instead.
 */
#include "ui/sound/SoundEffectBackend.h"

#include "ui/sound/PcmSoundTrack.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>
#include <QtEndian>
#include "core/Log.h"
#include "platform/Bundle.h"
#include "platform/MainThread.h"

// g++ 12 at -O2 takes the atomics of the shared sound state for a write into
// a region of size 0 (a known false stringop-overflow on atomics reached
// through a shared pointer); clang and later g++ see nothing.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif

// Remembers whether the machine has an audio output, so that the possibly slow search is not
// repeated for each sound.
struct AudioOutputProbe
{
    explicit AudioOutputProbe(std::function<bool()> p)
        : probe(std::move(p))
    {
    }
    // Asked on the GUI thread at the first use, kept after; another thread
    // is told "yes" until then (the GUI thread asks when it plays).
    bool ask()
    {
        const int known = output.load();
        if (known >= 0)
            return known == 1;
        if (!platform::isMainThread())
            return true;
        const bool present = probe();
        // Only the GUI thread gets this far, so the test above and this store need no lock between
        // them.
        output = present ? 1 : 0;
        writeLog(QStringLiteral("Sound: "),
                 present ? QStringLiteral("audio output found") : QStringLiteral("no audio output; sounds stay silent"),
                 true);
        return present;
    }
    // False as long as nobody has asked; it does not start a search itself, so any thread may call
    // it.
    bool knownAbsent() const { return output.load() == 0; }

    const std::function<bool()> probe;
    std::atomic<int> output{-1}; // -1 not asked yet, 0 none, 1 present
};

namespace {

// Sound files larger than this are refused rather than read into memory.
constexpr qint64 kMaxSoundFileBytes = 32 * 1024 * 1024;

// What the GUI thread and the callers share of one sound. The effect itself
// is made, used and destroyed on the GUI thread only.
struct SoundState
{
    // Guards the handler, volume, loops, generation, reported and stopped. playing is written
    // under it too, but is atomic so that isPlaying() can read it without locking.
    QMutex mutex;
    std::function<void(bool)> handler;
    double volume = 1.0;
    bool loops = false;
    std::atomic<bool> playing{false};
    // Counts plays; a play's end is reported once, for the newest play only.
    quint64 generation = 0;
    quint64 reported = 0;
    // Set by stop() and cleared by play(); tells the effect's signal handler that the end was
    // asked for, not reached.
    bool stopped = false;
    QSoundEffect *effect = nullptr; // GUI thread
};

// Reports the end of the play numbered generation once.
void reportEnd(const std::shared_ptr<SoundState> &state, quint64 generation, bool finished)
{
    std::function<void(bool)> handler;
    {
        QMutexLocker l(&state->mutex);
        // The same end can arrive twice. When play 3 is stopped, stop() reports it and sets
        // reported to 3; the effect's own signal for play 3 then finds 3 >= 3 and is dropped. An
        // end of play 3 arriving after play 4 began fails the second test.
        if (state->reported >= generation || generation != state->generation)
            return;
        state->reported = generation;
        state->playing = false;
        handler = state->handler;
    }
    // Called with the mutex released: a handler that plays the sound again or changes its volume
    // locks the same mutex, which is not recursive.
    if (handler)
        handler(finished);
}

class EffectSound : public platform::Sound
{
public:
    EffectSound(std::weak_ptr<AudioOutputProbe> output, QString name, QUrl source, std::shared_ptr<QTemporaryFile> file)
        : m_output(std::move(output)),
          m_name(std::move(name)),
          m_source(std::move(source)),
          m_file(std::move(file)),
          m_state(std::make_shared<SoundState>())
    {
    }

    ~EffectSound() override
    {
        // The effect goes on the GUI thread, and the data file after it.
        std::shared_ptr<SoundState> state = m_state;
        // The task gets copies instead of this, because it may run after the destructor has
        // returned.
        std::shared_ptr<QTemporaryFile> file = m_file;
        platform::runOnMain([state, file]() mutable {
            delete state->effect;
            state->effect = nullptr;
            file.reset();
        });
    }

    QString name() const override { return m_name; }
    bool isPlaying() const override { return m_state->playing.load(); }

    bool play() override
    {
        quint64 generation;
        {
            QMutexLocker l(&m_state->mutex);
            // From here on, tasks and reports that carry an older number no longer count. playing
            // is set at once, so isPlaying() is true before the GUI thread has acted.
            generation = ++m_state->generation;
            m_state->stopped = false;
            m_state->playing = true;
        }
        std::shared_ptr<SoundState> state = m_state;
        std::weak_ptr<AudioOutputProbe> output = m_output;
        const QUrl source = m_source;
        const QString name = m_name;
        auto start = [state, output, source, name, generation] {
            // A backend gone meanwhile (the program ending) plays nothing.
            const std::shared_ptr<AudioOutputProbe> probe = output.lock();
            if (!probe || !probe->ask()) {
                QMutexLocker l(&state->mutex);
                // Only this play's own flag is taken back; a newer play has set it again for
                // itself.
                if (state->generation == generation)
                    state->playing = false;
                return;
            }
            if (!state->effect) {
                // Made at the first play and kept for later ones, so a sound that is never played
                // costs no effect.
                state->effect = new QSoundEffect;
                state->effect->setSource(source);
                QSoundEffect *effect = state->effect;
                // Weak, so that the effect's connections do not keep the state alive.
                std::weak_ptr<SoundState> weak = state;
                QObject::connect(effect, &QSoundEffect::playingChanged, effect, [weak, effect] {
                    auto s = weak.lock();
                    // The signal comes at the start of playing as well; only the change to not
                    // playing is an end.
                    if (!s || effect->isPlaying())
                        return;
                    quint64 current;
                    bool stopped;
                    {
                        // Copied out in a scope of its own, because reportEnd locks the same
                        // mutex.
                        QMutexLocker l(&s->mutex);
                        current = s->generation;
                        stopped = s->stopped;
                    }
                    reportEnd(s, current, !stopped);
                });
                QObject::connect(effect, &QSoundEffect::statusChanged, effect, [weak, effect, name] {
                    auto s = weak.lock();
                    // A source that cannot be loaded or decoded ends the play as unfinished, so a
                    // caller waiting for the handler still hears of it.
                    if (!s || effect->status() != QSoundEffect::Error)
                        return;
                    writeLog(QStringLiteral("Sound: "), QStringLiteral("cannot play ") + name, true);
                    quint64 current;
                    {
                        QMutexLocker l(&s->mutex);
                        current = s->generation;
                    }
                    reportEnd(s, current, false);
                });
            }
            double volume;
            bool loops;
            {
                QMutexLocker l(&state->mutex);
                // If plays 4 and 5 are both queued, the task of 4 finds generation 5 here and
                // leaves the effect to the task of 5.
                if (state->generation != generation)
                    return; // a newer play or a stop came first
                volume = state->volume;
                loops = state->loops;
            }
            state->effect->setVolume(float(volume));
            state->effect->setLoopCount(loops ? int(QSoundEffect::Infinite) : 1);
            if (state->effect->isPlaying())
                state->effect->stop();
            state->effect->play();
        };
        const std::shared_ptr<AudioOutputProbe> probe = m_output.lock();
        // On the GUI thread the answer is settled before returning, so even the first play can
        // answer false. On another thread an unknown output counts as present: play() answers true
        // and the queued task asks.
        if (probe && platform::isMainThread())
            probe->ask(); // asked once, here
        if (!probe || probe->knownAbsent()) {
            QMutexLocker l(&m_state->mutex);
            if (m_state->generation == generation)
                m_state->playing = false;
            return false;
        }
        platform::runOnMain(std::move(start));
        return true;
    }

    void stop() override
    {
        quint64 generation;
        {
            QMutexLocker l(&m_state->mutex);
            // A sound that is not playing has no end to report, so the handler is not called.
            if (!m_state->playing)
                return;
            m_state->stopped = true;
            generation = m_state->generation;
        }
        std::shared_ptr<SoundState> state = m_state;
        // Reports at once on the caller's thread, without waiting for the effect to stop.
        reportEnd(state, generation, false);
        platform::runOnMain([state, generation] {
            bool current;
            {
                QMutexLocker l(&state->mutex);
                // A play made after this stop must not be cut off: if the stop of play 4 runs when
                // play 5 has begun, the numbers differ and the effect is left alone.
                current = state->generation == generation;
            }
            if (current && state->effect)
                state->effect->stop();
        });
    }

    void setVolume(double fraction) override
    {
        QMutexLocker l(&m_state->mutex);
        // Only stored here, within 0 to 1; the GUI task of play() hands it to the effect, as it
        // does the loop setting.
        m_state->volume = qBound(0.0, fraction, 1.0);
    }

    void setLoops(bool loops) override
    {
        QMutexLocker l(&m_state->mutex);
        m_state->loops = loops;
    }

    void setFinishedHandler(std::function<void(bool finished)> handler) override
    {
        QMutexLocker l(&m_state->mutex);
        m_state->handler = std::move(handler);
    }

private:
    std::weak_ptr<AudioOutputProbe> m_output;
    QString m_name;
    QUrl m_source;
    std::shared_ptr<QTemporaryFile> m_file;
    std::shared_ptr<SoundState> m_state;
};

QUrl sourceUrl(const QString &path)
{
    // Qt's resource paths need the qrc scheme in a URL: ":/a/b.wav" becomes "qrc:/a/b.wav".
    if (path.startsWith(QStringLiteral(":/")))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

std::optional<QByteArray> readSoundFile(const QString &path)
{
    QFile file(path);
    // The size is tested before reading, so an oversized file is not loaded at all.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSoundFileBytes)
        return std::nullopt;
    return file.readAll();
}

// The messages Qt Multimedia writes while it looks for a sound server are
// kept off the terminal; other threads' messages pass on.
QtMessageHandler g_previousHandler = nullptr;
// Null outside a probe.
QThread *g_probingThread = nullptr;

void quietWhileProbing(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QThread::currentThread() == g_probingThread)
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

bool systemHasAudioOutput()
{
    // Set before the handler is installed, so that the very first message of the search is already
    // recognised.
    g_probingThread = QThread::currentThread();
    g_previousHandler = qInstallMessageHandler(quietWhileProbing);
    const bool present = !QMediaDevices::defaultAudioOutput().isNull();
    qInstallMessageHandler(g_previousHandler);
    g_probingThread = nullptr;
    return present;
}

} // namespace

// Without a function of the caller's, the system is asked. Nothing is searched for yet; that waits
// for the first ask().
SoundEffectBackend::SoundEffectBackend(std::function<bool()> hasAudioOutput)
    : m_output(std::make_shared<AudioOutputProbe>(hasAudioOutput ? std::move(hasAudioOutput)
                                                                 : std::function<bool()>(systemHasAudioOutput)))
{
}

SoundEffectBackend::~SoundEffectBackend() = default;

bool SoundEffectBackend::hasAudioOutput()
{
    return m_output->ask();
}

bool SoundEffectBackend::hasOutputKnownAbsent() const
{
    return m_output->knownAbsent();
}

platform::SoundPtr SoundEffectBackend::soundNamed(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    {
        // The lock covers only the lookup, so a slow file read does not hold up other callers.
        // Names that could not be loaded are not remembered and are tried again at the next call.
        QMutexLocker l(&m_mutex);
        if (auto known = m_named.value(name))
            return known;
    }
    const QString path = platform::Bundle::resourcePath(name, QStringLiteral("wav"));
    if (path.isEmpty())
        return nullptr;
    const auto bytes = readSoundFile(path);
    if (!bytes || !isPlayableWav(*bytes))
        return nullptr;
    auto sound = std::make_shared<EffectSound>(m_output, name, sourceUrl(path), nullptr);
    QMutexLocker l(&m_mutex);
    // Another thread may have loaded the same name meanwhile. The sound stored first wins and the
    // new one is dropped, so all callers of a name share one sound and its state.
    auto &slot = m_named[name];
    if (!slot)
        slot = sound;
    return slot;
}

platform::SoundPtr SoundEffectBackend::soundWithContentsOfFile(const QString &path)
{
    const auto bytes = readSoundFile(path);
    if (!bytes || !isPlayableWav(*bytes))
        return nullptr;
    // Not remembered by path: each call makes a sound of its own that can play beside the others.
    return std::make_shared<EffectSound>(m_output, path, sourceUrl(path), nullptr);
}

platform::SoundPtr SoundEffectBackend::soundWithData(const QByteArray &data, const QString &name)
{
    if (!isPlayableWav(data))
        return nullptr;
    // The player reads from a file: the data goes to a private temporary one
    // that lives as long as the sound.
    auto file = std::make_shared<QTemporaryFile>();
    file->setFileTemplate(QDir::tempPath() + QStringLiteral("/corvane-sound-XXXXXX.wav"));
    // Flushed so that all bytes are in the file when the effect opens it by name; a short write,
    // as on a full disk, gives no sound.
    if (!file->open() || file->write(data) != data.size() || !file->flush())
        return nullptr;
    const QString path = file->fileName();
    // Closing keeps the file on disk; QTemporaryFile removes it when the last holder of the object
    // lets go.
    file->close();
    return std::make_shared<EffectSound>(m_output, name, QUrl::fromLocalFile(path), std::move(file));
}

platform::SoundTrackPtr SoundEffectBackend::trackNamed(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    const QString path = platform::Bundle::resourcePath(name, QStringLiteral("wav"));
    const auto bytes = path.isEmpty() ? std::nullopt : readSoundFile(path);
    if (!bytes)
        return nullptr;
    // The track asks this each time it opens a sink. Once the backend is gone the answer is false,
    // and the track runs silently.
    return PcmSoundTrack::fromWav(*bytes, name, [output = std::weak_ptr<AudioOutputProbe>(m_output)] {
        const std::shared_ptr<AudioOutputProbe> probe = output.lock();
        return probe && probe->ask();
    });
}

// Walks the chunks up to the first "data" and accepts one or two channels of 8 or 16 bits.
// soundNamed, soundWithContentsOfFile, soundWithData and PcmSoundTrack::fromWav all rely on it.
bool SoundEffectBackend::isPlayableWav(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    qsizetype at = 12;
    bool format = false;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            // The fields read below end at byte 16 of the chunk, so a shorter one must be refused
            // before reading.
            if (size < 16 || body + 16 > bytes.size())
                return false;
            const quint16 tag = qFromLittleEndian<quint16>(bytes.constData() + body);
            const quint16 channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
            const quint32 rate = qFromLittleEndian<quint32>(bytes.constData() + body + 4);
            const quint16 bits = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
            const bool pcm = tag == 1 || tag == 0xFFFE;
            format = pcm && channels >= 1 && channels <= 2 && rate > 0 && (bits == 8 || bits == 16);
            if (!format)
                return false;
        } else if (id == "data") {
            // The format has to come first: samples found before a "fmt " chunk are refused, as is
            // an empty data chunk.
            return format && size > 0;
        }
        // Chunks are padded to an even length: one of 5 bytes with its body at 20 is followed by
        // the next at 26.
        at = body + qsizetype(size) + (size & 1);
    }
    return false;
}
