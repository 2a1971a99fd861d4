// The Qt Multimedia sound backend: which files and data it accepts, the
// built-in sounds by name, and a machine without an audio output, where every
// sound is made but none plays and nothing reaches the terminal.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>
#include <thread>
#include "platform/Bundle.h"
#include "ui/sound/SoundEffectBackend.h"
#include "support/Wait.h"

namespace {

QByteArray readResource(const QString &name)
{
    QFile file(platform::Bundle::resourcePath(name, QStringLiteral("wav")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A WAV header with the given format fields and a short data chunk.
QByteArray wav(quint16 formatTag, quint16 channels, quint16 bits, bool withData = true)
{
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray fmt = le16(formatTag) + le16(channels) + le32(22050) + le32(22050 * channels * bits / 8)
                     + le16(channels * bits / 8) + le16(bits);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(fmt.size())) + fmt;
    if (withData)
        body += QByteArray("data") + le32(4) + QByteArray(4, 0);
    return "RIFF" + le32(quint32(body.size())) + body;
}

// Counts what Qt writes to the terminal while it is installed.
class MessageCounter
{
public:
    MessageCounter()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&count);
    }
    ~MessageCounter() { qInstallMessageHandler(s_previous); }
    int messages() const { return s_count; }

private:
    static void count(QtMsgType, const QMessageLogContext &, const QString &) { ++s_count; }
    static inline std::atomic<int> s_count{0};
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

TEST(SoundEffectBackendTest, AcceptsUncompressedWavOnly)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool playable;
    };
    const QList<Case> cases = {
        {"the built-in alert", readResource(QStringLiteral("alert")), true},
        {"16-bit stereo", wav(1, 2, 16), true},
        {"8-bit mono", wav(1, 1, 8), true},
        {"extensible PCM", wav(0xFFFE, 1, 16), true},
        {"floating point", wav(3, 1, 32), false},
        {"24-bit", wav(1, 1, 24), false},
        {"compressed", wav(2, 1, 4), false},
        {"six channels", wav(1, 6, 16), false},
        {"no data chunk", wav(1, 1, 16, false), false},
        {"cut inside the format", wav(1, 1, 16).left(30), false},
        {"RIFF but no WAVE", QByteArray("RIFF\x04\0\0\0AVI ", 12), false},
        {"no sound at all", QByteArray("ID3\x03 some mp3 bytes"), false},
        {"nothing", QByteArray(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SoundEffectBackend::isPlayableWav(c.bytes), c.playable);
    }
}

TEST(SoundEffectBackendTest, TheBuiltInSoundsAreFoundByNameOnceEach)
{
    SoundEffectBackend backend([] { return false; });
    for (const QString name : {"contract", "alert", "zou01", "se02-a", "se03-a"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(SoundEffectBackend::isPlayableWav(readResource(name))) << "the shipped file is a WAV";
        const platform::SoundPtr sound = backend.soundNamed(name);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->name(), name);
        EXPECT_EQ(backend.soundNamed(name), sound) << "one object per name";
        EXPECT_NE(backend.soundWithContentsOfFile(platform::Bundle::resourcePath(name, QStringLiteral("wav"))), nullptr);
    }
    EXPECT_EQ(backend.soundNamed(QStringLiteral("no-such-sound")), nullptr);
    EXPECT_EQ(backend.soundNamed(QString()), nullptr);
}

TEST(SoundEffectBackendTest, FilesAndDataThatAreNoSoundGiveNone)
{
    SoundEffectBackend backend([] { return false; });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString noSound = dir.filePath(QStringLiteral("song.mp3"));
    const QString good = dir.filePath(QStringLiteral("bell.wav"));
    for (const auto &[path, bytes] : {std::pair{noSound, QByteArray("ID3 not a wav")}, std::pair{good, wav(1, 1, 16)}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    EXPECT_EQ(backend.soundWithContentsOfFile(dir.filePath(QStringLiteral("gone.wav"))), nullptr);
    EXPECT_EQ(backend.soundWithContentsOfFile(noSound), nullptr);
    EXPECT_NE(backend.soundWithContentsOfFile(good), nullptr);

    EXPECT_EQ(backend.soundWithData(QByteArray("ID3 not a wav"), QStringLiteral("song")), nullptr);
    const platform::SoundPtr fromData = backend.soundWithData(readResource(QStringLiteral("zou01")), good);
    ASSERT_NE(fromData, nullptr);
    EXPECT_EQ(fromData->name(), good);
}

// Offscreen test machines have no sound device: a sound asked for from the
// GUI thread or from another thread ends quietly.
TEST(SoundEffectBackendTest, WithoutAnAudioOutputNothingPlaysAndNothingIsPrinted)
{
    int probes = 0;
    SoundEffectBackend backend([&probes] {
        ++probes;
        return false;
    });
    const platform::SoundPtr sound = backend.soundNamed(QStringLiteral("alert"));
    ASSERT_NE(sound, nullptr);
    int handlerCalls = 0;
    sound->setFinishedHandler([&handlerCalls](bool) { ++handlerCalls; });
    MessageCounter counter;

    // From another thread before the output was asked for: the GUI thread
    // finds none and the sound stops.
    std::thread worker([&] {
        sound->setVolume(0.5);
        sound->play();
    });
    worker.join();
    EXPECT_TRUE(testsupport::waitFor([&] { return !sound->isPlaying(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(probes, 1);

    // Known now: the GUI thread's play answers at once.
    EXPECT_FALSE(sound->play());
    EXPECT_FALSE(sound->isPlaying());
    sound->stop();
    EXPECT_FALSE(backend.hasAudioOutput());
    EXPECT_EQ(probes, 1) << "asked once";
    EXPECT_EQ(handlerCalls, 0);
    EXPECT_EQ(counter.messages(), 0);
}

// The real question to the system: on a machine without a sound server Qt
// Multimedia complains on the terminal while it looks for one; the backend
// keeps that quiet and plays nothing. (Where there is an output the sound
// plays, at volume 0.)
TEST(SoundEffectBackendTest, AskingTheSystemForAnOutputIsQuiet)
{
    SoundEffectBackend backend;
    const platform::SoundPtr sound = backend.soundNamed(QStringLiteral("contract"));
    ASSERT_NE(sound, nullptr);
    sound->setVolume(0.0);
    MessageCounter counter;
    const bool started = sound->play();
    EXPECT_EQ(started, backend.hasAudioOutput());
    if (!started) {
        EXPECT_FALSE(sound->isPlaying());
    }
    sound->stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.messages(), 0);
}

// A play asked for on another thread runs on the GUI thread later; when the
// backend has gone by then (the program or a session ending) the sound ends
// and nothing of the backend is asked.
TEST(SoundEffectBackendTest, APlayThatOutlivesItsBackendEndsQuietly)
{
    auto probes = std::make_shared<std::atomic<int>>(0);
    auto backend = std::make_unique<SoundEffectBackend>([probes] {
        ++*probes;
        return false;
    });
    const platform::SoundPtr sound = backend->soundNamed(QStringLiteral("alert"));
    ASSERT_NE(sound, nullptr);
    std::thread worker([&] { sound->play(); });
    worker.join();
    ASSERT_TRUE(sound->isPlaying()) << "the play waits for the GUI thread";
    backend.reset();
    EXPECT_TRUE(testsupport::waitFor([&] { return !sound->isPlaying(); }, 5000));
    EXPECT_EQ(probes->load(), 0) << "the gone backend's probe was called";
    EXPECT_FALSE(sound->play()) << "no backend, no play";
}
