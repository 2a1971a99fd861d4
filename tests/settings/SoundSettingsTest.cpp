// The sound settings dialog against a recording sound back end (no audio
// device): the user's WAV file kept as its path, a missing file played as
// the standard sound with a message, the background track's states, and the
// track paused while a deal sound plays and resumed when it ends.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "core/AppState.h"
#include "core/settings/SoundSetting.h"
#include "settings/CustomViewSoundButton.h"
#include "settings/SettingsPageKit.h"
#include "settings/SoundSettingDlg.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

using namespace settingstest;

namespace {

// Runs the sound dialog and AppState against a fake back end that makes no noise and writes down
// what is played. Both ask the platform back end for sounds; the fake hands out RecordingSound
// objects and one lasting RecordingTrack, and a test reads the log, the last sound and the track.
// Nothing ends by itself: a test calls end() or runToTheEnd(), which runs the finished handler at
// once, as a real ending would. The saved sound settings and the dialog's shared track outlive a
// dialog, so the fixture resets them before and after each test.
struct Recording
{
    QStringList played; // names, in order
};

// A sound that keeps playing until it is stopped or a test ends it. The log is a bare pointer and
// not owned, so it must be alive whenever play() is called.
class RecordingSound : public platform::Sound
{
public:
    RecordingSound(QString name, Recording *log) : m_name(std::move(name)), m_log(log) {}
    QString name() const override { return m_name; }
    bool isPlaying() const override { return m_playing; }
    bool play() override
    {
        m_playing = true;
        m_log->played.append(m_name);
        return true;
    }
    void stop() override { end(false); }
    void setVolume(double fraction) override { volume = fraction; }
    void setLoops(bool) override {}
    void setFinishedHandler(std::function<void(bool)> handler) override { m_handler = std::move(handler); }
    // The sound reaches its end.
    void end(bool finished = true)
    {
        // Ending or stopping a sound that is not playing does nothing, so the handler runs once
        // for each time it plays.
        if (!m_playing)
            return;
        // Cleared before the handler runs, so that a handler asking isPlaying() gets false and a
        // stop() from inside it returns at the check above.
        m_playing = false;
        if (m_handler)
            m_handler(finished);
    }
    // -1 lies outside the range of 0 to 1 and shows that no volume has been set yet.
    double volume = -1;

private:
    QString m_name;
    Recording *m_log;
    bool m_playing = false;
    std::function<void(bool)> m_handler;
};

// A track with three states and a clock that moves only when told to. Looping is recorded but not
// acted out.
class RecordingTrack : public platform::SoundTrack
{
public:
    QString name() const override { return QStringLiteral("JOY_OF_LIFE"); }
    bool isPlaying() const override { return state == 1; }
    bool isPaused() const override { return state == 2; }
    bool play() override
    {
        // Playing does not rewind: the track goes on from wherever time stands. After a run to the
        // end, the caller has to set the time back itself.
        state = 1;
        return true;
    }
    void pause() override
    {
        if (state == 1)
            state = 2;
    }
    void stop() override
    {
        // A track already stopped calls no handler. As the state changes before the handler is
        // called, a stop() from inside the handler ends here too; stopping a paused track does
        // report false.
        if (state == 0)
            return;
        state = 0;
        time = 0;
        if (handler)
            handler(false);
    }
    double currentTime() const override { return time; }
    // Positions outside the track are pulled to its ends: 200 becomes 187.2 and -1 becomes 0.
    void setCurrentTime(double seconds) override { time = std::clamp(seconds, 0.0, duration()); }
    double duration() const override { return 187.2; }
    void setVolume(double fraction) override { volume = fraction; }
    void setLoops(bool l) override { loops = l; }
    void setFinishedHandler(std::function<void(bool)> h) override { handler = std::move(h); }
    // Reports true, where stop() reports false, and leaves the time at the full length instead of
    // 0. That lets the dialog tell a natural end from a stop.
    void runToTheEnd()
    {
        state = 0;
        time = duration();
        if (handler)
            handler(true);
    }
    int state = 0; // 0 stopped, 1 playing, 2 paused
    double time = 0;
    double volume = -1;
    bool loops = false;
    std::function<void(bool)> handler;
};

// Bundle names and files play; a file that is no WAV gives no sound.
class RecordingBackend : public platform::SoundBackend
{
public:
    platform::SoundPtr soundNamed(const QString &name) override
    {
        // An unknown name gives null, so a wrong bundle name shows up as no sound instead of being
        // logged as played.
        if (!QStringList({"contract", "alert", "zou01", "se02-a", "se03-a"}).contains(name))
            return nullptr;
        return keep(name);
    }
    platform::SoundPtr soundWithContentsOfFile(const QString &path) override
    {
        QFile file(path);
        // The first four bytes decide whether it is a WAV. A file that cannot be opened is turned
        // away before the read, which is how a path to nothing ends up as null.
        if (!file.open(QIODevice::ReadOnly) || !file.read(4).startsWith("RIFF"))
            return nullptr;
        return keep(QFileInfo(path).fileName());
    }
    platform::SoundPtr soundWithData(const QByteArray &data, const QString &name) override
    {
        return data.startsWith("RIFF") ? keep(name) : nullptr;
    }
    // The same object whatever the name, so a test can watch the track after the dialog that
    // started it is gone.
    platform::SoundTrackPtr trackNamed(const QString &) override { return track; }

    std::shared_ptr<RecordingSound> last;
    std::shared_ptr<RecordingTrack> track = std::make_shared<RecordingTrack>();
    Recording log;

private:
    platform::SoundPtr keep(const QString &name)
    {
        // Each request replaces last, so last->end() ends the most recently made sound; an earlier
        // one lives on only if its user holds it.
        last = std::make_shared<RecordingSound>(name, &log);
        return last;
    }
};

class SoundSettings : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        platform::setSoundBackend(&backend);
        SoundSettingDlg::resetSharedTrackForTesting();
        SoundSetting::reset();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        // The chooser, the track and the back end are set globally and would reach into the next
        // test. The back end is a member of this fixture, so the global pointer has to be cleared
        // before the fixture goes.
        SoundSettingDlg::setFileChooser({});
        SoundSettingDlg::resetSharedTrackForTesting();
        SoundSetting::reset();
        platform::setSoundBackend(nullptr);
        SettingsTest::TearDown();
    }
    QString wavFile(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Sixteen bytes of header and no audio, enough for the RIFF check above. The QFile closes
        // when the function returns, so the bytes are on disk before anyone opens the path.
        f.write("RIFF....WAVEfmt ");
        return path;
    }

    RecordingBackend backend;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SoundSettings, AChosenWavFileIsKeptAsItsPathWithDone)
{
    const QString path = wavFile(QStringLiteral("bell.wav"));
    // Stands in for the file window, which would block the test. The path is captured by value
    // because the chooser is kept until TearDown.
    SoundSettingDlg::setFileChooser([path](QWidget *) { return path; });
    SoundSettingDlg dialog;
    EXPECT_FALSE(dialog.dealChooseSoundBtn()->isEnabled()) << "only for the user's file";
    dialog.dealSoundBtn(SoundSetting::UserFile)->click();
    EXPECT_TRUE(dialog.dealChooseSoundBtn()->isEnabled());
    dialog.dealChooseFileBtnClick();
    EXPECT_EQ(dialog.dealSoundPathTextfield()->text(), path);
    EXPECT_EQ(SoundSetting::getSoundSetting()->dealSoundPath.value_or(QString()), QString()) << "only with Done";
    dialog.dealPlayClick();
    ASSERT_EQ(backend.log.played, QStringList({"bell.wav"}));
    backend.last->end();
    dialog.doneBtnClick();
    const auto setting = SoundSetting::getSoundSetting();
    EXPECT_EQ(setting->dealSoundPlayType, SoundSetting::UserFile);
    EXPECT_EQ(setting->dealSoundPath.value_or(QString()), path);

    // The deal sound then plays the file.
    AppState state;
    state.playDealSound();
    // endsWith accepts a bare file name as well as a full path, since a sound made from data is
    // logged under whatever name it was given.
    EXPECT_TRUE(backend.log.played.last().endsWith(QStringLiteral("bell.wav"))) << backend.log.played.last().toStdString();
}

TEST_F(SoundSettings, AMissingFilePlaysTheStandardSoundAndSaysSo)
{
    // The folder exists but this file is never created, so opening it fails.
    const QString missing = m_dir.filePath(QStringLiteral("gone.wav"));
    SoundSettingDlg::setFileChooser([missing](QWidget *) { return missing; });
    SoundSettingDlg dialog;
    dialog.alertSoundBtn(SoundSetting::UserFile)->click();
    dialog.alertChooseFileBtnClick();
    ModalAnswerer answers;
    // Queued before the click, as the message is modal and alertPlayClick() returns only after it
    // has been answered. Done brings the message up again and needs its own answer.
    answers.ok();
    dialog.alertPlayClick();
    ASSERT_EQ(answers.seen(), QStringList({settingskit::text("sound_dlg_title")}));
    ASSERT_EQ(backend.log.played, QStringList({"alert.wav"})) << "the standard alert sound, from its file";
    backend.last->end();
    answers.ok();
    dialog.doneBtnClick();
    EXPECT_EQ(answers.seen().size(), 2) << "told again when kept";
    EXPECT_EQ(SoundSetting::getSoundSetting()->alertSoundPath.value_or(QString()), missing);
    // An empty path plays the standard sound without a word.
    SoundSettingDlg again;
    // Only the alert sound was given a path in this test, so the deal sound is set to the user's
    // file with an empty path.
    again.dealSoundBtn(SoundSetting::UserFile)->click();
    again.dealPlayClick();
    EXPECT_EQ(backend.log.played.last(), QStringLiteral("contract.wav"));
}

TEST_F(SoundSettings, TheTrackPausesForADealSoundAndResumesWhenItEnds)
{
    SoundSettingDlg dialog;
    dialog.setOnAtView(dialog.playBtn());
    EXPECT_TRUE(backend.track->isPlaying());
    dialog.doneBtnClick();
    ASSERT_EQ(SoundSetting::getSoundSetting()->soundState, SoundSettingDlg::Playing);

    AppState state;
    // This links AppState to the track: through the preview it pauses the track for a deal sound
    // and resumes it afterwards.
    state.setSoundPreview(&SoundSettingDlg::soundPreview());
    state.playDealSound();
    EXPECT_TRUE(backend.track->isPaused()) << "paused while the deal sound plays";
    EXPECT_EQ(backend.log.played.last(), QStringLiteral("contract.wav"));
    backend.last->end();
    EXPECT_TRUE(backend.track->isPlaying()) << "resumed at its end";

    // A track the user stopped stays stopped after a deal sound.
    backend.track->stop();
    state.playDealSound();
    backend.last->end();
    // The deal sound's end may resume only a track that it paused itself; resuming regardless
    // would start the one the user had stopped.
    EXPECT_FALSE(backend.track->isPlaying());
    // Muted: nothing plays, nothing pauses.
    SoundSetting::getSoundSetting()->isDealMute = true;
    const int played = int(backend.log.played.size());
    state.playDealSound();
    EXPECT_EQ(backend.log.played.size(), played);
    state.setSoundPreview(nullptr);
}

TEST_F(SoundSettings, TheTrackButtonsFollowTheStateMachineAndTheEndOfATrackWithoutRepeat)
{
    SoundSettingDlg dialog;
    EXPECT_EQ(dialog.soundState(), SoundSettingDlg::Stopped);
    dialog.setOnAtView(dialog.pauseBtn());
    EXPECT_EQ(dialog.soundState(), SoundSettingDlg::Stopped) << "pause while stopped does nothing";
    dialog.setOnAtView(dialog.playBtn());
    EXPECT_TRUE(dialog.playBtn()->isON());
    dialog.setOnAtView(dialog.pauseBtn());
    EXPECT_TRUE(backend.track->isPaused());
    dialog.setOnAtView(dialog.playBtn());
    dialog.setOnAtView(dialog.stopBtn());
    // Stopping the track runs its handler before the click returns, so the mark that the user
    // pressed Stop has been set and cleared by now.
    EXPECT_FALSE(dialog.isClickedStopButton()) << "the stop's own end cleared the mark";
    EXPECT_EQ(backend.track->state, 0);

    // Repeat off, run to the end: paused, play lit, pause dark, the bar full.
    dialog.repeatRd()->clickCell(dialog.repeatRd()->cellAtRow(0, 1));
    EXPECT_FALSE(backend.track->loops);
    dialog.setOnAtView(dialog.playBtn());
    backend.track->runToTheEnd();
    // The dialog says paused although the track itself is in state 0: a natural end without repeat
    // is shown as a pause at the full length.
    EXPECT_EQ(dialog.soundState(), SoundSettingDlg::Paused);
    EXPECT_TRUE(dialog.playBtn()->isOnTemporary());
    EXPECT_TRUE(dialog.pauseBtn()->isOffTemporary());
    EXPECT_EQ(dialog.timeRemain()->text(), QStringLiteral("3:07 / 3:07"));
    // Play starts again from the beginning.
    dialog.setOnAtView(dialog.playBtn());
    EXPECT_TRUE(backend.track->isPlaying());
    // The track's own play() would have gone on from 187.2, so the 0 shows that the dialog rewound
    // it.
    EXPECT_EQ(backend.track->time, 0);

    // Seeking never changes the state; the time shows minutes and seconds.
    dialog.selectBar(0.352);
    EXPECT_EQ(dialog.soundState(), SoundSettingDlg::Playing);
    // 0.352 of 187.2 is about 65.89 seconds, shown as 1:05: fractions of a second are dropped, not
    // rounded up to 1:06.
    EXPECT_EQ(dialog.timeRemain()->text(), QStringLiteral("1:05 / 3:07"));
    EXPECT_EQ(SoundSettingDlg::timeText(9, 600), QStringLiteral("0:09 / 10:00"));
}

TEST_F(SoundSettings, TheVolumeStaysWithinOneAndAHundredAndCancelPutsTheTrackBack)
{
    SoundSettingDlg dialog;
    EXPECT_EQ(dialog.volumeNum(), 50);
    dialog.volumeTf()->setText(QStringLiteral("0"));
    dialog.volumeTextDidChange();
    EXPECT_EQ(dialog.volumeStr(), QStringLiteral("1"));
    dialog.volumeTf()->setText(QStringLiteral("100"));
    dialog.volumeTextDidChange();
    dialog.incrementVolume();
    EXPECT_EQ(dialog.volumeNum(), 100);
    // The percentage becomes a fraction for the track: 100 gives 1.0, and the step up from 100
    // changed nothing.
    EXPECT_DOUBLE_EQ(backend.track->volume, 1.0);

    // Started from a stopped record and cancelled: the track plays on, the
    // record says stopped, and the volume is the record's again.
    dialog.setOnAtView(dialog.playBtn());
    dialog.cancelBtnClick();
    EXPECT_TRUE(backend.track->isPlaying());
    EXPECT_EQ(SoundSetting::getSoundSetting()->soundState, SoundSettingDlg::Stopped);
    // Cancel brings back the record's 50, so the track is at 0.5 again, although it had been
    // playing at 1.0.
    EXPECT_DOUBLE_EQ(backend.track->volume, 0.5);
    // Reopened, the dialog shows the track playing.
    SoundSettingDlg again;
    // The record says stopped, so this state must come from the shared track itself.
    EXPECT_EQ(again.soundState(), SoundSettingDlg::Playing);
    EXPECT_TRUE(backend.track->isPlaying());
}

TEST_F(SoundSettings, DoneIsRefusedWhileAVolumeIsEmptyAndTrialsWaitAndHonourMute)
{
    SoundSettingDlg dialog;
    dialog.dealInput()->clear();
    SoundSetting::getSoundSetting()->dealValue = 50;
    dialog.doneBtnClick();
    // The empty field blocks Done as a whole, so the record keeps the 50 it was given just above.
    EXPECT_EQ(SoundSetting::getSoundSetting()->dealValue, 50);
    dialog.dealInput()->setText(QStringLiteral("30"));
    dialog.dealPlayClick();
    ASSERT_NE(backend.last, nullptr);
    // A trial takes the volume from the field, 30 as 0.3, before Done has saved it.
    EXPECT_DOUBLE_EQ(backend.last->volume, 0.3);
    dialog.alertPlayClick();
    EXPECT_EQ(backend.log.played.size(), 1) << "a trial waits for the one playing";
    backend.last->end();
    dialog.alertMute()->setChecked(true);
    dialog.alertPlayClick();
    // Still one entry: the alert trial turned away earlier was not queued for later, and the mute
    // box counts before it is saved.
    EXPECT_EQ(backend.log.played.size(), 1);
    dialog.doneBtnClick();
    EXPECT_EQ(SoundSetting::getSoundSetting()->dealValue, 30);
    EXPECT_TRUE(SoundSetting::getSoundSetting()->isAlertMute);
}
