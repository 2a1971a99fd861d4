#pragma once
// The application-wide state that is not a window, owned by the application
// delegate: saving all user settings into the settings root, the user's
// stored pair list, the pairs that were new at this login, the time-out
// marks of requests, and the deal and alert sounds.
//
// The windows, the menu, the chart stores and the data cache come from other
// layers; each installs what this class asks of it. Until something is
// installed, the part it feeds is left as it was.
#include <QHash>
#include <QList>
#include <QMutex>
#include <functional>
#include <memory>
#include <optional>
#include "core/settings/MainWinSetting.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/UserSetting.h"
#include "platform/Sound.h"

using StoredPairList = QList<std::shared_ptr<MarketCondition>>;

// Where the stored pair list lives during a run (the data cache).
class StoredPairListHolder
{
public:
    virtual ~StoredPairListHolder() = default;
    // A fresh list, as the holder hands it out.
    virtual StoredPairList storedPairList() const = 0;
    virtual void setStoredPairList(const StoredPairList &list) = 0;
};

// The sound settings window's preview player, paused while a deal or alert
// sound plays.
class SoundPreview
{
public:
    virtual ~SoundPreview() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

class AppState
{
public:
    AppState();
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    // Not owned; nullptr: none.
    void setStoredPairListHolder(StoredPairListHolder *holder);
    void setSoundPreview(SoundPreview *preview);
    // Reads the file data behind the user's chosen sound file (a sandboxed
    // build keeps a bookmark per kind, "DEAL_SOUND_PREF_KEY" or
    // "ALERT_SOUND_PREF_KEY"). Without a reader, the file at the path is read.
    using UserSoundDataReader = std::function<std::optional<QByteArray>(const QString &prefKey, const QString &path)>;
    void setUserSoundDataReader(UserSoundDataReader reader);
    // Runs when the server-saved setting was changed elsewhere (the menu
    // logs out, saving all settings, and the program relaunches).
    void setServerSavedSettingChangedHandler(std::function<void()> handler);

    void serverSavedSettingChanged();

    // The stored pair list: a given list becomes a copy in the holder; an
    // absent one changes nothing.
    void setMarketConditionStored(const std::optional<StoredPairList> &list);
    // The settings store takes the holder's list.
    void saveMarketCondition();
    // The holder's list becomes a copy of the stored one, when there is one.
    void loadMarketCondition();

    // Pairs the service offered at this login that the stored list did not
    // hold. One state per process, written by the initial load.
    static void setIsHadNewCurrencyPair(bool value);
    static bool getIsHadNewCurrencyPair();
    // An absent list is ignored.
    static void setArrNewCurrencyPairIsUpdated(const std::optional<StoredPairList> &list);
    static StoredPairList getArrNewCurrencyPairIsUpdated();
    // Tests only: back to the state at process start.
    static void resetNewPairStateForTesting();

    // Time-out marks: screen tag -> "TimeOut" (kept by the request state).
    QHash<QString, QString> timeOutDic() const;

    // Plays the deal (execution) or the alert sound as the shared sound
    // setting says. Callable from any thread.
    void playDealSound();
    void playAlertSound();
    // The backend's end of a sound: a kept deal or alert sound resumes the
    // settings window's preview.
    void soundDidFinishPlaying(const platform::Sound *sound, bool finished);

    // The sounds last started (kept so that their end can be recognised).
    platform::SoundPtr dealSound() const;
    platform::SoundPtr alertSound() const;

private:
    enum class Kind { Deal, Alert };
    void playSound(Kind kind);
    platform::SoundPtr makeSound(Kind kind, qint32 playType, const OptionalText &path) const;
    platform::SoundPtr builtInSound(Kind kind, qint32 playType) const;

    mutable QMutex m_mutex;
    StoredPairListHolder *m_holder = nullptr;
    SoundPreview *m_preview = nullptr;
    UserSoundDataReader m_userSoundDataReader;
    std::function<void()> m_serverSavedSettingChanged;
    platform::SoundPtr m_dealSound;
    platform::SoundPtr m_alertSound;
    std::shared_ptr<bool> m_alive;
};
