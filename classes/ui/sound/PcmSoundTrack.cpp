/*
 * Plays a WAV held in memory and derives its position from a clock, not from the audio device.
 * m_startPosition is the position at which m_clock was last started, so whatever changes the
 * position or looping during play must restart both, and then the end timer. That single-shot
 * timer, not the sink, ends a track that does not loop. The sink pulls its bytes from a Reader and
 * may be missing, in which case the states and times run on unchanged.
 */
#include "ui/sound/PcmSoundTrack.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>
#include <cmath>

#include "ui/sound/SoundEffectBackend.h"

// Serves the samples from a byte offset on, round again while the track loops.
class PcmSoundTrack::Reader : public QIODevice
{
public:
    Reader(const QByteArray &pcm, qint64 offset, bool loops)
        : m_pcm(pcm),
          m_offset(offset),
          m_loops(loops)
    {
    }
    void setLoops(bool loops) { m_loops = loops; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 written = 0;
        // A looping read can span the seam: with 10 bytes, offset 8 and 6 wanted, it copies the
        // last 2, then the first 4, and stays at offset 4. Without looping it returns 2, and 0
        // from then on.
        while (written < maxSize) {
            if (m_offset >= m_pcm.size()) {
                if (!m_loops || m_pcm.isEmpty())
                    break;
                m_offset = 0;
            }
            const qint64 n = std::min(maxSize - written, qint64(m_pcm.size()) - m_offset);
            memcpy(data + written, m_pcm.constData() + m_offset, size_t(n));
            written += n;
            m_offset += n;
        }
        return written;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
    // A looping track does not run out, so it reports a fixed 1048576 bytes.
    qint64 bytesAvailable() const override { return m_loops ? 1 << 20 : m_pcm.size() - m_offset; }

private:
    QByteArray m_pcm;
    qint64 m_offset;
    bool m_loops;
};

std::shared_ptr<PcmSoundTrack> PcmSoundTrack::fromWav(const QByteArray &wav, const QString &name,
                                                      std::function<bool()> hasAudioOutput)
{
    if (!SoundEffectBackend::isPlayableWav(wav))
        return nullptr;
    std::shared_ptr<PcmSoundTrack> track(new PcmSoundTrack);
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            track->m_channels = qFromLittleEndian<quint16>(wav.constData() + body + 2);
            track->m_rate = int(qFromLittleEndian<quint32>(wav.constData() + body + 4));
            track->m_bytesPerSample = qFromLittleEndian<quint16>(wav.constData() + body + 14) / 8;
        } else if (id == "data") {
            // The size in the file may exceed what is there; the samples are cut at the end of the
            // data.
            track->m_pcm = wav.mid(body, qMin<qsizetype>(size, wav.size() - body));
        }
        at = body + size + (size & 1);
    }
    const int frame = track->m_channels * track->m_bytesPerSample;
    if (track->m_rate <= 0 || frame <= 0 || track->m_pcm.isEmpty())
        return nullptr;
    // Drops a partial last frame: 10 bytes of 16-bit stereo (4 per frame) become 8, or 2 frames.
    track->m_pcm.truncate(track->m_pcm.size() - track->m_pcm.size() % frame);
    track->m_duration = double(track->m_pcm.size() / frame) / track->m_rate;
    track->m_name = name;
    track->m_hasAudioOutput = std::move(hasAudioOutput);
    track->m_endTimer.setSingleShot(true);
    // The raw pointer avoids a track that keeps itself alive; the connection ends with the timer,
    // which is a member of the track.
    QObject::connect(&track->m_endTimer, &QTimer::timeout, [raw = track.get()] { raw->reachedEnd(); });
    return track;
}

PcmSoundTrack::~PcmSoundTrack()
{
    // Releases the audio without calling the finished handler. The explicit stopSink matters:
    // members are destroyed in reverse order, which would take the reader away before the sink
    // that reads it.
    m_endTimer.stop();
    stopSink();
}

qint64 PcmSoundTrack::byteOffsetOf(double seconds) const
{
    const int frame = m_channels * m_bytesPerSample;
    // Rounds down to a whole frame, as starting inside one would mix up bytes and channels. At
    // 8000 Hz mono 16-bit, 1.5 s is frame 12000, byte 24000.
    const qint64 frames = qint64(std::floor(std::clamp(seconds, 0.0, m_duration) * m_rate));
    return std::min<qint64>(frames * frame, m_pcm.size());
}

double PcmSoundTrack::currentTime() const
{
    if (m_state != State::Playing)
        return m_startPosition;
    double t = m_startPosition + m_clock.elapsed() / 1000.0;
    // Folds the running time into one round: a 4 s track started at 3 s and played for 6 s stands
    // at 1 s.
    if (m_loops && m_duration > 0)
        t = std::fmod(t, m_duration);
    return std::min(t, m_duration);
}

void PcmSoundTrack::startSink()
{
    stopSink();
    if (m_hasAudioOutput && !m_hasAudioOutput())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(m_rate);
    format.setChannelCount(m_channels);
    format.setSampleFormat(m_bytesPerSample == 1 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    // The reader must be open before the sink starts pulling from it.
    m_reader = std::make_unique<Reader>(m_pcm, byteOffsetOf(m_startPosition), m_loops);
    m_reader->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setVolume(m_volume);
    m_sink->start(m_reader.get());
}

void PcmSoundTrack::stopSink()
{
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    m_reader.reset();
}

void PcmSoundTrack::armEnd()
{
    m_endTimer.stop();
    if (m_state != State::Playing || m_loops)
        return;
    const double left = std::max(0.0, m_duration - m_startPosition);
    // Rounded up to a whole millisecond: 1.2345 s left gives 1235.
    m_endTimer.start(int(std::ceil(left * 1000)));
}

bool PcmSoundTrack::play()
{
    if (m_state == State::Playing)
        return true;
    // A track that ran to its end rests at its duration, so playing it again starts from the
    // beginning.
    if (m_state == State::Stopped && m_startPosition >= m_duration)
        m_startPosition = 0;
    // A paused track has no sink after a seek or without an output; it then starts anew from
    // m_startPosition.
    if (m_state == State::Paused && m_sink) {
        m_sink->resume();
    } else {
        startSink();
    }
    m_state = State::Playing;
    m_clock.start();
    armEnd();
    return true;
}

void PcmSoundTrack::pause()
{
    if (m_state != State::Playing)
        return;
    // Must be read while the state is still Playing, since currentTime() ignores the clock in the
    // other states.
    m_startPosition = currentTime();
    m_state = State::Paused;
    m_endTimer.stop();
    if (m_sink)
        m_sink->suspend();
}

void PcmSoundTrack::stop()
{
    if (m_state == State::Stopped)
        return;
    m_state = State::Stopped;
    m_startPosition = 0;
    m_endTimer.stop();
    stopSink();
    // Called last, when the track is already rewound, so a handler may call play() again.
    if (m_handler)
        m_handler(false);
}

void PcmSoundTrack::setCurrentTime(double seconds)
{
    m_startPosition = std::clamp(seconds, 0.0, m_duration);
    if (m_state == State::Playing) {
        m_clock.start();
        startSink();
        armEnd();
    } else if (m_state == State::Paused) {
        // The sink starts again from the new place when the track resumes.
        stopSink();
    }
}

void PcmSoundTrack::setVolume(double fraction)
{
    m_volume = std::clamp(fraction, 0.0, 1.0);
    if (m_sink)
        m_sink->setVolume(m_volume);
}

void PcmSoundTrack::setLoops(bool loops)
{
    if (m_loops == loops)
        return;
    if (m_state == State::Playing) {
        // The position has to be folded under the old setting. After 10 s of looping a 4 s track
        // stands at 2 s; with looping off first, currentTime() would give 4, the end.
        m_startPosition = currentTime();
        m_clock.start();
    }
    m_loops = loops;
    if (m_reader)
        m_reader->setLoops(loops);
    armEnd();
}

void PcmSoundTrack::reachedEnd()
{
    if (m_state != State::Playing || m_loops)
        return;
    m_state = State::Stopped;
    // Leaves currentTime() at the full duration until the next play or seek.
    m_startPosition = m_duration;
    stopSink();
    if (m_handler)
        m_handler(true);
}
