/*
 * Checks the encrypted settings store from the outside: a test sets values through SettingInfo,
 * then looks at the saved property list, at the store the next run would get, or at both. The
 * usual path is getSettingInfo(), setters, saveSettingsToFile() and reopen(), whose result
 * replaces the earlier store pointer. Entries lie in the file under encrypted names, so lookups go
 * through keyText(). The user-settings root is a layer of its own: it is absent until it is
 * updated or restored for a user id, and it has its own save and backup calls. The closing tests
 * need no store and take the archived records through a round trip in memory.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include "BuildConfig.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "core/StoreTestSupport.h"
#include "platform/Crypto.h"
#include "platform/KeyedArchive.h"

namespace {

// Gives the empty array both for an empty file and for one that cannot be opened, so a comparison
// proves something only when the expected bytes are not empty, as they are in the callers here.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Looks an entry up by its plain name. None has two causes, a missing entry and a text that does
// not decrypt; an entry that holds the empty text comes back as a value, which is how the
// first-run test tells "" from absent.
OptionalText decryptedEntry(const QVariantMap &file, const QString &name)
{
    const auto it = file.constFind(SettingInfo::keyText(name));
    if (it == file.constEnd())
        return std::nullopt;
    return SettingInfo::decryptStoredText(it.value().toString());
}

// Makes entries that are raw encrypted bytes, the form the archives are stored in, whereas
// SettingInfo::encryptText() gives a text. It uses the store's own key, so a test can get past
// decryption and fail at a later step, such as reading the archive.
QByteArray encryptedData(const QByteArray &plain)
{
    return platform::Crypto::aes256CbcEncrypt(plain, QByteArray(BuildConfig::settingsKey));
}

} // namespace

TEST_F(StoreTest, FirstRunCreatesTheFileAndTheSaveHoldsTheFifteenEntries)
{
    ASSERT_FALSE(QFileInfo::exists(filePath()));
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(SettingInfo::openError(), SettingInfo::OpenError::None);

    // The file is created empty; the first-run values are in memory only.
    ASSERT_TRUE(QFileInfo::exists(filePath()));
    // Opening alone must not write defaults: the values checked below come from memory, and the
    // file gets its entries from the explicit save further down.
    EXPECT_TRUE(fileContent().isEmpty());
    EXPECT_TRUE(store->isDeployed());
    EXPECT_TRUE(store->isDefaultSetting());
    EXPECT_FALSE(store->isAutoLogin());
    EXPECT_EQ(store->languageType(), 0);
    // The root is not built by opening the store; it stays null until it is updated or restored
    // for a user id.
    EXPECT_EQ(store->userSetting(), nullptr);

    ASSERT_TRUE(store->saveSettingsToFile());
    const QVariantMap file = fileContent();
    // Flags and numbers are stored as decimal texts, so false is "0" and true is "1". The empty
    // credentials are real entries here, unlike in a file that lacks them.
    const QList<std::pair<QString, QString>> expected = {
        {SettingInfo::kFlagDeployed, "1"},
        {SettingInfo::kUsername, ""},
        {SettingInfo::kPassword, ""},
        {SettingInfo::kFlagSaveUsername, "0"},
        {SettingInfo::kFlagSavePassword, "0"},
        {SettingInfo::kThemeStyle, "0"},
        {SettingInfo::kLanguageStyle, "0"},
        {SettingInfo::kFlagAutoLogin, "0"},
        {SettingInfo::kFlagDataWasBackup, "0"},
        {SettingInfo::kDefaultSetting, "1"},
        {SettingInfo::kInitialMenuClicked, "0"},
        {SettingInfo::kUsernameTemp, ""},
        {SettingInfo::kPasswordTemp, ""},
        {SettingInfo::kFlagSaveTempUserPass, "0"},
        {SettingInfo::kFlagSaveIncludeLockPosition, "0"},
    };
    // The loop below finds a missing or wrong entry but not an extra one; the equal count closes
    // that gap, so a new first-run entry has to be added to the list above.
    EXPECT_EQ(file.size(), expected.size());
    for (const auto &[name, value] : expected) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(decryptedEntry(file, name), OptionalText(value));
    }
    EXPECT_TRUE(m_delegate.boxes().isEmpty());
}

TEST_F(StoreTest, KeyTextsAreOneLineOfBase64OfTheEncryptedName)
{
    const QString shortKey = SettingInfo::keyText(SettingInfo::kUsername);
    const QString longKey = SettingInfo::keyText(SettingInfo::kFlagSaveIncludeLockPosition);
    // AES works in blocks of 16 bytes, and base64 turns 3 bytes into 4 characters. A name that
    // fits one block gives 16 bytes and so 24 characters with padding; the long name takes three
    // blocks, 48 bytes, which give exactly 64 characters.
    EXPECT_EQ(shortKey.size(), 24);
    EXPECT_EQ(longKey.size(), 64);
    // Key texts are compared as dictionary keys, so a line break within one would make it a
    // different key. The long name is the one to check, as the short one is far from any line
    // limit.
    EXPECT_FALSE(longKey.contains(QLatin1Char('\n')) || longKey.contains(QLatin1Char('\r')));
    // The same name always gives the same key text, and it decrypts back.
    EXPECT_EQ(SettingInfo::keyText(SettingInfo::kUsername), shortKey);
    EXPECT_EQ(SettingInfo::decryptStoredText(longKey), OptionalText(SettingInfo::kFlagSaveIncludeLockPosition));
    // A value of 48 bytes or more takes several lines.
    EXPECT_TRUE(SettingInfo::encryptText(QString(48, QLatin1Char('x'))).contains(QStringLiteral("\r\n")));
}

TEST_F(StoreTest, ValuesSurviveASaveAndTheNextRun)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);

    // Pairs a setter with its getter so that one loop can drive the flags. The std::function
    // members take the store as first argument, which matters because reopen() hands back a new
    // pointer between setting and reading.
    struct FlagCase
    {
        const char *name;
        std::function<void(SettingInfo *, bool)> set;
        std::function<bool(const SettingInfo *)> get;
    };
    // The order decides the value a flag gets: even positions are set true and odd ones false, so
    // autoLogin is true and dataWasBackup false. Inserting a line in the middle flips the values
    // of those after it, which the test allows for by using the same rule when reading.
    const std::vector<FlagCase> flags = {
        {"autoLogin", &SettingInfo::setIsAutoLogin, &SettingInfo::isAutoLogin},
        {"dataWasBackup", &SettingInfo::setDataWasBackup, &SettingInfo::dataWasBackup},
        {"defaultSetting", &SettingInfo::setIsDefaultSetting, &SettingInfo::isDefaultSetting},
        {"initialMenuClicked", &SettingInfo::setIsInitialMenuClicked, &SettingInfo::isInitialMenuClicked},
        {"saveUsername", &SettingInfo::setIsSaveUsername, &SettingInfo::isSaveUsername},
        {"savePassword", &SettingInfo::setIsSavePassword, &SettingInfo::isSavePassword},
        {"saveTmpUserPass", &SettingInfo::setIsSaveTmpUserPass, &SettingInfo::isSaveTmpUserPass},
        {"saveIncludeLockPosition", &SettingInfo::setIsSaveIncludeLockPosition,
         &SettingInfo::isSaveIncludeLockPosition},
    };
    // Alternate values so that a flag wired to the wrong entry shows.
    for (size_t i = 0; i < flags.size(); ++i)
        flags[i].set(store, i % 2 == 0);
    store->setThemeType(1);
    // A negative number shows that the sign survives the way through text.
    store->setLanguageType(-7);
    store->setUsername(QStringLiteral("user01"));
    // Letters outside ASCII and quotation marks show that neither the text encoding nor the
    // property list's own quoting alters a value.
    store->setPasswordTmp(QStringLiteral("pässwörd \"quoted\""));
    ASSERT_TRUE(store->saveSettingsToFile());

    store = reopen();
    ASSERT_NE(store, nullptr);
    for (size_t i = 0; i < flags.size(); ++i) {
        SCOPED_TRACE(flags[i].name);
        EXPECT_EQ(flags[i].get(store), i % 2 == 0);
    }
    EXPECT_TRUE(store->isDeployed());
    // The temporary flag has no entry in the first-run list; after loading it is expected to start
    // out equal to the stored one.
    EXPECT_EQ(store->isSaveTempIncludeLockPosition(), store->isSaveIncludeLockPosition());
    EXPECT_EQ(store->themeType(), 1);
    EXPECT_EQ(store->languageType(), -7);
    // The assertion guards the dereference on the next line: reading an empty optional is
    // undefined, so the test has to stop here if there is no value.
    ASSERT_TRUE(store->username().has_value());
    EXPECT_EQ(SettingInfo::decryptStoredText(*store->username()), OptionalText("user01"));
    ASSERT_TRUE(store->passwordTmp().has_value());
    EXPECT_EQ(SettingInfo::decryptStoredText(*store->passwordTmp()), OptionalText("pässwörd \"quoted\""));
    EXPECT_TRUE(m_delegate.boxes().isEmpty());
}

TEST_F(StoreTest, EntryReadersOnPresentMissingAndDamagedEntries)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    // The entry readers and writers take the encrypted key text, not the plain name. Both names
    // here are unknown to the store, so the entries cannot disturb its own settings.
    const QString key = SettingInfo::keyText(QStringLiteral("test_entry"));
    const QString missing = SettingInfo::keyText(QStringLiteral("test_missing"));

    store->saveBoolWithEncrypt(true, key);
    EXPECT_TRUE(store->getBoolWithDecrypt(key));
    // A flag has no type of its own in the file: the text "1" written as a string reads back as
    // true.
    store->saveStringWithEncrypt(QStringLiteral("1"), key);
    EXPECT_TRUE(store->getBoolWithDecrypt(key));
    store->saveIntWithEncrypt(-42, key);
    EXPECT_EQ(store->getIntWithDecrypt(key), -42);
    // Reading a number takes the leading whole number and drops the rest: "12.9abc" gives 12,
    // neither rounded to 13 nor refused as 0.
    store->saveStringWithEncrypt(QStringLiteral("12.9abc"), key);
    EXPECT_EQ(store->getIntWithDecrypt(key), 12);

    EXPECT_FALSE(store->getBoolWithDecrypt(missing));
    EXPECT_EQ(store->getIntWithDecrypt(missing), 0);
    // A missing entry and a damaged one differ: missing gives a value that holds an empty text and
    // shows no box, damaged gives none and a box. The data reader makes no such difference for a
    // missing entry and gives none.
    EXPECT_EQ(store->getStringWithDecrypt(missing), OptionalText(QString()));
    EXPECT_EQ(store->getStringWithoutDecrypt(missing), QString());
    EXPECT_EQ(store->getDataWithDecrypt(missing), std::nullopt);
    EXPECT_TRUE(m_delegate.boxes().isEmpty());

    // A text that does not decrypt: no text, and one processing-error box.
    store->saveStringWithEncrypt(QStringLiteral("1"), key);
    // The map is a copy, so the insertion below changes neither the store nor the saved file until
    // writeFileContent() puts it there.
    QVariantMap file = store->settingDatabases();
    ASSERT_TRUE(store->saveSettingsToFile());
    // The damaged entry has a name the store does not know, so opening still succeeds and the
    // fault shows only when the entry is read. The same damage in one of the store's own entries
    // would keep it from opening.
    file.insert(key, QStringLiteral("bm90IGVuY3J5cHRlZA=="));
    writeFileContent(file);
    store = reopen();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getStringWithDecrypt(key), std::nullopt);
    EXPECT_FALSE(store->getBoolWithDecrypt(key));
    const QStringList boxes = m_delegate.boxes();
    // Two reads of the damaged entry, one as text and one as a flag, give two boxes: the error is
    // told at each read and not remembered. The false from the flag reader is thus no proof that
    // the entry was sound.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes.at(0).contains(QStringLiteral("ERR_0003"))) << boxes.at(0).toStdString();
    EXPECT_TRUE(boxes.at(0).contains(QStringLiteral("SettingInfo\\getStringWithDecrypt")));
}

TEST_F(StoreTest, UsernameFieldHoldsTheEncryptedText)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    store->setUsername(QStringLiteral("taro.yamada"));
    ASSERT_TRUE(store->username().has_value());
    // The getter hands out the encrypted text, so a caller that shows or compares a user name must
    // decrypt it first. The following checks tie that text to the stored entry and back to the
    // plain name.
    EXPECT_NE(*store->username(), QStringLiteral("taro.yamada"));
    EXPECT_EQ(*store->username(), store->getStringWithoutDecrypt(SettingInfo::keyText(SettingInfo::kUsername)));
    EXPECT_EQ(SettingInfo::decryptStoredText(*store->username()), OptionalText("taro.yamada"));
    EXPECT_EQ(store->getStringWithDecrypt(SettingInfo::keyText(SettingInfo::kUsername)), OptionalText("taro.yamada"));

    // Missing credentials at load are none, not the empty text.
    writeDeployedFile();
    store = reopen();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->username(), std::nullopt);
    EXPECT_EQ(store->passwordTmp(), std::nullopt);
}

TEST_F(StoreTest, UnreadableFileFailsTheStoreAndIsMovedAsideIntact)
{
    const QByteArray garbage("this is not a property list \x01\x02\xff");
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    {
        // The inner scope closes the file, which flushes its buffered bytes to disk before the
        // store tries to read them.
        QFile f(filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    EXPECT_EQ(SettingInfo::getSettingInfo(), nullptr);
    EXPECT_EQ(SettingInfo::openError(), SettingInfo::OpenError::UnreadableFile);
    // The failure sticks: a second call does not try again, although the file is still where it
    // was.
    EXPECT_EQ(SettingInfo::getSettingInfo(), nullptr); // for the rest of the process

    const OptionalText moved = SettingInfo::moveUnreadableFileAside();
    ASSERT_TRUE(moved.has_value());
    EXPECT_FALSE(QFileInfo::exists(filePath()));
    EXPECT_TRUE(moved->startsWith(filePath() + QStringLiteral(".broken-")));
    // The suffix is ".broken-" and 14 more characters, so the new name is 22 characters longer
    // than the old one. The length alone is pinned, as the last part changes from run to run.
    EXPECT_EQ(moved->size(), filePath().size() + int(QStringLiteral(".broken-").size()) + 14);
    EXPECT_EQ(readBytes(*moved), garbage);

    // The next run starts with a new file.
    EXPECT_NE(reopen(), nullptr);
    // Creating the new file must leave the one moved aside as it was, since it is the user's
    // remaining copy of the old settings.
    EXPECT_EQ(readBytes(*moved), garbage);
    EXPECT_EQ(SettingInfo::moveUnreadableFileAside().has_value(), true); // a readable file moves too
    EXPECT_EQ(SettingInfo::moveUnreadableFileAside(), std::nullopt);     // nothing left to move
}

// A save killed between writing its temporary file and renaming it leaves
// the temporary beside the file, which stays whole: the next start removes
// it, and nothing else beside the file (a user's own copies among them,
// whatever their names look like).
TEST_F(StoreTest, TemporariesOfASaveCutShortAreRemovedAtTheNextStart)
{
    // The first save gives the whole file that the later comparisons need; its bytes are kept,
    // since a re-encoded file with equal entries would not prove that it was left alone.
    SettingInfo *store = reopen();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->saveSettingsToFile());
    const QByteArray whole = readBytes(filePath());
    const QDir folder = QFileInfo(filePath()).absoluteDir();
    const QString name = QFileInfo(filePath()).fileName();
    const auto files = [&folder] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); };
    // Writes half of a real settings file, so the contents resemble a save cut short and only the
    // name can tell the user's files from a temporary. The file closes on return. A failed
    // assertion in here leaves just the lambda, not the test.
    const auto writePart = [&](const QString &file) {
        QFile f(folder.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(file);
        f.write(whole.left(whole.size() / 2));
    };

    // The user's files beside it stay, whatever their names.
    QStringList kept = {name + QStringLiteral(".backup"), name + QStringLiteral(".aZ09xY"),
                        name + QStringLiteral(".broken-20261228120000"), name + QStringLiteral(".abc"),
                        name + QStringLiteral(".abcdefg"), name + QStringLiteral(".ab-def"),
                        QStringLiteral("other.plist.aZ09xY")};
    for (const QString &file : kept)
        writePart(file);
    store = reopen();
    ASSERT_NE(store, nullptr);
    for (const QString &file : kept)
        EXPECT_TRUE(folder.exists(file)) << "removed: " << qPrintable(file);
    // Taken after the reopening, so that what the killed save leaves can be found by subtracting
    // this list from the next one.
    const QStringList before = files();

    // A save killed part way: the file size limit ends the process with
    // SIGXFSZ as the write passes it (root too is held by it). The child is
    // forked where it stands, so that it writes in this test's folder.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "fast");
    // The statement runs in a forked child, so the lowered limit and the signal handling do not
    // touch the parent. Half the size guarantees that the write crosses the limit: a file of 2000
    // bytes would be stopped at 1000. Should the save get through, _Exit(0) ends the child
    // normally and the expectation fails. The empty pattern accepts any error output.
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(whole.size() / 2);
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_DFL);
            store->saveSettingsToFile();
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    GTEST_FLAG_SET(death_test_style, style);
    // One name must remain once the earlier ones are taken out. The assertion on the count comes
    // first because first() may not be called on an empty list.
    QStringList left = files();
    for (const QString &file : before)
        left.removeOne(file);
    ASSERT_EQ(left.size(), 1) << "what the killed save left: " << left.join(u' ').toStdString();
    EXPECT_TRUE(left.first().startsWith(name + u'.')) << left.first().toStdString();
    EXPECT_EQ(readBytes(filePath()), whole);

    // The next start removes it, and only it (not a copy of it, nor one of
    // another file).
    kept += {left.first() + QStringLiteral(".copy"), QStringLiteral("other.plist") + left.first().mid(name.size())};
    // Writes just the two new names; the earlier files must still be there from before, so writing
    // them again would hide a wrong removal.
    for (const QString &file : kept.mid(kept.size() - 2))
        writePart(file);
    ASSERT_NE(reopen(), nullptr);
    EXPECT_FALSE(folder.exists(left.first())) << "left behind: " << left.first().toStdString();
    for (const QString &file : kept)
        EXPECT_TRUE(folder.exists(file)) << "removed: " << qPrintable(file);
    EXPECT_EQ(readBytes(filePath()), whole);
}

TEST_F(StoreTest, AFileThatIsNoDictionaryFailsTheStore)
{
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    // The file is a well-formed property list whose top level is a list, so reading it succeeds
    // and the refusal has to come from the check of its type.
    ASSERT_TRUE(platform::PropertyList::writeFile(filePath(), QVariantList{QStringLiteral("a")}));
    EXPECT_EQ(SettingInfo::getSettingInfo(), nullptr);
    EXPECT_EQ(SettingInfo::openError(), SettingInfo::OpenError::UnreadableFile);
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenIsToldApart)
{
    // The preferences folder's place is taken by a plain file, so nothing
    // can be created there (this holds for every user, root included).
    const QString folder = QFileInfo(filePath()).absolutePath();
    QDir(folder).removeRecursively();
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(SettingInfo::getSettingInfo(), nullptr);
    EXPECT_EQ(SettingInfo::openError(), SettingInfo::OpenError::FolderNotWritable);
    EXPECT_FALSE(SettingInfo::openErrorDetail().isEmpty());
    // Takes the plain file away again, so that the folder's place is free for whatever runs next.
    QFile::remove(folder);
}

TEST_F(StoreTest, FileIsForTheUserAlone)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    const auto ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto ownerOnlyFolder = ownerOnlyFile | QFileDevice::ExeOwner;
    // Qt also reports what the current user may do in bits of their own. Masking to the owner,
    // group and other bits leaves the nine of the usual Unix mode, so the comparisons stand for
    // 0600 on the file and 0700 on the folder.
    const auto mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                      | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(filePath()) & mask, ownerOnlyFile);
    EXPECT_EQ(QFile::permissions(QFileInfo(filePath()).absolutePath()) & mask, ownerOnlyFolder);

    // A file left readable by others is tightened by the next write.
    QFile::setPermissions(filePath(), ownerOnlyFile | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ASSERT_TRUE(store->saveSettingsToFile());
    EXPECT_EQ(QFile::permissions(filePath()) & mask, ownerOnlyFile);
}

TEST_F(StoreTest, AFailedWriteIsReportedAndKeepsTheDictionary)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    store->setThemeType(1);
    // A copy taken before the failing save, to show that the failure neither drops nor changes
    // entries held in memory.
    const QVariantMap before = store->settingDatabases();

    const QString folder = QFileInfo(filePath()).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(store->saveSettingsToFile());
    EXPECT_FALSE(store->lastSaveError().isEmpty());
    EXPECT_EQ(store->settingDatabases(), before);
    // This comes after the comparison with the copy, so nothing it does to the dictionary can blur
    // that check. Its false shows that the data writer also passes on a failed write.
    EXPECT_FALSE(store->saveDataWithEncrypt(QByteArray("abc"), SettingInfo::keyText(QStringLiteral("x"))));

    // With the folder back, a plain retry is enough: the theme set before the failure reaches the
    // file as "1", and the old error text is cleared.
    QFile::remove(folder);
    QDir().mkpath(folder);
    EXPECT_TRUE(store->saveSettingsToFile());
    EXPECT_TRUE(store->lastSaveError().isEmpty());
    EXPECT_EQ(SettingInfo::decryptStoredText(fileContent().value(SettingInfo::keyText(SettingInfo::kThemeStyle)).toString()),
              OptionalText("1"));
}

TEST_F(StoreTest, UnknownEntriesAreWrittenBackUnchanged)
{
    QVariantMap extra;
    extra.insert(QStringLiteral("someoneElsesKey"), QStringLiteral("plain text"));
    // The length is given because the first byte is zero: without it the array would end there and
    // be empty, and the test would compare nothing.
    extra.insert(SettingInfo::keyText(QStringLiteral("si_future_key")), QByteArray("\x00\x01\x02", 3));
    // Text, bytes and a number cover three stored types; none of them has to be in the store's
    // encrypted form to be carried through a load and a save.
    extra.insert(QStringLiteral("aNumber"), qint64(42));
    writeDeployedFile(extra);

    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    store->setIsAutoLogin(true);
    store->updateUserSettingWithUserId(QString()); // writes nothing by itself
    store->saveUserSettingWithUserId(QString());   // writes the file
    ASSERT_TRUE(store->saveSettingsToFile());

    const QVariantMap file = fileContent();
    // Compares the values as they lie in the file, not decrypted: unknown entries must come back
    // the same, whatever they hold.
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(file.contains(it.key()));
        EXPECT_EQ(file.value(it.key()), it.value());
    }
}

// A file that reads as a dictionary but whose entries do not is handled as
// a file that does not read: the store is not opened (the start-up tells the
// user, moves the file aside as it is and starts on defaults), rather than
// opened on defaults that the next save would write over it.
TEST_F(StoreTest, AnEntryThatDoesNotReadFailsTheStoreAndTheFileIsKeptIntact)
{
    const QString user = SettingInfo::kUserSetting;
    // Each case breaks one entry at a different step. Seventeen bytes are no multiple of the
    // 16-byte block; "not an archive" decrypts but does not unarchive; the quit record unarchives
    // as the wrong type; 0xff cannot occur in UTF-8. Others have the wrong stored type: data where
    // a text belongs, a text where data belongs, or a number.
    const struct
    {
        const char *what;
        QString name;
        QVariant stored;
    } cases[] = {
        {"the user settings do not decrypt", user, QByteArray("seventeen bytes!!")},
        {"the user settings are no archive", user, encryptedData("not an archive")},
        {"the user settings are another record", user,
         encryptedData(platform::KeyedArchiver::archivedDataWithRootObject(QuitSetting()))},
        {"the user settings are a text", user, SettingInfo::encryptText(QStringLiteral("1"))},
        {"their backup does not decrypt", SettingInfo::kUserSettingBackup, QByteArray("0123456789abcdef")},
        {"the quit setting is no archive", SettingInfo::kQuitSetting, encryptedData("quit")},
        {"a flag does not decrypt", SettingInfo::kFlagAutoLogin, QStringLiteral("AAAA")},
        {"a flag is a number", SettingInfo::kFlagSavePassword, qint64(1)},
        {"a flag is data", SettingInfo::kThemeStyle, encryptedData("1")},
        {"the temporary password does not decrypt", SettingInfo::kPasswordTemp, QStringLiteral("AAAA")},
        {"the user id is not UTF-8", SettingInfo::kUsername,
         platform::Crypto::base64EncodeWithLineBreaks(encryptedData("\xff\xfe"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QVariantMap extra;
        // A readable language entry goes into each file, so the refusal comes from the broken
        // entry alone, and the language can still be reported though the store does not open.
        extra.insert(SettingInfo::keyText(SettingInfo::kLanguageStyle), SettingInfo::encryptText(QStringLiteral("1")));
        extra.insert(SettingInfo::keyText(c.name), c.stored);
        writeDeployedFile(extra);
        const QByteArray before = readBytes(filePath());
        EXPECT_EQ(reopen(), nullptr);
        EXPECT_EQ(SettingInfo::openError(), SettingInfo::OpenError::UnreadableFile);
        // The detail carries the plain entry name, not the encrypted key text, so a person can
        // tell which entry failed.
        EXPECT_TRUE(SettingInfo::openErrorDetail().contains(c.name)) << SettingInfo::openErrorDetail().toStdString();
        // The box that tells of it is in the language the file names.
        EXPECT_EQ(SettingInfo::openErrorLanguageType(), 1);
        // Opening shows no box itself; it leaves the error, its detail and the language for the
        // caller to present.
        EXPECT_TRUE(m_delegate.boxes().isEmpty());
        const OptionalText moved = SettingInfo::moveUnreadableFileAside();
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(readBytes(*moved), before);
        // Removes the case's file, so the next round starts without leftovers.
        QFile::remove(*moved);
    }
    // Unknown entries are not this program's to judge.
    QVariantMap extra;
    extra.insert(SettingInfo::keyText(QStringLiteral("si_future_key")), qint64(7));
    writeDeployedFile(extra);
    EXPECT_NE(reopen(), nullptr);
}

TEST_F(StoreTest, TheUserSettingsReadWhileOpeningAreTheOnesTheFileHolds)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    store->updateUserSettingWithUserId(QString());
    // The getter gives the live root, so changing a member through it is enough for the next save
    // to store the change.
    store->userSetting()->newsDetailsPopupRect = QRectF(1, 2, 3, 4);
    store->saveUserSettingWithUserId(QString());

    store = reopen();
    ASSERT_NE(store, nullptr);
    store->updateUserSettingWithUserId(QString());
    EXPECT_EQ(store->userSetting()->newsDetailsPopupRect, QRectF(1, 2, 3, 4));
    // A later reading reads the file again: a fresh root, as written since.
    const auto first = store->userSetting();
    first->newsDetailsPopupRect = QRectF(5, 6, 7, 8);
    store->saveUserSettingWithUserId(QString());
    store->updateUserSettingWithUserId(QString());
    EXPECT_NE(store->userSetting(), first);
    EXPECT_EQ(store->userSetting()->newsDetailsPopupRect, QRectF(5, 6, 7, 8));
    EXPECT_TRUE(m_delegate.boxes().isEmpty());
}

TEST_F(StoreTest, RootRoundTripsAndTheBackupIsRestoredOnce)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    store->updateUserSettingWithUserId(QString());
    ASSERT_NE(store->userSetting(), nullptr);
    // Two different rectangles tell the sources apart: 10, 20, 300, 400 goes to the ordinary
    // entry, and 1, 2, 3, 4 below goes to the backup alone.
    store->saveNewsFrame(QRectF(10, 20, 300, 400));
    store->saveUserSettingWithUserId(QString());

    // A forced end saves to the backup entry; the next start restores from it.
    store->saveNewsFrame(QRectF(1, 2, 3, 4));
    store->backupUserSettingWithUserId(QString());
    EXPECT_TRUE(store->dataWasBackup());
    ASSERT_TRUE(store->saveSettingsToFile());
    EXPECT_TRUE(fileContent().contains(SettingInfo::keyText(SettingInfo::kUserSettingBackup)));

    store = reopen();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->dataWasBackup());
    store->restoreUserSettingWithUserId(QString());
    EXPECT_EQ(store->getNewsFrame(), QRectF(1, 2, 3, 4));
    EXPECT_FALSE(store->dataWasBackup());
    // There is no save call before this reading, so the restore itself must have written the file
    // with the backup entry gone and its flag at "0". Were it left in memory, a crash would
    // restore the same backup again.
    QVariantMap file = fileContent();
    EXPECT_FALSE(file.contains(SettingInfo::keyText(SettingInfo::kUserSettingBackup)));
    EXPECT_EQ(decryptedEntry(file, SettingInfo::kFlagDataWasBackup), OptionalText("0"));

    // Without a backup, restoring is the same as updating.
    store = reopen();
    ASSERT_NE(store, nullptr);
    store->restoreUserSettingWithUserId(QString());
    // The older rectangle is back, which shows that the first restore did not write the backup's
    // root over the ordinary entry; that takes a separate save of the root.
    EXPECT_EQ(store->getNewsFrame(), QRectF(10, 20, 300, 400));
    file = fileContent();
    EXPECT_FALSE(file.contains(SettingInfo::keyText(SettingInfo::kUserSettingBackup)));
    EXPECT_EQ(decryptedEntry(file, SettingInfo::kFlagDataWasBackup), OptionalText("0"));
    EXPECT_TRUE(m_delegate.boxes().isEmpty());
}

TEST_F(StoreTest, QuitSettingIsWrittenAtOnceAndWinsOverTheRoot)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    store->updateUserSettingWithUserId(QString());
    store->saveUserSettingWithUserId(QString()); // the root holds the default (save at quit)

    QuitSetting changed;
    changed.confirmQuit = false;
    changed.saveSetting = false;
    store->saveQuitSetting(changed);
    // Checked with no save in between, as saveQuitSetting() has to write the file by itself.
    EXPECT_TRUE(fileContent().contains(SettingInfo::keyText(SettingInfo::kQuitSetting)));
    // The root in memory takes the change as well, so the running program and the separate entry
    // agree.
    EXPECT_FALSE(store->userSetting()->orderSettings->quitSetting()->saveSetting);

    // Quit without saving the root: the next load takes the separate copy.
    store = reopen();
    ASSERT_NE(store, nullptr);
    // The root in the file still says true for both flags, since it was saved before the change.
    // The false values read below can therefore come only from the separate entry.
    store->updateUserSettingWithUserId(QString());
    const auto quit = store->userSetting()->orderSettings->quitSetting();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->saveSetting);
    EXPECT_FALSE(quit->confirmQuit);
}

TEST_F(StoreTest, PartsOfTheRootAreCopies)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    // No root yet: getters answer none, the news frame the zero rectangle.
    EXPECT_EQ(store->getOrderSettingInfoData(), nullptr);
    EXPECT_EQ(store->getAlertData(), std::nullopt);
    EXPECT_EQ(store->getNewsFrame(), QRectF());

    store->updateUserSettingWithUserId(QString());
    auto mine = OrderSettings::initWithDefault();
    store->saveOrderSettingInfo(mine);
    // Changing the object after handing it over must not reach the store; the second half of the
    // check does the same with an object the getter gave out.
    mine->quitSetting()->confirmQuit = false; // the stored copy does not change
    auto got = store->getOrderSettingInfoData();
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, mine);
    EXPECT_TRUE(got->quitSetting()->confirmQuit);
    got->quitSetting()->confirmQuit = false;
    EXPECT_TRUE(store->getOrderSettingInfoData()->quitSetting()->confirmQuit);

    // Design colours follow the theme.
    auto blue = QuitSetting::initWithDefault(); // any archived record will do
    // The theme is still 0 here, so the record lands in the slot for that theme. Theme 1 then
    // finds none, and going back to 0 finds it again: the theme chosen at the time of the call
    // picks the slot for both saving and reading.
    store->saveDesignSettingData(blue);
    store->setThemeType(1);
    EXPECT_EQ(store->getDesignSettingInfo(), nullptr);
    store->setThemeType(0);
    ASSERT_NE(store->getDesignSettingInfo(), nullptr);
    EXPECT_NE(store->getDesignSettingInfo(), blue);
    store->resetDesignSettingData();
    EXPECT_EQ(store->getDesignSettingInfo(), nullptr);

    // Lists: a new list with the same elements.
    QList<platform::ObjectPtr> alerts{QuitSetting::initWithDefault()};
    store->saveAlertData(alerts);
    alerts.append(QuitSetting::initWithDefault());
    const auto stored = store->getAlertData();
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 1);
    // The copy of a list is shallow, unlike that of the order settings: appending to the caller's
    // list leaves the stored one at one element, but that element is the same object in both.
    EXPECT_EQ(stored->at(0), alerts.at(0));
}

TEST_F(StoreTest, OneStoreUnderConcurrentFirstCalls)
{
    std::atomic<int> ready{0};
    // Sized before the threads start, so each writes its own element and the vector never moves
    // its storage under them.
    std::vector<SettingInfo *> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            ++ready;
            // A spinning barrier: no thread goes on until all eight have counted themselves in, so
            // the first calls fall as close together as possible instead of one thread finishing
            // before the next starts.
            while (ready.load() < 8) {
            }
            seen[i] = SettingInfo::getSettingInfo();
        });
    // Joining comes before the reading: it makes the writes to the vector visible here without a
    // lock.
    for (auto &t : threads)
        t.join();
    ASSERT_NE(seen[0], nullptr);
    for (SettingInfo *s : seen)
        EXPECT_EQ(s, seen[0]);
}

TEST(UserSettingRecord, DefaultsSurviveAnArchive)
{
    auto root = UserSetting::initWithDefault();
    // Set on purpose although it is expected to be missing afterwards: with the member left unset,
    // its absence after reading would not show that the archive leaves it out.
    root->orderTriggerData = QList<platform::ObjectPtr>{QuitSetting::initWithDefault()};
    const QByteArray data = platform::KeyedArchiver::archivedDataWithRootObject(*root);
    ASSERT_FALSE(data.isEmpty());
    const auto back = platform::KeyedUnarchiver::unarchive<UserSetting>(data);
    ASSERT_NE(back, nullptr);

    for (const ArchivedObjectList *list : {&back->alertData, &back->commentData, &back->settingModalWindowIsHidden,
                                           &back->positionData, &back->orderData}) {
        // An empty list and no list are different states, and the archive must keep them apart:
        // these lists come back present but empty, the ones checked further down come back as
        // none.
        ASSERT_TRUE(list->has_value());
        EXPECT_TRUE((*list)->isEmpty());
    }
    ASSERT_TRUE(back->arrMarketConditionStored.has_value());
    EXPECT_TRUE(back->arrMarketConditionStored->isEmpty());
    for (const ArchivedObjectList *list : {&back->arrTrendlines, &back->chartTemplates, &back->currentOrders,
                                           &back->orderTriggerData})
        EXPECT_FALSE(list->has_value());
    for (const platform::ObjectPtr *member : {&back->settingTrendLineTool, &back->designSettingDataBlue,
                                              &back->designSettingDataWhite})
        EXPECT_EQ(*member, nullptr);
    EXPECT_EQ(back->transferHistorySettingInfo, nullptr);
    ASSERT_NE(back->orderSettings, nullptr);
    ASSERT_NE(back->orderSettings->quitSetting(), nullptr);
    EXPECT_TRUE(back->orderSettings->quitSetting()->confirmQuit);
    EXPECT_TRUE(back->orderSettings->quitSetting()->saveSetting);
    EXPECT_EQ(back->newsDetailsPopupRect, QRectF());
}

TEST(UserSettingRecord, BothThemesColoursAndNestedRecordsComeBack)
{
    auto root = UserSetting::initWithDefault();
    auto white = QuitSetting::initWithDefault();
    // Made to differ from the default, so that a white slot filled with the blue record would be
    // noticed.
    white->confirmQuit = false;
    root->designSettingDataBlue = QuitSetting::initWithDefault();
    root->designSettingDataWhite = white;
    // The same object also hangs in the design slot above, so the archive meets it twice, once as
    // a member and once as a list element.
    root->currentOrders = QList<platform::ObjectPtr>{white};
    root->newsDetailsPopupRect = QRectF(5.5, 6, 700, 800);
    const auto back = platform::KeyedUnarchiver::unarchive<UserSetting>(
        platform::KeyedArchiver::archivedDataWithRootObject(*root));
    ASSERT_NE(back, nullptr);
    // The member has the general object type, so the cast both gives access to the flag and checks
    // that the archive restored the right class.
    auto whiteBack = std::dynamic_pointer_cast<QuitSetting>(back->designSettingDataWhite);
    ASSERT_NE(whiteBack, nullptr);
    EXPECT_FALSE(whiteBack->confirmQuit);
    EXPECT_NE(back->designSettingDataBlue, nullptr);
    ASSERT_TRUE(back->currentOrders.has_value());
    EXPECT_EQ(back->currentOrders->size(), 1);
    EXPECT_EQ(back->newsDetailsPopupRect, QRectF(5.5, 6, 700, 800));
}

TEST(QuitSettingRecord, ReadsWhatIsStoredAndNoFromMissingKeys)
{
    auto quit = QuitSetting::initWithDefault();
    EXPECT_TRUE(quit->confirmQuit);
    EXPECT_TRUE(quit->saveSetting);
    // Only one of the two flags changes, so a mix-up of their keys would show in the results
    // below.
    quit->saveSetting = false;
    const auto back = platform::KeyedUnarchiver::unarchive<QuitSetting>(
        platform::KeyedArchiver::archivedDataWithRootObject(*quit));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->confirmQuit);
    EXPECT_FALSE(back->saveSetting);

    // An order-settings archive without the quit record reads none for it.
    OrderSettings empty;
    const auto order = platform::KeyedUnarchiver::unarchive<OrderSettings>(
        platform::KeyedArchiver::archivedDataWithRootObject(empty));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->quitSetting(), nullptr);
}
