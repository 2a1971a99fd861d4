/*
 * Passes the stored pair list between its holder and the settings store, and chooses, starts and
 * tracks the deal and alert sounds. Collaborators are installed from outside and kept under one
 * mutex per object, while the new-pair flag and list belong to the process and have their own. A
 * sound request reads the shared setting, picks a sound with fallbacks, pauses the preview and
 * plays; the end of a sound that is still kept resumes the preview.
 */
#include "core/AppState.h"

#include <QFile>
#include <QFileInfo>
#include "core/AppDelegateInterface.h"
#include "core/Log.h"
#include "core/SettingInfo.h"
#include "core/SharedRequestState.h"
#include "core/settings/SoundSetting.h"
#include "platform/Bundle.h"

namespace {

// The new-pair state of the process.
QMutex g_newPairMutex;
// Shared by all AppState objects through static methods, so the per-object m_mutex could not
// protect it.
bool g_isHadNewCurrencyPair = false;
StoredPairList g_newPairs;

// Nothing means the file could not be opened; an empty file gives an empty array. makeSound()
// words its log line by that difference.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

// This object is the lasting owner of the m_alive token. Finish handlers hold it weakly, so their
// lock() fails once the object is gone.
AppState::AppState() : m_alive(std::make_shared<bool>(true)) {}

AppState::~AppState()
{
    // Sounds still playing must not call back into a destroyed state.
    for (const auto &sound : {m_dealSound, m_alertSound})
        if (sound)
            sound->setFinishedHandler(nullptr);
}

void AppState::setStoredPairListHolder(StoredPairListHolder *holder)
{
    QMutexLocker l(&m_mutex);
    m_holder = holder;
}

void AppState::setSoundPreview(SoundPreview *preview)
{
    QMutexLocker l(&m_mutex);
    m_preview = preview;
}

void AppState::setUserSoundDataReader(UserSoundDataReader reader)
{
    QMutexLocker l(&m_mutex);
    m_userSoundDataReader = std::move(reader);
}

void AppState::setServerSavedSettingChangedHandler(std::function<void()> handler)
{
    QMutexLocker l(&m_mutex);
    m_serverSavedSettingChanged = std::move(handler);
}

void AppState::serverSavedSettingChanged()
{
    // The handler is copied out and run without the lock. QMutex is not recursive by default, so a
    // handler that called a setter of this object would otherwise deadlock.
    std::function<void()> handler;
    {
        QMutexLocker l(&m_mutex);
        handler = m_serverSavedSettingChanged;
    }
    if (handler)
        handler();
}

// --- the stored pair list -----------------------------------------------------

void AppState::setMarketConditionStored(const std::optional<StoredPairList> &list)
{
    if (!list)
        return;
    // The holder is called with the lock held, so its setStoredPairList() must not call back into
    // methods here that take m_mutex. The list carries shared pointers; copying it does not
    // duplicate the MarketCondition objects.
    QMutexLocker l(&m_mutex);
    if (m_holder)
        m_holder->setStoredPairList(StoredPairList(*list));
}

void AppState::saveMarketCondition()
{
    // Only the pointer is read under the lock; the holder itself must stay alive until the save
    // returns.
    StoredPairListHolder *holder;
    {
        QMutexLocker l(&m_mutex);
        holder = m_holder;
    }
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (holder && store)
        store->saveMarketConditionStored(holder->storedPairList());
}

void AppState::loadMarketCondition()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (!store)
        return;
    const auto stored = store->getMarketConditionStoredData();
    // With no stored list the holder keeps what it has, whereas a stored list that is merely empty
    // replaces it.
    if (!stored)
        return;
    QMutexLocker l(&m_mutex);
    if (m_holder)
        m_holder->setStoredPairList(*stored);
}

// --- new pairs ----------------------------------------------------------------------

void AppState::setIsHadNewCurrencyPair(bool value)
{
    QMutexLocker l(&g_newPairMutex);
    g_isHadNewCurrencyPair = value;
}

bool AppState::getIsHadNewCurrencyPair()
{
    QMutexLocker l(&g_newPairMutex);
    return g_isHadNewCurrencyPair;
}

void AppState::setArrNewCurrencyPairIsUpdated(const std::optional<StoredPairList> &list)
{
    // Absent and empty differ: an absent list keeps the earlier pairs, an empty one clears them.
    if (!list)
        return;
    QMutexLocker l(&g_newPairMutex);
    g_newPairs = *list;
}

StoredPairList AppState::getArrNewCurrencyPairIsUpdated()
{
    QMutexLocker l(&g_newPairMutex);
    return g_newPairs;
}

void AppState::resetNewPairStateForTesting()
{
    QMutexLocker l(&g_newPairMutex);
    g_isHadNewCurrencyPair = false;
    g_newPairs.clear();
}

QHash<QString, QString> AppState::timeOutDic() const
{
    // Asked of the current delegate on every call, so no copy of the marks is kept here.
    return appDelegate()->requestState().timeOutDic();
}

// --- sounds -------------------------------------------------------------------------

void AppState::playDealSound()
{
    playSound(Kind::Deal);
}

void AppState::playAlertSound()
{
    playSound(Kind::Alert);
}

platform::SoundPtr AppState::builtInSound(Kind kind, qint32 playType) const
{
    const OptionalText name = kind == Kind::Deal ? SoundSetting::dealSoundFileNameWithType(playType)
                                                 : SoundSetting::alertSoundFileNameWithType(playType);
    // A play type without a file name has no built-in sound, and playSound() then stays silent.
    if (!name)
        return nullptr;
    if (playType == SoundSetting::StandardSound) {
        // Read from its file by reference.
        const QString path = platform::Bundle::resourcePath(*name, QStringLiteral("wav"));
        return path.isEmpty() ? nullptr : platform::soundBackend()->soundWithContentsOfFile(path);
    }
    return platform::soundBackend()->soundNamed(*name);
}

platform::SoundPtr AppState::makeSound(Kind kind, qint32 playType, const OptionalText &path) const
{
    if (playType != SoundSetting::UserFile)
        return builtInSound(kind, playType);
    // The user's own file was chosen but no path is set, so the standard sound stands in.
    if (!path || path->isEmpty())
        return builtInSound(kind, SoundSetting::StandardSound);
    platform::SoundBackend *backend = platform::soundBackend();
    // A sound the backend already knows by the file's base name is used without reading the file.
    // Only the last suffix is dropped: "/a/my.ding.wav" is looked up as "my.ding".
    if (auto known = backend->soundNamed(QFileInfo(*path).completeBaseName()))
        return known;
    UserSoundDataReader reader;
    {
        QMutexLocker l(&m_mutex);
        reader = m_userSoundDataReader;
    }
    const QString prefKey = kind == Kind::Deal ? QStringLiteral("DEAL_SOUND_PREF_KEY")
                                               : QStringLiteral("ALERT_SOUND_PREF_KEY");
    // An installed reader replaces reading the path altogether: when it answers nothing, the file
    // is not tried directly and the standard sound follows.
    const auto data = reader ? reader(prefKey, *path) : readFile(*path);
    if (data && !data->isEmpty())
        if (auto fromData = backend->soundWithData(*data, *path))
            return fromData;
    // A file found neither by name nor by its data: the standard sound.
    writeLog(QStringLiteral("Sound: "),
             (data ? QStringLiteral("the user's sound file cannot be played, the standard sound plays instead: ")
                   : QStringLiteral("the user's sound file cannot be read, the standard sound plays instead: "))
                 + *path,
             true);
    return builtInSound(kind, SoundSetting::StandardSound);
}

void AppState::playSound(Kind kind)
{
    const auto setting = SoundSetting::getSoundSetting();
    if (!setting)
        return;
    const bool deal = kind == Kind::Deal;
    if (deal ? setting->isDealMute : setting->isAlertMute)
        return;
    platform::SoundPtr sound = makeSound(kind, deal ? setting->dealSoundPlayType : setting->alertSoundPlayType,
                                         deal ? setting->dealSoundPath : setting->alertSoundPath);
    if (!sound)
        return; // no built-in sound either: nothing plays
    const qint32 value = deal ? setting->dealValue : setting->alertValue;
    sound->setLoops(false);
    // The setting is a percentage and the backend is given a fraction: 35 becomes 0.35, while 150
    // is held to 1.0 and -5 to 0.0.
    sound->setVolume(qBound(0, value, 100) / 100.0);

    platform::SoundPtr previous;
    SoundPreview *preview;
    {
        // Pointers are taken under the lock, but the sounds are stopped outside it: a finish
        // handler run from stop() would enter soundDidFinishPlaying(), which locks the same mutex.
        QMutexLocker l(&m_mutex);
        previous = deal ? m_dealSound : m_alertSound;
        preview = m_preview;
    }
    // A sound of the same kind still playing starts again from the beginning.
    if (previous && previous != sound && previous->isPlaying())
        previous->stop();
    if (sound->isPlaying())
        sound->stop();
    {
        // Kept before play() starts, because soundDidFinishPlaying() recognises an end only by
        // comparing with the kept sounds.
        QMutexLocker l(&m_mutex);
        (deal ? m_dealSound : m_alertSound) = sound;
    }
    // The destructor clears the handlers of the two kept sounds only. The weak token covers a
    // sound that was replaced earlier and still carries its handler. The raw pointer avoids a
    // sound owning itself through its own handler.
    std::weak_ptr<bool> alive = m_alive;
    const platform::Sound *raw = sound.get();
    sound->setFinishedHandler([this, alive, raw](bool finished) {
        if (alive.lock())
            soundDidFinishPlaying(raw, finished);
    });
    // Pausing comes after the stops above, since an end reported by one of them could resume the
    // preview.
    if (preview)
        preview->pause();
    // A sound that cannot play (no audio output) never reports its end:
    // the preview goes on at once instead of staying paused.
    if (!sound->play() && preview)
        preview->resume();
}

void AppState::soundDidFinishPlaying(const platform::Sound *sound, bool)
{
    SoundPreview *preview;
    bool kept;
    {
        QMutexLocker l(&m_mutex);
        // The pointer is compared and never followed, so it may belong to a sound already
        // replaced. The late end of such a sound is ignored and does not resume the preview under
        // its successor.
        kept = sound && (sound == m_dealSound.get() || sound == m_alertSound.get());
        preview = m_preview;
    }
    if (kept && preview)
        preview->resume();
}

platform::SoundPtr AppState::dealSound() const
{
    QMutexLocker l(&m_mutex);
    return m_dealSound;
}

platform::SoundPtr AppState::alertSound() const
{
    QMutexLocker l(&m_mutex);
    return m_alertSound;
}
