#pragma once
// A background track read whole from PCM WAV data (8- or 16-bit integer
// samples) and played through Qt Multimedia's audio sink, with a position
// that can be read, sought, paused and resumed. The position follows the
// clock while the track plays, so a machine without an audio output shows
// the track running (silently) as well. GUI thread only.
#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include "platform/Sound.h"

class QAudioSink;
class QIODevice;

class PcmSoundTrack : public platform::SoundTrack
{
public:
    // Nothing when the data is no PCM WAV the player reads. hasAudioOutput
    // tells whether to open a sink at all.
    static std::shared_ptr<PcmSoundTrack> fromWav(const QByteArray &wav, const QString &name,
                                                  std::function<bool()> hasAudioOutput);
    ~PcmSoundTrack() override;

    QString name() const override { return m_name; }
    bool isPlaying() const override { return m_state == State::Playing; }
    bool isPaused() const override { return m_state == State::Paused; }
    bool play() override;
    void pause() override;
    void stop() override;
    double currentTime() const override;
    void setCurrentTime(double seconds) override;
    double duration() const override { return m_duration; }
    void setVolume(double fraction) override;
    void setLoops(bool loops) override;
    void setFinishedHandler(std::function<void(bool finished)> handler) override { m_handler = std::move(handler); }

private:
    enum class State { Stopped, Playing, Paused };
    class Reader;
    PcmSoundTrack() = default;
    void startSink();
    void stopSink();
    void armEnd();
    void reachedEnd();
    qint64 byteOffsetOf(double seconds) const;

    QString m_name;
    QByteArray m_pcm;
    int m_rate = 0;
    int m_channels = 0;
    int m_bytesPerSample = 0;
    double m_duration = 0;
    double m_volume = 1.0;
    bool m_loops = false;
    State m_state = State::Stopped;
    double m_startPosition = 0; // where the clock started counting
    QElapsedTimer m_clock;
    QTimer m_endTimer;
    std::function<bool()> m_hasAudioOutput;
    std::function<void(bool)> m_handler;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<Reader> m_reader;
};
