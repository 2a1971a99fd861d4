/*
 * Holds the program's sound setting as one shared record and converts such records to and from a
 * keyed archive. The shared pointer and its mutex sit behind two local functions; the functions
 * that create, replace or drop the record take the mutex first. Replacing swaps the pointer
 * instead of rewriting the fields, so a caller that kept the earlier pointer goes on using the old
 * record. Separate helpers turn play types and extra-sound indexes into names.
 */
#include "core/settings/SoundSetting.h"

#include <QMutex>
#include "core/LocalizedText.h"

namespace {
const QString kIsDealMute = QStringLiteral("SOUND_IS_DEAL_MUTE");
const QString kIsAlertMute = QStringLiteral("SOUND_IS_ALERT_MUTE");
const QString kDealValue = QStringLiteral("SOUND_DEAL_VALUE");
const QString kAlertValue = QStringLiteral("SOUND_ALERT_VALUE");
const QString kDealPath = QStringLiteral("SOUND_DEAL_PATH");
const QString kAlertPath = QStringLiteral("SOUND_ALERT_PATH");
const QString kDealPlayType = QStringLiteral("SOUND_DEAL_PLAY_TYPE");
const QString kAlertPlayType = QStringLiteral("SOUND_ALERT_PLAY_TYPE");
const QString kPercent = QStringLiteral("SOUND_PERCENT");
const QString kState = QStringLiteral("SOUND_STATE");
const QString kVolume = QStringLiteral("SOUND_VOLUME");
const QString kIsRepeat = QStringLiteral("SOUND_IS_REPEAT");
const QString kOnTemporaryPlay = QStringLiteral("SOUND_IS_ON_TEMPORARY_PLAY_BTN");
const QString kOffTemporaryPause = QStringLiteral("SOUND_IS_OFF_TEMPORARY_PAUSE_BTN");

// A function-local static is built on first use, so the lock exists even when static
// initialisation in another file calls in early.
QMutex &sharedLock()
{
    static QMutex lock;
    return lock;
}

// Returns a reference to the pointer itself; hold sharedLock() for as long as it is read or
// assigned.
std::shared_ptr<SoundSetting> &shared()
{
    static std::shared_ptr<SoundSetting> instance;
    return instance;
}

OptionalText soundName(qint32 playType, const QString &standard)
{
    switch (playType) {
    case 0: return standard;
    case 1: return QStringLiteral("zou01");
    case 2: return QStringLiteral("se02-a");
    case 3: return QStringLiteral("se03-a");
    // The user's file, play type 5, ends up here because it has a path and no bundle name; 4 and
    // negative numbers do too.
    default: return std::nullopt;
    }
}

QString extraName(qint32 index)
{
    // Indexes count from 0 and the text keys from 1: index 0 looks up sound_1, index 2 sound_3.
    return localizedString(QStringLiteral("sound_%1").arg(index + 1));
}
} // namespace

std::shared_ptr<SoundSetting> SoundSetting::initWithDefault()
{
    auto s = std::make_shared<SoundSetting>();
    s->dealValue = 50;
    s->alertValue = 50;
    s->dealSoundPath = QString();
    s->alertSoundPath = QString();
    s->soundState = Stopped;
    s->volume = 50;
    s->isRepeat = true;
    return s;
}

std::shared_ptr<SoundSetting> SoundSetting::getSoundSetting()
{
    QMutexLocker locker(&sharedLock());
    if (!shared()) shared() = initWithDefault();
    return shared();
}

void SoundSetting::replaceShared(const SoundSetting &setting)
{
    // The copy is made before locking, which keeps the locked part down to the pointer assignment
    // and separates the shared record from the caller's object.
    auto copy = setting.copyValues();
    QMutexLocker locker(&sharedLock());
    shared() = copy;
}

void SoundSetting::reset()
{
    QMutexLocker locker(&sharedLock());
    shared().reset();
}

QString SoundSetting::extraDealSoundNameWithIndex(qint32 index) { return extraName(index); }
QString SoundSetting::extraAlertSoundNameWithIndex(qint32 index) { return extraName(index); }

OptionalText SoundSetting::dealSoundFileNameWithType(qint32 playType)
{
    return soundName(playType, QStringLiteral("contract"));
}

OptionalText SoundSetting::alertSoundFileNameWithType(qint32 playType)
{
    return soundName(playType, QStringLiteral("alert"));
}

void SoundSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(isDealMute, kIsDealMute);
    coder.encodeBool(isAlertMute, kIsAlertMute);
    coder.encodeInt32(dealValue, kDealValue);
    coder.encodeInt32(alertValue, kAlertValue);
    coder.encodeString(dealSoundPath, kDealPath);
    coder.encodeString(alertSoundPath, kAlertPath);
    coder.encodeInt32(dealSoundPlayType, kDealPlayType);
    coder.encodeInt32(alertSoundPlayType, kAlertPlayType);
    coder.encodeDouble(percent, kPercent);
    coder.encodeInt32(soundState, kState);
    coder.encodeInt64(volume, kVolume);
    coder.encodeBool(isRepeat, kIsRepeat);
    coder.encodeBool(isOnTemporaryInPlayBtn, kOnTemporaryPlay);
    coder.encodeBool(isOffTemporaryInPauseBtn, kOffTemporaryPause);
}

// Fields tested with containsValueForKey have a fallback for archives that lack them, such as
// position 0.0, volume 50 and repeat on. The player state is reduced to Stopped, so a stored 101
// returns as 102; without its key it becomes 0, which is no PlayerState value.
void SoundSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    isDealMute = coder.decodeBoolForKey(kIsDealMute);
    isAlertMute = coder.decodeBoolForKey(kIsAlertMute);
    dealValue = coder.decodeInt32ForKey(kDealValue);
    alertValue = coder.decodeInt32ForKey(kAlertValue);
    dealSoundPath = coder.decodeStringForKey(kDealPath);
    alertSoundPath = coder.decodeStringForKey(kAlertPath);
    dealSoundPlayType = coder.decodeInt32ForKey(kDealPlayType);
    alertSoundPlayType = coder.decodeInt32ForKey(kAlertPlayType);
    percent = coder.containsValueForKey(kPercent) ? coder.decodeDoubleForKey(kPercent) : 0.0;
    // The player never comes back playing or paused after a restart.
    soundState = coder.containsValueForKey(kState) ? qint32(Stopped) : 0;
    volume = coder.containsValueForKey(kVolume) ? coder.decodeInt64ForKey(kVolume) : 50;
    isRepeat = coder.containsValueForKey(kIsRepeat) ? coder.decodeBoolForKey(kIsRepeat) : true;
    isOnTemporaryInPlayBtn = coder.containsValueForKey(kOnTemporaryPlay) && coder.decodeBoolForKey(kOnTemporaryPlay);
    isOffTemporaryInPauseBtn = coder.containsValueForKey(kOffTemporaryPause) && coder.decodeBoolForKey(kOffTemporaryPause);
}
