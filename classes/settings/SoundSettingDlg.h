#pragma once
// The sound settings dialog: the deal sound and the alert sound (one of the
// built-in sounds or the user's WAV file, a volume, a mute box, a trial
// play) and the background track (play, stop, pause, the position bar to
// seek, the volume, repeat). It edits the shared sound setting itself: Done
// writes the dialog's values into it (refused without a message while a
// deal or alert volume is empty); Cancel puts the track back as the record
// says; the close box does neither. Nothing is written to a file here: the
// central save stores a copy of the shared record.
//
// The user's file is kept as its plain path in the record (no bookmark is
// made); a file that is missing or no playable WAV plays the built-in
// standard sound instead, and the dialog says so when it is tried or kept.
//
// The class owns the process-wide track ("JOY_OF_LIFE"), made by the first
// dialog or by playSoundWhenLoadMainWin, which plays on after the dialog
// closes. pause and resume (the deal and alert sounds' preview hooks, any
// thread: they are moved to the GUI thread) look only at the shared record's
// state. A track still playing when a dialog is opened again shows as
// playing. Modal; GUI thread.
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include "mainwindow/api/SingleDialog.h"
#include "platform/Sound.h"

class ArrowStepper;
class CustomViewSoundButton;
class CustomViewSoundRemainBar;
class CustomViewSurroundedSoundSetting;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class RadioMatrix;
class SoundPreview;
class SoundSetting;
class TextFieldCatchScrollWheel;

class SoundSettingDlg : public SingleDialog
{
    Q_OBJECT
public:
    enum State : int { Unset = -1, Playing = 101, Stopped = 102, Paused = 103 };
    static inline const QString kTrackName = QStringLiteral("JOY_OF_LIFE");

    explicit SoundSettingDlg(QWidget *parent = nullptr);
    ~SoundSettingDlg() override;

    // Centred over the parent's window and run modally; returns when closed.
    void show(QWidget *parent);

    // ---- the application's track rules (class operations) ----
    static void playSoundWhenLoadMainWin();
    static void pause();
    static void resume();
    // What the deal and alert sounds pause and resume (AppState::setSoundPreview).
    static SoundPreview &soundPreview();
    // The shared track (null when the back end has none).
    static platform::SoundTrackPtr sharedTrack();
    // Tests: forget the track (the next dialog makes a new one), pick the
    // user's file without the file panel.
    static void resetSharedTrackForTesting();
    using FileChooser = std::function<QString(QWidget *parent)>;
    static void setFileChooser(FileChooser chooser);

    // ---- the dialog ----
    void loadSoundSetting();
    void saveSoundSetting();
    void restoreSoundSetting();
    void setStateForRadioButton();
    void setSoundSettingState(int state);
    void setOnAtView(CustomViewSoundButton *button);
    void selectBar(double percent);
    void updateTimeRemaining();
    void updateVolumeSoundTrack();
    void incrementVolume();
    void decrementVolume();
    void didClickRepeatRd();
    void changeTooltip();
    // The track's end (finished: it ran to its end) or its stop.
    void trackDidFinish(bool finished);

    // Actions.
    void didClickDealSound(int type);
    void didClickAlertSound(int type);
    void dealPlayClick();
    void alertPlayClick();
    void dealChooseFileBtnClick();
    void alertChooseFileBtnClick();
    void doneBtnClick();
    void cancelBtnClick();
    void volumeTextDidChange();
    void didClickVolumeStepper();

    int soundState() const { return m_soundState; }
    int dealSoundType() const { return m_dealSoundType; }
    int alertSoundType() const { return m_alertSoundType; }
    qint64 volumeNum() const { return m_volumeNum; }
    QString volumeStr() const { return m_volumeStr; }
    bool isClickedStopButton() const { return m_isClickedStopButton; }
    platform::SoundPtr currentDealSound() const { return m_currentDealSound; }
    platform::SoundPtr currentAlertSound() const { return m_currentAlertSound; }

    QCheckBox *dealMute() const { return m_dealMute; }
    QCheckBox *alertMute() const { return m_alertMute; }
    TextFieldCatchScrollWheel *dealInput() const { return m_dealInput; }
    TextFieldCatchScrollWheel *alertInput() const { return m_alertInput; }
    QLineEdit *dealSoundPathTextfield() const { return m_dealPath; }
    QLineEdit *alertSoundPathTextfield() const { return m_alertPath; }
    QPushButton *dealChooseSoundBtn() const { return m_dealChoose; }
    QPushButton *alertChooseSoundBtn() const { return m_alertChoose; }
    QPushButton *dealPlayBtn() const { return m_dealPlayBtn; }
    QPushButton *alertPlayBtn() const { return m_alertPlayBtn; }
    // The radio button of a type (0 to 5) in the deal or alert group.
    QRadioButton *dealSoundBtn(int type) const { return m_dealRadios.value(type); }
    QRadioButton *alertSoundBtn(int type) const { return m_alertRadios.value(type); }
    CustomViewSoundButton *playBtn() const { return m_playBtn; }
    CustomViewSoundButton *stopBtn() const { return m_stopBtn; }
    CustomViewSoundButton *pauseBtn() const { return m_pauseBtn; }
    CustomViewSoundRemainBar *remainBar() const { return m_remainBar; }
    QLabel *timeRemain() const { return m_timeRemain; }
    TextFieldCatchScrollWheel *volumeTf() const { return m_volumeTf; }
    RadioMatrix *repeatRd() const { return m_repeatRd; }
    QPushButton *doneBtn() const { return m_doneBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }

    // "m:ss / m:ss" of an elapsed time and a length in seconds.
    static QString timeText(double elapsed, double duration);

protected:
    void dialogWillClose() override;

private:
    struct TrialChoice;
    void windowDidLoad();
    void buildGroup(bool deal, CustomViewSurroundedSoundSetting *frame);
    void trialPlay(bool deal);
    void chooseFile(bool deal);
    void clickPlayBtn();
    void clickPauseBtn();
    void clickStopBtn();
    void trialDidFinish();
    void setVolume(qint64 volume);
    // The sound a group's choice plays and whether the user's file fell back.
    static platform::SoundPtr soundFor(bool deal, int type, const QString &path, bool *fellBack);
    void warnFileFallsBack(const QString &path);

    std::shared_ptr<SoundSetting> m_soundSetting;
    int m_soundState = Unset;
    bool m_isClickedStopButton = false;
    platform::SoundPtr m_currentDealSound;
    platform::SoundPtr m_currentAlertSound;
    int m_dealSoundType = 0;
    int m_alertSoundType = 0;
    qint64 m_volumeNum = 50;
    QString m_volumeStr = QStringLiteral("50");

    QCheckBox *m_dealMute = nullptr;
    QCheckBox *m_alertMute = nullptr;
    TextFieldCatchScrollWheel *m_dealInput = nullptr;
    TextFieldCatchScrollWheel *m_alertInput = nullptr;
    ArrowStepper *m_dealStepper = nullptr;
    ArrowStepper *m_alertStepper = nullptr;
    QLineEdit *m_dealPath = nullptr;
    QLineEdit *m_alertPath = nullptr;
    QPushButton *m_dealChoose = nullptr;
    QPushButton *m_alertChoose = nullptr;
    QPushButton *m_dealPlayBtn = nullptr;
    QPushButton *m_alertPlayBtn = nullptr;
    QList<QRadioButton *> m_dealRadios;
    QList<QRadioButton *> m_alertRadios;
    CustomViewSoundButton *m_playBtn = nullptr;
    CustomViewSoundButton *m_stopBtn = nullptr;
    CustomViewSoundButton *m_pauseBtn = nullptr;
    CustomViewSoundRemainBar *m_remainBar = nullptr;
    QLabel *m_timeRemain = nullptr;
    TextFieldCatchScrollWheel *m_volumeTf = nullptr;
    ArrowStepper *m_volumeStepper = nullptr;
    RadioMatrix *m_repeatRd = nullptr;
    QPushButton *m_doneBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
