// The application-wide state: the stored pair list, the new-pair state and
// the deal and alert sounds. (Saving all settings is the main window's:
// tests/app/MainWindowSimTest.cpp.)
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "core/AppState.h"
#include "core/Log.h"
#include "core/OrderSettingsTestSupport.h"
#include "core/settings/SoundSetting.h"
#include "platform/Bundle.h"
#include "platform/KeyedArchive.h"

namespace {

// Plays nothing: play() and stop() flip a flag and count their calls, and the setters keep what
// they are given for a test to read. The finished handler gets false from stop() and true from
// finish(), which tells a sound cut short from one that ran to its end.
class FakeSound : public platform::Sound
{
public:
    explicit FakeSound(QString name) : m_name(std::move(name)) {}
    QString name() const override { return m_name; }
    bool isPlaying() const override { return playing; }
    bool play() override
    {
        ++plays;
        playing = true;
        return true;
    }
    void stop() override
    {
        ++stops;
        playing = false;
        // The handler runs inside stop(), after the flag is cleared, so code it calls already sees
        // the sound as not playing.
        if (handler) handler(false);
    }
    void setVolume(double fraction) override { volume = fraction; }
    void setLoops(bool l) override { loops = l; }
    void setFinishedHandler(std::function<void(bool)> h) override { handler = std::move(h); }
    // Not part of the Sound interface: a test calls it to act out the end of playback, since a
    // fake sound never ends by itself.
    void finish()
    {
        playing = false;
        if (handler) handler(true);
    }

    QString m_name;
    bool playing = false;
    // Starts as true so that a later check for false passes only if setLoops(false) was called;
    // the volume starts at -1, outside 0 to 1, for the same reason.
    bool loops = true;
    double volume = -1;
    int plays = 0;
    int stops = 0;
    std::function<void(bool)> handler;
};

// Knows the built-in names and the names given to it; remembers each request.
class FakeBackend : public platform::SoundBackend
{
public:
    // A name that is not in known is still recorded before null is returned, so a failed lookup
    // shows up in the expected order of requests.
    platform::SoundPtr soundNamed(const QString &name) override
    {
        requests.append("named:" + name);
        if (!known.contains(name))
            return nullptr;
        auto &sound = cache[name]; // the same object for the same name
        if (!sound) sound = std::make_shared<FakeSound>(name);
        return sound;
    }
    platform::SoundPtr soundWithContentsOfFile(const QString &path) override
    {
        // Only the file name is kept, so the expectations do not depend on the folder the
        // resources lie in. Whether the file exists is not checked.
        requests.append("file:" + QFileInfo(path).fileName());
        return std::make_shared<FakeSound>(path);
    }
    platform::SoundPtr soundWithData(const QByteArray &data, const QString &name) override
    {
        // The bytes themselves go into the record, which proves that the content of the user's
        // file was read and handed over.
        requests.append("data:" + QString::fromUtf8(data));
        return refuseData ? nullptr : std::make_shared<FakeSound>(name);
    }

    bool refuseData = false; // data that is no sound it can play
    QStringList known{"zou01", "se02-a", "se03-a", "bell"};
    // Lets a test fetch a named sound and look at its counters. Only sounds made by soundNamed()
    // are found here.
    QHash<QString, std::shared_ptr<FakeSound>> cache;
    QStringList requests;
};

class FakePreview : public SoundPreview
{
public:
    void pause() override { events.append("pause"); }
    void resume() override { events.append("resume"); }
    QStringList events;
};

// Counts the calls of setStoredPairList(), so that a test can tell a list that was never set from
// one set to the same content.
class FakeHolder : public StoredPairListHolder
{
public:
    StoredPairList storedPairList() const override { return list; }
    void setStoredPairList(const StoredPairList &l) override { list = l; ++sets; }
    StoredPairList list;
    int sets = 0;
};

class AppStateTest : public OrderSettingsTest
{
protected:
    void SetUp() override
    {
        OrderSettingsTest::SetUp();
        // The backend is registered by address and belongs to the fixture, so TearDown() has to
        // unregister it before the fixture is destroyed.
        platform::setSoundBackend(&m_backend);
        m_state.setSoundPreview(&m_preview);
        m_state.setStoredPairListHolder(&m_holder);
        // The built-in standard sounds come from the bundle's resources.
    }
    void TearDown() override
    {
        platform::setSoundBackend(nullptr);
        // useSound() replaces the shared sound setting; without this reset the last choice of one
        // test would be in force in the next.
        SoundSetting::reset();
        OrderSettingsTest::TearDown();
    }

    // Starts from a new default setting on each call, so a field that one case changed does not
    // carry over into the next case.
    static void useSound(const std::function<void(SoundSetting &)> &change)
    {
        auto s = SoundSetting::initWithDefault();
        change(*s);
        SoundSetting::replaceShared(*s);
    }

    FakeBackend m_backend;
    FakePreview m_preview;
    FakeHolder m_holder;
    // Declared last and therefore destroyed first, while the preview and the holder whose
    // addresses it was given still exist.
    AppState m_state;
};

} // namespace

TEST_F(AppStateTest, EachSoundChoiceFindsItsSound)
{
    // A real file whose base name, chime, is not known to the backend, so the lookup by name fails
    // and the bytes have to be used.
    const QString userFile = m_dir.path() + QStringLiteral("/chime.aiff");
    {
        QFile f(userFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("chime-bytes");
    }
    struct Case
    {
        const char *name;
        bool alert;
        qint32 playType;
        OptionalText path;
        QStringList requests; // asked of the backend, in order
    };
    // A user file (play type 5) is first asked for by its base name. For /x/bell.wav that is bell,
    // which is known, so no data request follows. The name chime is unknown, so the file's bytes
    // are sent. The name tone is unknown and its file does not exist, so the standard alert.wav is
    // loaded. An empty path goes straight to the standard sound.
    const QList<Case> cases = {
        {"standard deal sound", false, 0, std::nullopt, {"file:contract.wav"}},
        {"standard alert sound", true, 0, std::nullopt, {"file:alert.wav"}},
        {"an extra sound by name", false, 2, std::nullopt, {"named:se02-a"}},
        {"user file without a path", false, 5, QString(), {"file:contract.wav"}},
        {"user file known by name", true, 5, QStringLiteral("/x/bell.wav"), {"named:bell"}},
        {"user file from its data", false, 5, userFile, {"named:chime", "data:chime-bytes"}},
        {"user file that is gone", true, 5, QStringLiteral("/gone/tone.wav"), {"named:tone", "file:alert.wav"}},
        {"a play type without a sound", false, 4, std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_backend.requests.clear();
        useSound([&](SoundSetting &s) {
            (c.alert ? s.alertSoundPlayType : s.dealSoundPlayType) = c.playType;
            (c.alert ? s.alertSoundPath : s.dealSoundPath) = c.path;
        });
        c.alert ? m_state.playAlertSound() : m_state.playDealSound();
        EXPECT_EQ(m_backend.requests, c.requests);
        const auto kept = c.alert ? m_state.alertSound() : m_state.dealSound();
        // The case with play type 4 asks the backend for nothing, so there is no new sound to
        // check.
        if (!c.requests.isEmpty()) {
            ASSERT_NE(kept, nullptr);
            EXPECT_TRUE(kept->isPlaying());
        }
    }
}

TEST_F(AppStateTest, AUserSoundThatCannotBePlayedFallsBackToTheStandardSoundAndIsLogged)
{
    const QString userFile = m_dir.path() + QStringLiteral("/chime.mp3");
    {
        QFile f(userFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("chime-bytes");
    }
    struct Case
    {
        const char *name;
        bool alert;
        QString path;
        bool refuseData;
        QStringList requests;
        QString logged; // empty: nothing logged
    };
    // The two failures end in the same fallback but at different steps: a missing file never gets
    // as far as a data request, while a file that is no sound is refused after its data was sent.
    // Each has its own wording in the log.
    const QList<Case> cases = {
        {"a file that is gone", true, QStringLiteral("/gone/tone.wav"), false, {"named:tone", "file:alert.wav"},
         QStringLiteral("cannot be read, the standard sound plays instead: /gone/tone.wav")},
        {"a file that is no sound", false, userFile, true, {"named:chime", "data:chime-bytes", "file:contract.wav"},
         QStringLiteral("cannot be played, the standard sound plays instead: ") + userFile},
        {"a file that plays", false, userFile, false, {"named:chime", "data:chime-bytes"}, QString()},
    };
    const QString log = QDir(platform::StandardFolders::documentsFolder())
                            .filePath(QStringLiteral("TovraFxMacStg/logmac_%1.txt")
                                          .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what earlier cases logged, so that the text read below comes from this case
        // alone.
        QFile::remove(log);
        m_backend.requests.clear();
        // Set in each case because the backend keeps the flag from one case to the next.
        m_backend.refuseData = c.refuseData;
        useSound([&](SoundSetting &s) {
            (c.alert ? s.alertSoundPlayType : s.dealSoundPlayType) = SoundSetting::UserFile;
            (c.alert ? s.alertSoundPath : s.dealSoundPath) = c.path;
        });
        c.alert ? m_state.playAlertSound() : m_state.playDealSound();
        EXPECT_EQ(m_backend.requests, c.requests);
        const auto kept = c.alert ? m_state.alertSound() : m_state.dealSound();
        ASSERT_NE(kept, nullptr);
        EXPECT_TRUE(kept->isPlaying()) << "a sound plays in every case";
        // Log lines pass through a queue; without the flush the file could be read before the line
        // has reached it.
        flushLogQueue();
        QFile file(log);
        // A log file that does not exist reads as empty text, which is a valid outcome for the
        // case that logs nothing.
        const QString written = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        if (c.logged.isEmpty())
            EXPECT_FALSE(written.contains(QStringLiteral("Sound: "))) << written.toStdString();
        else
            EXPECT_TRUE(written.contains(QStringLiteral("] Sound: the user's sound file ") + c.logged))
                << written.toStdString();
    }
}

TEST_F(AppStateTest, VolumeMuteAndThePreviewPause)
{
    struct Case
    {
        qint32 value;
        bool muted;
        double volume;
    };
    // The setting counts from 0 to 100 and the sound takes a fraction, so 35 becomes 0.35. The -1
    // of the muted case is never compared, because that case leaves the loop body early.
    for (const Case &c : {Case{35, false, 0.35}, Case{0, false, 0.0}, Case{100, false, 1.0}, Case{50, true, -1}}) {
        SCOPED_TRACE(c.value);
        m_preview.events.clear();
        // Forces a new FakeSound with untouched values for each case. It also makes the muted
        // check meaningful: a zou01 left over from an earlier case would be found although nothing
        // was played.
        m_backend.cache.clear();
        useSound([&](SoundSetting &s) {
            s.dealSoundPlayType = 1;
            s.dealValue = c.value;
            s.isDealMute = c.muted;
        });
        m_state.playDealSound();
        const auto sound = m_backend.cache.value("zou01");
        if (c.muted) {
            EXPECT_EQ(sound, nullptr);
            EXPECT_TRUE(m_preview.events.isEmpty());
            continue;
        }
        ASSERT_NE(sound, nullptr);
        EXPECT_DOUBLE_EQ(sound->volume, c.volume);
        EXPECT_FALSE(sound->loops);
        EXPECT_EQ(m_preview.events, QStringList({"pause"}));
        // Calls the finished handler, which is what must bring the preview back; until then only
        // the pause may be recorded.
        sound->finish();
        EXPECT_EQ(m_preview.events, QStringList({"pause", "resume"}));
    }
}

TEST_F(AppStateTest, ASecondDealRestartsTheSoundStillPlaying)
{
    useSound([](SoundSetting &s) { s.dealSoundPlayType = 3; });
    m_state.playDealSound();
    m_state.playDealSound();
    // Both calls got the same object from the cache, so its counters cover both: two plays with
    // one stop between them. Had the stop come after the second play, the sound would not be
    // playing now.
    const auto sound = m_backend.cache.value("se03-a");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->plays, 2);
    EXPECT_EQ(sound->stops, 1);
    EXPECT_TRUE(sound->isPlaying());

    // A file-made sound is a new object each time: the earlier one is stopped.
    useSound([](SoundSetting &s) { s.dealSoundPlayType = 0; });
    m_state.playDealSound();
    // Holding this pointer keeps the first sound alive after AppState has moved on to the second,
    // so its state can still be read.
    const auto first = std::dynamic_pointer_cast<FakeSound>(m_state.dealSound());
    m_state.playDealSound();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(m_state.dealSound(), first);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(m_state.dealSound()->isPlaying());
}

TEST_F(AppStateTest, StoredPairListAndNewPairState)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    store->updateUserSettingWithUserId(QString());

    // An absent list changes nothing; a given one is copied into the holder.
    m_state.setMarketConditionStored(std::nullopt);
    EXPECT_EQ(m_holder.sets, 0);
    StoredPairList mine{pair("1"), pair("2")};
    m_state.setMarketConditionStored(mine);
    // Shortening the caller's list after the call shows that the holder does not share it: it
    // still has two pairs.
    mine.removeLast();
    EXPECT_EQ(m_holder.list.size(), 2);

    m_state.saveMarketCondition();
    // Emptied so that the two pairs found after loading can only have come from the store.
    m_holder.list.clear();
    m_state.loadMarketCondition();
    ASSERT_EQ(m_holder.list.size(), 2);
    EXPECT_EQ(m_holder.list.at(0)->symbolCode, OptionalText("1"));

    // Without a stored list the holder keeps what it has.
    store->setUserSetting(nullptr);
    m_holder.sets = 0;
    m_state.loadMarketCondition();
    EXPECT_EQ(m_holder.sets, 0);

    // These calls are static and work without an AppState object. The first two checks need
    // untouched state, so they stand before the setters.
    EXPECT_FALSE(AppState::getIsHadNewCurrencyPair());
    EXPECT_TRUE(AppState::getArrNewCurrencyPairIsUpdated().isEmpty());
    AppState::setArrNewCurrencyPairIsUpdated(StoredPairList{pair("9")});
    // An absent list is ignored and does not clear the stored one, so the pair set just before is
    // still there.
    AppState::setArrNewCurrencyPairIsUpdated(std::nullopt);
    ASSERT_EQ(AppState::getArrNewCurrencyPairIsUpdated().size(), 1);
    AppState::setIsHadNewCurrencyPair(true);
    EXPECT_TRUE(AppState::getIsHadNewCurrencyPair());

    // The mark is set on the delegate's request state and read through AppState, so both have to
    // see the same marks. The doubled backslash is a single one in the key.
    m_delegate.requestState().updateTimeOutMark(QStringLiteral("PackageOrderWinCtrl\\place"), true);
    EXPECT_EQ(m_state.timeOutDic().value(QStringLiteral("PackageOrderWinCtrl\\place")), QStringLiteral("TimeOut"));
}
