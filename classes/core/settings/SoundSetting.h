#pragma once
// How the program sounds: the deal and alert sounds (mute, volume, which
// sound, the user's file) and the state of the sound dialog's background
// player. One shared instance serves the program; the user settings keep a
// copy of it.
#include "platform/KeyedArchive.h"

class SoundSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(SoundSetting)
public:
    enum PlayerState : qint32 { Playing = 101, Stopped = 102, Paused = 103 };
    enum PlayType : qint32 { StandardSound = 0, UserFile = 5 };

    static std::shared_ptr<SoundSetting> initWithDefault();

    // The shared instance, made with the defaults on first use (and on the
    // first use after reset()). Safe from any thread.
    static std::shared_ptr<SoundSetting> getSoundSetting();
    // Replaces the shared instance (with a copy of the given setting).
    static void replaceShared(const SoundSetting &setting);
    // Drops the shared instance.
    static void reset();

    static qint32 extraDealSound() { return 3; }
    static qint32 extraAlertSound() { return 3; }
    // Localised name of extra sound index + 1 (valid indexes 0 to 2).
    static QString extraDealSoundNameWithIndex(qint32 index);
    static QString extraAlertSoundNameWithIndex(qint32 index);
    // Bundle sound name of play types 0 to 3, nothing for any other value.
    static OptionalText dealSoundFileNameWithType(qint32 playType);
    static OptionalText alertSoundFileNameWithType(qint32 playType);

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<SoundSetting> copyValues() const { return std::make_shared<SoundSetting>(*this); }

    bool isDealMute = false;
    bool isAlertMute = false;
    qint32 dealValue = 0;            // volume in percent
    qint32 alertValue = 0;
    OptionalText dealSoundPath;      // user's file (play type 5)
    OptionalText alertSoundPath;
    qint32 dealSoundPlayType = 0;
    qint32 alertSoundPlayType = 0;
    double percent = 0.0;            // background player position, 0.0 to 1.0
    qint32 soundState = 0;           // PlayerState
    qint64 volume = 0;
    bool isRepeat = false;
    bool isOnTemporaryInPlayBtn = false;
    bool isOffTemporaryInPauseBtn = false;
};
CVN_REGISTER_ARCHIVED(SoundSetting)
