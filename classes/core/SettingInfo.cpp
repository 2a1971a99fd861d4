/*
 * Keeps the application's settings in one property-list file whose entry names and values are
 * encrypted, with a working copy in memory. getSettingInfo opens the shared store once, and open()
 * checks that the known entries can be read before it loads the fields or sets first-run values.
 * Setters of stored fields change the field and its dictionary entry under one lock; the change
 * reaches the disk when the whole dictionary is next written. Larger records hang from a
 * UserSetting root, which has to be installed by update or restore first: until then their savers
 * do nothing and their getters give empty results.
 */
#include "core/SettingInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <atomic>
#include <mutex>
#include "BuildConfig.h"
#include "core/AppDelegateInterface.h"
#include "core/NumberText.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/Utils.h"
#include "core/settings/SettingsRecordsRegistry.h"
#include "platform/Bundle.h"
#include "platform/Crypto.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/PropertyList.h"

// These names go through keyText before they are used as dictionary keys, so the file holds their
// encrypted form. A changed string leads to a different key, and the value stored under the old
// one is no longer found.
const QString SettingInfo::kFlagDeployed = QStringLiteral("si_flag_deployed_key");
const QString SettingInfo::kUsername = QStringLiteral("si_username_key");
const QString SettingInfo::kPassword = QStringLiteral("si_password_key");
const QString SettingInfo::kFlagSaveUsername = QStringLiteral("si_flag_save_username_key");
const QString SettingInfo::kFlagSavePassword = QStringLiteral("si_flag_save_password_key");
const QString SettingInfo::kThemeStyle = QStringLiteral("si_theme_style_key");
const QString SettingInfo::kLanguageStyle = QStringLiteral("si_language_style_key");
const QString SettingInfo::kFlagAutoLogin = QStringLiteral("si_flag_auto_login_key");
const QString SettingInfo::kFlagDataWasBackup = QStringLiteral("si_flag_data_was_backup_key");
const QString SettingInfo::kDefaultSetting = QStringLiteral("si_default_setting_key");
const QString SettingInfo::kInitialMenuClicked = QStringLiteral("si_initial_menu_clicked_key");
const QString SettingInfo::kUsernameTemp = QStringLiteral("si_username_temp_key");
const QString SettingInfo::kPasswordTemp = QStringLiteral("si_password_temp_key");
const QString SettingInfo::kFlagSaveTempUserPass = QStringLiteral("si_flag_is_save_temp_user_pass_key");
const QString SettingInfo::kFlagSaveIncludeLockPosition = QStringLiteral("si_flag_is_save_include_position_key_key");
// This entry, its backup and the quit setting hold encrypted archives as raw bytes; the entries
// above hold encrypted text as base64 strings. The readers check the stored type accordingly.
const QString SettingInfo::kUserSetting = QStringLiteral("si_user_setting_key");
const QString SettingInfo::kUserSettingBackup = QStringLiteral("si_user_setting_backup_key");
const QString SettingInfo::kQuitSetting = QStringLiteral("si_quit_setting_key");

namespace {

const QString kClassName = QStringLiteral("SettingInfo");

QByteArray settingsKeyBytes()
{
    // One key serves entry names, texts and archives alike. With another key the names encrypt
    // differently, so the entries of an existing file would look absent.
    return QByteArray(BuildConfig::settingsKey);
}

QString tag(const char *methodName)
{
    return methodTag(kClassName, QString::fromLatin1(methodName));
}

QString errorContent(const QString &code, const QString &methodTagText)
{
    return platform::format(localizedString(QStringLiteral("ERR_PROCCESS_CONTENT")), code, methodTagText);
}

// The shared store and why it could not be opened.
std::recursive_mutex g_creationMutex;
// Read without the mutex on the fast path of getSettingInfo, hence atomic. The plain variables
// below are touched under g_creationMutex.
std::atomic<SettingInfo *> g_instance{nullptr};
std::atomic<bool> g_attempted{false};
// True while open() runs. The mutex is recursive, so the opening thread can come back into
// getSettingInfo, and this flag is what stops it from opening a second store.
bool g_creating = false;
std::unique_ptr<SettingInfo> g_owned;
SettingInfo::OpenError g_openError = SettingInfo::OpenError::None;
QString g_openErrorDetail;
int g_openErrorLanguage = 0;

// Read and write for the owner alone; the folder also needs the execute bit, without which its
// files could not be reached.
constexpr QFileDevice::Permissions kFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kFolderPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

template <class T> std::shared_ptr<T> copyOf(const std::shared_ptr<T> &p)
{
    // copy() returns the base type, so the cast brings back the caller's type. A null pointer
    // stays null.
    return p ? std::dynamic_pointer_cast<T>(p->copy()) : nullptr;
}

} // namespace

// --- the shared store -----------------------------------------------------

SettingInfo *SettingInfo::getSettingInfo()
{
    // Once an opening has been tried, its outcome stands, good or bad. After a failure each later
    // call returns null without another try, until resetSharedInstanceForTesting clears the state.
    if (g_attempted.load(std::memory_order_acquire))
        return g_instance.load(std::memory_order_acquire);
    SettingInfo *created = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(g_creationMutex);
        // Asked again under the lock: another thread may have finished opening while this one
        // waited.
        if (g_attempted.load(std::memory_order_acquire))
            return g_instance.load(std::memory_order_acquire);
        // A lookup made while the store opens (its own error texts) finds no store.
        if (g_creating)
            return nullptr;
        g_creating = true;
        OpenError why = OpenError::None;
        QString detail;
        int language = 0;
        // Runs with the mutex held, so other threads that ask for the store meanwhile wait here
        // for the finished result.
        g_owned = open(&why, &detail, &language);
        g_openError = why;
        g_openErrorDetail = detail;
        g_openErrorLanguage = language;
        created = g_owned.get();
        // The pointer is published before g_attempted. The other way round, a thread on the fast
        // path could see the attempt as done and still read a null pointer.
        g_instance.store(created, std::memory_order_release);
        g_attempted.store(true, std::memory_order_release);
        g_creating = false;
    }
    return created;
}

SettingInfo *SettingInfo::existingSettingInfo()
{
    // Does not open anything: null before the first getSettingInfo, and also after an opening that
    // failed.
    return g_instance.load(std::memory_order_acquire);
}

SettingInfo::OpenError SettingInfo::openError()
{
    std::lock_guard<std::recursive_mutex> lock(g_creationMutex);
    // None is also the answer before any attempt, so it does not by itself mean that a store is
    // open.
    return g_openError;
}

QString SettingInfo::openErrorDetail()
{
    std::lock_guard<std::recursive_mutex> lock(g_creationMutex);
    return g_openErrorDetail;
}

int SettingInfo::openErrorLanguageType()
{
    std::lock_guard<std::recursive_mutex> lock(g_creationMutex);
    // The language type read from a file that was otherwise unreadable, or 0 when it could not be
    // had. It lets the failure be told in the user's language although no store exists.
    return g_openErrorLanguage;
}

void SettingInfo::resetSharedInstanceForTesting()
{
    std::lock_guard<std::recursive_mutex> lock(g_creationMutex);
    // The shared pointer is cleared before the store is destroyed. Pointers that callers obtained
    // earlier are dangling after this.
    g_instance.store(nullptr, std::memory_order_release);
    g_attempted.store(false, std::memory_order_release);
    g_owned.reset();
    g_openError = OpenError::None;
    g_openErrorDetail.clear();
    g_openErrorLanguage = 0;
}

QString SettingInfo::settingFilePathForUser()
{
    // The bundle's value comes first, and the name built into the program serves when the bundle
    // has none.
    QString name = platform::Bundle::infoValue(QStringLiteral("SaveSettingFileName"));
    if (name.isEmpty())
        name = QString::fromUtf8(BuildConfig::saveSettingFileName);
    const QString folder = platform::StandardFolders::preferencesFolder();
    if (folder.isEmpty())
        return QString(); // no folder: no file (never the file system's root)
    return folder + QLatin1Char('/') + name + QStringLiteral(".plist");
}

OptionalText SettingInfo::moveUnreadableFileAside()
{
    const QString path = settingFilePathForUser();
    // No folder or no file means that there is nothing to move; the caller gets the same empty
    // answer as for a failed move.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    // The file the saves write: a link's target.
    const QString file = platform::PropertyList::savedFileOf(path).value_or(path);
    const QString base =
        file + QStringLiteral(".broken-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    // Earlier copies are not overwritten. If the name with the current second is taken, "-1" is
    // added, then "-2", until a free one is found.
    QString target = base;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (file != path) {
        // The link stays and leads to a fresh file, so that the next start
        // and its saves still reach the linked folder; the target is kept
        // as a copy beside it, and stays as it is when no fresh file can
        // be written.
        if (!QFile::copy(file, target)) {
            writeLog(QStringLiteral("Save error: "), QStringLiteral("%1 could not be copied aside").arg(file), true);
            return std::nullopt;
        }
        QString error;
        if (!platform::PropertyList::writeFile(path, QVariantMap(), &error, kFilePermissions)) {
            writeLog(QStringLiteral("Save error: "),
                     QStringLiteral("%1 could not be written afresh: %2").arg(path, error), true);
            // Without a fresh file the copy serves no purpose, so it is taken away again and the
            // linked file remains as it was.
            QFile::remove(target);
            return std::nullopt;
        }
        writeLog(QStringLiteral("Load: "), QStringLiteral("%1 copied aside to %2, written afresh").arg(file, target),
                 true);
        return target;
    }
    // A plain file is renamed, which leaves nothing at the path; the next open() then creates an
    // empty file there and starts as on a first run.
    if (!QFile::rename(path, target)) {
        writeLog(QStringLiteral("Save error: "), QStringLiteral("%1 could not be moved aside").arg(path), true);
        return std::nullopt;
    }
    writeLog(QStringLiteral("Load: "), QStringLiteral("%1 moved aside to %2").arg(path, target), true);
    return target;
}

// --- encryption -----------------------------------------------------------

QString SettingInfo::keyText(const QString &settingName)
{
    // Kept for the life of the process, because the same few names are asked for at each read and
    // write. The cache has its own mutex, as this function uses no store and open() calls it
    // before one is published.
    static QHash<QString, QString> cache;
    static QMutex cacheMutex;
    QMutexLocker locker(&cacheMutex);
    auto it = cache.constFind(settingName);
    if (it != cache.constEnd())
        return it.value();
    // Lookups depend on encryptText giving the same text for the same name in each run: the result
    // is compared with keys written to the file earlier.
    const QString text = encryptText(settingName);
    cache.insert(settingName, text);
    return text;
}

QString SettingInfo::encryptText(const QString &plain)
{
    // UTF-8 bytes, encrypted, then base64 with line breaks. Entry names pass through here as well,
    // so a change to the line breaks would change the dictionary keys too.
    return platform::Crypto::base64EncodeWithLineBreaks(
        platform::Crypto::aes256CbcEncrypt(plain.toUtf8(), settingsKeyBytes()));
}

OptionalText SettingInfo::decryptStoredText(const QString &stored)
{
    // The inverse of encryptText. Nothing is returned when the bytes do not decrypt, which callers
    // must keep apart from a text that decrypts to the empty string.
    const auto plain = platform::Crypto::aes256CbcDecrypt(
        platform::Crypto::base64DecodeIgnoringInvalid(stored), settingsKeyBytes());
    if (!plain)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoding takes place in this conversion to QString, so hasError() has an answer only
    // after it.
    QString text = decoder.decode(*plain);
    // Bytes that decrypt but are not valid UTF-8 count as unreadable, instead of passing on
    // replacement characters.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// --- opening --------------------------------------------------------------

SettingInfo::SettingInfo() = default;
SettingInfo::~SettingInfo() = default;

std::unique_ptr<SettingInfo> SettingInfo::open(OpenError *why, QString *detail, int *language)
{
    // Every record class must be known before any archive is read.
    ensureSettingsRecordsRegistered();
    // From here each failure fills why and detail, logs, and returns null. No half-opened store
    // leaves this function.
    const QString path = settingFilePathForUser();
    writeLog(QStringLiteral("Load: "), path, true);
    if (path.isEmpty()) {
        *why = OpenError::FolderNotWritable;
        *detail = QStringLiteral("there is no preferences folder");
        writeLog(QStringLiteral("Save error: "), *detail, true);
        return nullptr;
    }

    // Saved through: a link on the way (the file's, or a folder's) that
    // leads nowhere or round a loop is told, not replaced.
    if (const auto dead = platform::PropertyList::deadLinkOn(path)) {
        *why = OpenError::LinkLeadsNowhere;
        *detail = dead->text();
        writeLog(QStringLiteral("Load error: "), *detail, true);
        return nullptr;
    }

    // The folder is the user's alone.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *why = OpenError::FolderNotWritable;
        *detail = QStringLiteral("the folder %1 cannot be created").arg(folder);
        writeLog(QStringLiteral("Save error: "), *detail, true);
        return nullptr;
    }
    QFile::setPermissions(folder, kFolderPermissions);
    // A save cut short by a kill leaves its temporary file beside the file
    // (which stays whole): this store is the file's one writer.
    if (const int removed = platform::PropertyList::removeStaleTemporaries(path); removed > 0)
        writeLog(QStringLiteral("Load: "), QStringLiteral("%1 temporary file(s) of %2 removed").arg(removed).arg(path),
                 true);

    // A missing file is written as an empty dictionary at once. This shows early whether the place
    // can be written to, and lets the first run take the same reading path below as any other.
    if (!QFileInfo::exists(path)) {
        QString error;
        if (!platform::PropertyList::writeFile(path, QVariantMap(), &error, kFilePermissions)) {
            *why = OpenError::FolderNotWritable;
            *detail = QStringLiteral("%1 cannot be created: %2").arg(path, error);
            writeLog(QStringLiteral("Save error: "), *detail, true);
            return nullptr;
        }
        writeLog(QStringLiteral("Save: "), path, true);
    }

    QString error;
    const auto content = platform::PropertyList::readFile(path, &error);
    // A property list can have another type at its top, such as an array; only a dictionary can
    // hold the entries.
    if (!content || content->typeId() != QMetaType::QVariantMap) {
        *why = OpenError::UnreadableFile;
        *detail = content ? QStringLiteral("%1 does not hold a dictionary").arg(path)
                          : QStringLiteral("%1 cannot be read: %2").arg(path, error);
        writeLog(QStringLiteral("Load error: "), *detail, true);
        return nullptr;
    }

    std::unique_ptr<SettingInfo> store(new SettingInfo());
    store->m_settingFilePath = path;
    // Has to be set before the checks below, which look the entries up in this dictionary.
    store->m_settingDatabases = content->toMap();
    // A file that reads but whose entries do not is handled as one that
    // does not read: starting on defaults over it would lose it at the
    // next save.
    if (const QStringList unreadable = store->unreadableEntries(); !unreadable.isEmpty()) {
        *why = OpenError::UnreadableFile;
        *detail = QStringLiteral("%1 holds entries that cannot be read: %2").arg(path, unreadable.join(u", "));
        const QString languageKey = keyText(kLanguageStyle);
        // Read only if the language entry itself is sound. Otherwise getIntWithDecrypt would raise
        // an error box in the middle of opening; language then keeps the caller's value.
        if (!unreadable.contains(kLanguageStyle) && store->containsEntry(languageKey))
            *language = store->getIntWithDecrypt(languageKey);
        writeLog(QStringLiteral("Load error: "), *detail, true);
        return nullptr;
    }
    // Entries that are present have been found to decrypt by now, so loading them raises no error
    // box. In a fresh file this entry is absent, which leads to the first-run values.
    store->m_isDeployed = store->getBoolWithDecrypt(keyText(kFlagDeployed));
    if (store->m_isDeployed)
        store->loadDeployedValues();
    else
        store->setFirstRunValues();
    *why = OpenError::None;
    return store;
}

QStringList SettingInfo::unreadableEntries()
{
    // The entries stored as encrypted text. A new text entry belongs in this list too, or damage
    // to it goes unnoticed until it is read.
    static const QString texts[] = {
        kFlagDeployed,       kUsername,      kPassword,      kFlagSaveUsername,     kFlagSavePassword,
        kThemeStyle,         kLanguageStyle, kFlagAutoLogin, kFlagDataWasBackup,    kDefaultSetting,
        kInitialMenuClicked, kUsernameTemp,  kPasswordTemp,  kFlagSaveTempUserPass, kFlagSaveIncludeLockPosition,
    };
    QStringList unreadable;
    for (const QString &name : texts) {
        const auto value = entry(keyText(name));
        // An absent entry is not an error, as a fresh file has none of them. One of the wrong
        // type, or one that does not decrypt, is reported under its plain name.
        if (value && (value->typeId() != QMetaType::QString || !decryptStoredText(value->toString())))
            unreadable.append(name);
    }
    // Expects the entry to exist, which both uses below check first. A wrong type, a failed
    // decryption and a failed unarchiving all end in null.
    const auto record = [this](const QString &name) -> platform::ObjectPtr {
        const auto value = entry(keyText(name));
        if (value->typeId() != QMetaType::QByteArray)
            return nullptr;
        const auto data = platform::Crypto::aes256CbcDecrypt(value->toByteArray(), settingsKeyBytes());
        return data ? platform::KeyedUnarchiver::unarchiveObjectWithData(*data) : nullptr;
    };
    for (const QString &name : {kUserSetting, kUserSettingBackup}) {
        if (!containsEntry(keyText(name)))
            continue;
        // The check has to unarchive the whole root, so the result is kept for
        // updateUserSettingWithUserId or restoreUserSettingWithUserId instead of being decoded a
        // second time.
        auto root = std::dynamic_pointer_cast<UserSetting>(record(name));
        if (root)
            m_rootsReadAtOpen.insert(keyText(name), std::move(root));
        else
            unreadable.append(name);
    }
    // This one is decoded for the check alone; getQuitSetting reads it again later.
    if (containsEntry(keyText(kQuitSetting)) && !std::dynamic_pointer_cast<QuitSetting>(record(kQuitSetting)))
        unreadable.append(kQuitSetting);
    return unreadable;
}

std::shared_ptr<UserSetting> SettingInfo::takeRootReadAtOpen(const QString &key)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // Taken out, not merely read: the object is handed over once, and a second call gets null and
    // has to decode the stored entry.
    return m_rootsReadAtOpen.take(key);
}

void SettingInfo::loadDeployedValues()
{
    // An absent entry reads as an empty text without an error box, so a file that lacks one of
    // these flags still loads.
    m_isAutoLogin = getBoolWithDecrypt(keyText(kFlagAutoLogin));
    m_dataWasBackup = getBoolWithDecrypt(keyText(kFlagDataWasBackup));
    m_isDefaultSetting = getBoolWithDecrypt(keyText(kDefaultSetting));
    m_isInitialMenuClicked = getBoolWithDecrypt(keyText(kInitialMenuClicked));
    m_isSaveUsername = getBoolWithDecrypt(keyText(kFlagSaveUsername));
    m_isSavePassword = getBoolWithDecrypt(keyText(kFlagSavePassword));
    m_themeType = getIntWithDecrypt(keyText(kThemeStyle));
    m_languageType = getIntWithDecrypt(keyText(kLanguageStyle));
    m_isSaveTmpUserPass = getBoolWithDecrypt(keyText(kFlagSaveTempUserPass));
    m_isSaveIncludeLockPosition = getBoolWithDecrypt(keyText(kFlagSaveIncludeLockPosition));
    // Has no entry of its own; each start begins with the stored flag's value.
    m_isSaveTempIncludeLockPosition = m_isSaveIncludeLockPosition;
    // The four credentials stay encrypted in their fields, exactly as the dictionary holds them.
    // An absent entry leaves the field empty of any text.
    m_username = storedTextOrNone(keyText(kUsername));
    m_password = storedTextOrNone(keyText(kPassword));
    m_usernameTmp = storedTextOrNone(keyText(kUsernameTemp));
    m_passwordTmp = storedTextOrNone(keyText(kPasswordTemp));
}

void SettingInfo::setFirstRunValues()
{
    // The dictionary only; the start-up writes the file.
    setIsDeployed(true);
    // Goes through the setters, so that fields and dictionary agree and the first write of the
    // file contains every one of these entries but the last, which is kept in memory.
    setIsAutoLogin(false);
    setDataWasBackup(false);
    setIsDefaultSetting(true);
    setIsInitialMenuClicked(false);
    // Stores the encrypted form of the empty text. The entry therefore exists afterwards and
    // decrypts to an empty name.
    setUsername(QString());
    setPassword(QString());
    setIsSaveUsername(false);
    setIsSavePassword(false);
    setThemeType(0);
    setLanguageType(0);
    setIsSaveTmpUserPass(false);
    setUsernameTmp(QString());
    setPasswordTmp(QString());
    setIsSaveIncludeLockPosition(false);
    setIsSaveTempIncludeLockPosition(false);
}

// --- error boxes ----------------------------------------------------------

void SettingInfo::showProcessingError(const QString &message) const
{
    // Blocks until the main thread has shown the message. Called with
    // m_synchronizedSettingDatabases held, it could deadlock against a main thread waiting for
    // that lock, so the callers report after releasing it.
    platform::runOnMainAndWait([message] { appDelegate()->showParseJsonError(message); });
}

void SettingInfo::reportUndecryptable(const QString &methodTagText) const
{
    showProcessingError(errorContent(QStringLiteral("ERR_0003"), methodTagText));
}

// --- fields ---------------------------------------------------------------

#define CVN_FLAG_ACCESSORS(getter, setter, field, name)                         \
    bool SettingInfo::getter() const                                           \
    {                                                                          \
        platform::Locker l(m_synchronizedSettingDatabases);                    \
        return field;                                                          \
    }                                                                          \
    void SettingInfo::setter(bool value) { setFlag(field, value, name); }

// Each line makes a getter that reads the field under the lock and a setter that passes through
// setFlag. The name decides which entry is written, so field and name must belong together.
CVN_FLAG_ACCESSORS(isDeployed, setIsDeployed, m_isDeployed, kFlagDeployed)
CVN_FLAG_ACCESSORS(isAutoLogin, setIsAutoLogin, m_isAutoLogin, kFlagAutoLogin)
CVN_FLAG_ACCESSORS(dataWasBackup, setDataWasBackup, m_dataWasBackup, kFlagDataWasBackup)
CVN_FLAG_ACCESSORS(isDefaultSetting, setIsDefaultSetting, m_isDefaultSetting, kDefaultSetting)
CVN_FLAG_ACCESSORS(isInitialMenuClicked, setIsInitialMenuClicked, m_isInitialMenuClicked, kInitialMenuClicked)
CVN_FLAG_ACCESSORS(isSaveUsername, setIsSaveUsername, m_isSaveUsername, kFlagSaveUsername)
CVN_FLAG_ACCESSORS(isSavePassword, setIsSavePassword, m_isSavePassword, kFlagSavePassword)
CVN_FLAG_ACCESSORS(isSaveTmpUserPass, setIsSaveTmpUserPass, m_isSaveTmpUserPass, kFlagSaveTempUserPass)
CVN_FLAG_ACCESSORS(isSaveIncludeLockPosition, setIsSaveIncludeLockPosition, m_isSaveIncludeLockPosition,
                   kFlagSaveIncludeLockPosition)
#undef CVN_FLAG_ACCESSORS

void SettingInfo::setFlag(bool &field, bool value, const QString &name)
{
    // Held over both steps, so no other thread sees the new field with the old entry. putEntry
    // locks again further down, which is why this lock has to be re-entrant.
    platform::Locker l(m_synchronizedSettingDatabases);
    field = value;
    saveBoolWithEncrypt(value, keyText(name));
}

bool SettingInfo::isSaveTempIncludeLockPosition() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    return m_isSaveTempIncludeLockPosition;
}

void SettingInfo::setIsSaveTempIncludeLockPosition(bool value)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // Changes memory alone: no entry is written, and the value is gone at the next start.
    m_isSaveTempIncludeLockPosition = value;
}

int SettingInfo::themeType() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    return m_themeType;
}

void SettingInfo::setThemeType(int value)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    m_themeType = value;
    // Theme and language are stored as decimal text, encrypted like the flags.
    saveIntWithEncrypt(value, keyText(kThemeStyle));
}

int SettingInfo::languageType() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    return m_languageType;
}

void SettingInfo::setLanguageType(int value)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    m_languageType = value;
    saveIntWithEncrypt(value, keyText(kLanguageStyle));
}

void SettingInfo::setCredential(OptionalText &field, const QString &plain, const QString &name)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    const QString key = keyText(name);
    saveStringWithEncrypt(plain, key);
    // The field takes the encrypted text just stored, not the plain one. Reading it back from the
    // dictionary keeps the two identical.
    field = getStringWithoutDecrypt(key);
}

#define CVN_CREDENTIAL_ACCESSORS(getter, setter, field, name)                   \
    OptionalText SettingInfo::getter() const                                   \
    {                                                                          \
        platform::Locker l(m_synchronizedSettingDatabases);                    \
        return field;                                                          \
    }                                                                          \
    void SettingInfo::setter(const QString &plain) { setCredential(field, plain, name); }

// The setters take plain text, but the getters return the encrypted form. A caller that needs the
// plain text has to pass the result through decryptStoredText.
CVN_CREDENTIAL_ACCESSORS(username, setUsername, m_username, kUsername)
CVN_CREDENTIAL_ACCESSORS(password, setPassword, m_password, kPassword)
CVN_CREDENTIAL_ACCESSORS(usernameTmp, setUsernameTmp, m_usernameTmp, kUsernameTemp)
CVN_CREDENTIAL_ACCESSORS(passwordTmp, setPasswordTmp, m_passwordTmp, kPasswordTemp)
#undef CVN_CREDENTIAL_ACCESSORS

// --- login credentials ----------------------------------------------------

void SettingInfo::rememberLoginCredentials(const QString &userId, const QString &password)
{
    // One lock over the whole group, so a reader on another thread cannot find the new user beside
    // the old password.
    platform::Locker l(m_synchronizedSettingDatabases);
    // The session copies are plain text in memory. They keep the password for a later relaunch
    // even when the user chose not to have it saved.
    m_sessionUserId = userId;
    m_sessionPassword = password;
    setUsername(userId);
    setUsernameTmp(userId);
    // Without the save flag the stored password is overwritten with the empty text, which also
    // removes one saved earlier.
    setPassword(m_isSavePassword ? password : QString());
    setPasswordTmp(QString());
}

void SettingInfo::prepareRelaunchCredentials()
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // With no user known for this session, the temporary name stored before is left as it is.
    if (m_sessionUserId)
        setUsernameTmp(*m_sessionUserId);
    // The password goes into its temporary entry regardless of the save flag, since it has to
    // outlast the restart. This changes the dictionary only; the next start sees it once the file
    // has been written.
    setPasswordTmp(m_sessionPassword.value_or(QString()));
    setIsSaveTmpUserPass(true);
}

std::optional<SettingInfo::LoginCredentials> SettingInfo::takeRelaunchCredentials()
{
    // Unless prepareRelaunchCredentials set this flag, the temporary entries are not touched and
    // nothing is returned.
    if (!isSaveTmpUserPass())
        return std::nullopt;
    OptionalText storedUser;
    OptionalText storedPassword;
    {
        platform::Locker l(m_synchronizedSettingDatabases);
        storedUser = m_usernameTmp;
        storedPassword = m_passwordTmp;
    }
    // An absent entry becomes an empty text, while one that does not decrypt stays without a
    // value. The check near the end relies on this difference.
    const OptionalText user = storedUser ? decryptStoredText(*storedUser) : OptionalText(QString());
    const OptionalText password = storedPassword ? decryptStoredText(*storedPassword) : OptionalText(QString());
    {
        platform::Locker l(m_synchronizedSettingDatabases);
        // An empty password does not replace what the session already holds, so the session fields
        // change only when there is something to relaunch with.
        if (password && !password->isEmpty()) {
            m_sessionUserId = user;
            m_sessionPassword = password;
        }
        // The secret leaves the file as soon as it has been read.
        setPasswordTmp(QString());
        // Written at once: clearing the dictionary entry alone would leave the password in the
        // file until some later save. It happens also when the decryption failed.
        writeFileLocked();
    }
    // Reached after the lock is released, as the report waits for the main thread. An empty but
    // readable password passes and is returned as empty.
    if (!user || !password) {
        reportUndecryptable(tag("takeRelaunchCredentials"));
        return std::nullopt;
    }
    return LoginCredentials{*user, *password};
}

OptionalText SettingInfo::sessionPassword() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // Plain text; without a value until rememberLoginCredentials or takeRelaunchCredentials has
    // set it.
    return m_sessionPassword;
}

// --- entries --------------------------------------------------------------

void SettingInfo::putEntry(const QString &key, const QVariant &value)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // Replaces the value in memory. The file is not written here, so several changes can go out
    // together in one write.
    m_settingDatabases.insert(key, value);
}

std::optional<QVariant> SettingInfo::entry(const QString &key) const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // Returns a copy of the value, so the caller can go on using it after the lock is released.
    auto it = m_settingDatabases.constFind(key);
    if (it == m_settingDatabases.constEnd())
        return std::nullopt;
    return it.value();
}

bool SettingInfo::containsEntry(const QString &keyStoredString) const
{
    return entry(keyStoredString).has_value();
}

OptionalText SettingInfo::storedTextOrNone(const QString &key) const
{
    const auto value = entry(key);
    // Keeps "absent" apart from "stored but empty", a difference that getStringWithoutDecrypt does
    // not make.
    if (!value)
        return std::nullopt;
    return value->toString();
}

void SettingInfo::saveStringWithEncrypt(const QString &value, const QString &keyStoredString)
{
    putEntry(keyStoredString, encryptText(value));
}

void SettingInfo::saveBoolWithEncrypt(bool value, const QString &keyStoredString)
{
    saveStringWithEncrypt(value ? QStringLiteral("1") : QStringLiteral("0"), keyStoredString);
}

void SettingInfo::saveIntWithEncrypt(int value, const QString &keyStoredString)
{
    saveStringWithEncrypt(QString::number(value), keyStoredString);
}

bool SettingInfo::saveDataWithEncrypt(const QByteArray &value, const QString &keyStoredString)
{
    bool written = false;
    {
        platform::Locker l(m_synchronizedSettingDatabases);
        // Stored as raw encrypted bytes without base64; getDataWithDecrypt accepts no other type.
        m_settingDatabases.insert(keyStoredString,
                                  platform::Crypto::aes256CbcEncrypt(value, settingsKeyBytes()));
        // A root decoded at opening is out of date once its entry is replaced. If it stayed, a
        // later update would take that old object instead of what was just saved.
        m_rootsReadAtOpen.remove(keyStoredString);
        // Unlike the text savers this one writes the file straight away, and with it every
        // dictionary change still waiting from the setters.
        written = writeFileLocked();
    }
    if (written)
        writeLog(QStringLiteral("Save: "), settingFilePath(), true);
    return written;
}

QString SettingInfo::getStringWithoutDecrypt(const QString &keyStoredString) const
{
    const auto value = entry(keyStoredString);
    return value ? value->toString() : QStringLiteral("");
}

OptionalText SettingInfo::getStringWithDecrypt(const QString &keyStoredString) const
{
    const auto value = entry(keyStoredString);
    // An absent entry is normal and gives the empty text silently. An entry of the wrong type or
    // one that does not decrypt gives no value, after an error box.
    if (!value)
        return QStringLiteral("");
    OptionalText plain;
    if (value->typeId() == QMetaType::QString)
        plain = decryptStoredText(value->toString());
    if (!plain)
        reportUndecryptable(tag("getStringWithDecrypt"));
    return plain;
}

bool SettingInfo::getBoolWithDecrypt(const QString &keyStoredString) const
{
    const auto text = getStringWithDecrypt(keyStoredString);
    // saveBoolWithEncrypt writes "1" or "0", so a non-zero number means true. An entry that cannot
    // be decrypted counts as false.
    return text && leadingInt(*text) != 0;
}

int SettingInfo::getIntWithDecrypt(const QString &keyStoredString) const
{
    const auto text = getStringWithDecrypt(keyStoredString);
    // An entry that cannot be decrypted gives 0, the same value the first run sets for theme and
    // language.
    return text ? leadingInt(*text) : 0;
}

std::optional<QByteArray> SettingInfo::getDataWithDecrypt(const QString &keyStoredString) const
{
    const auto value = entry(keyStoredString);
    // Here an absent entry gives no value, where the text version gives an empty one. The caller
    // cannot tell it from a failed decryption by the result; only the failure shows a box.
    if (!value)
        return std::nullopt;
    std::optional<QByteArray> plain;
    if (value->typeId() == QMetaType::QByteArray)
        plain = platform::Crypto::aes256CbcDecrypt(value->toByteArray(), settingsKeyBytes());
    if (!plain)
        reportUndecryptable(tag("getDataWithDecrypt"));
    return plain;
}

bool SettingInfo::writeFileLocked()
{
    // The caller must hold m_synchronizedSettingDatabases, as this reads the whole dictionary and
    // updates the failure record without locking.
    QString error;
    QFileDevice::FileError kind = QFileDevice::NoError;
    const bool ok =
        platform::PropertyList::writeFile(m_settingFilePath, m_settingDatabases, &error, kFilePermissions, &kind);
    // On failure the text is never empty, so an empty m_lastSaveError means that the last write
    // succeeded or that none was made.
    m_lastSaveError = ok ? QString() : (error.isEmpty() ? QStringLiteral("write failed") : error);
    if (!ok) {
        // The count grows with each failed write and a later success does not reset it. A caller
        // can compare two readings to learn whether writes failed in between.
        ++m_saveFailures.count;
        m_saveFailures.lastKind = kind;
        writeLog(QStringLiteral("Save error: "), QStringLiteral("%1: %2").arg(m_settingFilePath, m_lastSaveError),
                 true);
    }
    return ok;
}

bool SettingInfo::saveSettingsToFile()
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // The way to bring changes made by the plain setters to disk, since those alter only the
    // dictionary.
    return writeFileLocked();
}

QString SettingInfo::lastSaveError() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    return m_lastSaveError;
}

SettingInfo::SaveFailures SettingInfo::saveFailures() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    return m_saveFailures;
}

QVariantMap SettingInfo::settingDatabases() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // A copy, so later changes do not show in it. Keys and values are in their encrypted form.
    return m_settingDatabases;
}

QString SettingInfo::settingFilePath() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    return m_settingFilePath;
}

// --- the user settings root -----------------------------------------------

std::shared_ptr<UserSetting> SettingInfo::userSetting() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // Shares the live root instead of copying it: what the caller changes through the pointer is
    // changed for the store as well.
    return m_userSetting;
}

void SettingInfo::setUserSetting(std::shared_ptr<UserSetting> root)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    m_userSetting = std::move(root);
}

void SettingInfo::archiveAndStore(const platform::ArchivedObject &object, const QString &key,
                                  const QString &methodName)
{
    const QByteArray data = platform::KeyedArchiver::archivedDataWithRootObject(object);
    // An empty archive means that the object could not be archived. Storing it would replace a
    // good entry with one that cannot be read back.
    if (data.isEmpty()) {
        // The stored entry stays as it was.
        showProcessingError(errorContent(localizedString(QStringLiteral("ERR_0001")),
                                         methodTag(kClassName, methodName)));
        return;
    }
    // Encrypts and writes the file; a failed write is logged and recorded there, and no box is
    // shown for it.
    saveDataWithEncrypt(data, key);
}

void SettingInfo::saveUserSettingWithUserId(const QString &)
{
    // The user id is ignored: the file holds a single root, whoever signs in. Holding the shared
    // pointer keeps this root alive even if another is installed while it is archived.
    const auto root = userSetting();
    if (!root) {
        showProcessingError(errorContent(localizedString(QStringLiteral("ERR_0001")),
                                         tag("saveUserSettingWithUserId")));
        return;
    }
    archiveAndStore(*root, keyText(kUserSetting), QStringLiteral("saveUserSettingWithUserId"));
}

void SettingInfo::backupUserSettingWithUserId(const QString &)
{
    // Set before the archive is stored, so that the flag and the backup reach the file in the same
    // write.
    setDataWasBackup(true);
    const auto root = userSetting();
    if (!root) {
        showProcessingError(errorContent(localizedString(QStringLiteral("ERR_0001")),
                                         tag("backupUserSettingWithUserId")));
        return;
    }
    archiveAndStore(*root, keyText(kUserSettingBackup), QStringLiteral("backupUserSettingWithUserId"));
}

void SettingInfo::updateUserSettingWithUserId(const QString &)
{
    setDataWasBackup(false);
    // The first call after opening gets the root already decoded by unreadableEntries. A later
    // call finds none there and builds a new object from the stored entry, dropping changes to the
    // old root that were not saved.
    std::shared_ptr<UserSetting> root = takeRootReadAtOpen(keyText(kUserSetting));
    if (const auto data = root ? std::nullopt : getDataWithDecrypt(keyText(kUserSetting))) {
        // Bytes that decrypt but do not unarchive to a UserSetting give null, and after the
        // message the defaults below take over.
        root = platform::KeyedUnarchiver::unarchive<UserSetting>(*data);
        if (!root)
            showProcessingError(errorContent(localizedString(QStringLiteral("ERR_0002")),
                                             tag("updateUserSettingWithUserId")));
    }
    if (!root) {
        // Nothing stored, or nothing readable: start from the defaults and
        // let the main window build its default layout.
        root = UserSetting::initWithDefault();
        setIsDefaultSetting(true);
    }
    // Has to come before getQuitSetting, which puts the stored quit setting into the root that is
    // installed at that moment.
    setUserSetting(root);
    getQuitSetting();
}

void SettingInfo::restoreUserSettingWithUserId(const QString &userId)
{
    setDataWasBackup(false);
    const QString backupKey = keyText(kUserSettingBackup);
    // With no backup stored, a restore is the same as an ordinary load of the main entry.
    if (!containsEntry(backupKey)) {
        updateUserSettingWithUserId(userId);
    } else {
        std::shared_ptr<UserSetting> root = takeRootReadAtOpen(backupKey);
        // The entry is decrypted only if no root decoded at opening was at hand, as in
        // updateUserSettingWithUserId.
        if (const auto data = root ? std::nullopt : getDataWithDecrypt(backupKey)) {
            root = platform::KeyedUnarchiver::unarchive<UserSetting>(*data);
            if (!root)
                showProcessingError(errorContent(localizedString(QStringLiteral("ERR_0002")),
                                                 tag("restoreUserSettingWithUserId")));
        }
        if (!root) {
            // An unreadable backup ends in the defaults; the main entry is not tried in its place.
            root = UserSetting::initWithDefault();
            setIsDefaultSetting(true);
        }
        setUserSetting(root);
        getQuitSetting();
    }
    platform::Locker l(m_synchronizedSettingDatabases);
    // A backup serves once. Entry and decoded root are both removed and the file is written, so
    // the next restore finds none and loads the main entry.
    m_settingDatabases.remove(backupKey);
    m_rootsReadAtOpen.remove(backupKey);
    writeFileLocked();
}

// --- the quit setting -----------------------------------------------------

void SettingInfo::saveQuitSetting(const QuitSetting &setting)
{
    {
        platform::Locker l(m_synchronizedSettingDatabases);
        // The quit setting lives in two places: in the root's order settings, for use now, and in
        // an entry of its own, so it can be saved without archiving the whole root.
        if (m_userSetting && m_userSetting->orderSettings)
            m_userSetting->orderSettings->setQuitSetting(std::make_shared<QuitSetting>(setting));
    }
    const QuitSetting archived(setting);
    // Outside the lock, because a failed archiving shows an error box that waits for the main
    // thread.
    archiveAndStore(archived, keyText(kQuitSetting), QStringLiteral("saveQuitSetting"));
}

void SettingInfo::getQuitSetting()
{
    const QString key = keyText(kQuitSetting);
    // Returns nothing despite its name: it moves the stored quit setting into the current root.
    // With no entry, the root keeps the one it came with.
    if (!containsEntry(key))
        return;
    const auto data = getDataWithDecrypt(key);
    if (!data)
        return;
    auto quit = platform::KeyedUnarchiver::unarchive<QuitSetting>(*data);
    if (!quit)
        return;
    platform::Locker l(m_synchronizedSettingDatabases);
    // Without a root or its order settings there is nowhere to put the value, and it is dropped.
    if (m_userSetting && m_userSetting->orderSettings)
        m_userSetting->orderSettings->setQuitSetting(quit);
}

// --- parts of the root ----------------------------------------------------

namespace {

// A new list holding the same elements.
template <class L> L copyList(const L &list)
{
    // Returned by value, so adding or removing elements in one list does not show in the other.
    // Elements that are shared pointers still lead to the same objects.
    return list;
}

} // namespace

// Makes a saver and a getter for one list of the root. Without a root the saver does nothing and
// the getter gives no list. Saving changes the root in memory; the file follows when the root is
// archived by saveUserSettingWithUserId.
#define CVN_ROOT_LIST_PART(saver, getter, member)                               \
    void SettingInfo::saver(const ArchivedObjectList &list)                    \
    {                                                                          \
        platform::Locker l(m_synchronizedSettingDatabases);                    \
        if (m_userSetting)                                                     \
            m_userSetting->member = copyList(list);                            \
    }                                                                          \
    ArchivedObjectList SettingInfo::getter() const                             \
    {                                                                          \
        platform::Locker l(m_synchronizedSettingDatabases);                    \
        return m_userSetting ? copyList(m_userSetting->member) : std::nullopt; \
    }

// The same for a single object, but cloned with copy() in both directions, so the caller and the
// root do not hold the same instance. Saving null clears the member.
#define CVN_ROOT_OBJECT_PART(saver, getter, member)                             \
    void SettingInfo::saver(const platform::ObjectPtr &object)                 \
    {                                                                          \
        platform::Locker l(m_synchronizedSettingDatabases);                    \
        if (m_userSetting)                                                     \
            m_userSetting->member = object ? object->copy() : nullptr;         \
    }                                                                          \
    platform::ObjectPtr SettingInfo::getter() const                            \
    {                                                                          \
        platform::Locker l(m_synchronizedSettingDatabases);                    \
        if (!m_userSetting || !m_userSetting->member)                          \
            return nullptr;                                                    \
        return m_userSetting->member->copy();                                  \
    }

CVN_ROOT_LIST_PART(saveTrendlinesArray, getTrendlinesArrayData, arrTrendlines)
CVN_ROOT_LIST_PART(saveChartTemplateManagement, getChartTemplateManagementArray, chartTemplates)
CVN_ROOT_LIST_PART(saveAlertData, getAlertData, alertData)
CVN_ROOT_LIST_PART(saveCommentData, getCommentData, commentData)
CVN_ROOT_LIST_PART(savePositionData, getPositionData, positionData)
CVN_ROOT_LIST_PART(saveOrderData, getOrderData, orderData)
CVN_ROOT_LIST_PART(saveOrderTriggerData, getOrderTriggerData, orderTriggerData)
CVN_ROOT_LIST_PART(saveCurrentOrder, getCurrentOrder, currentOrders)
CVN_ROOT_LIST_PART(saveSettingModalWindowIsHidden, getSettingModalWindowIsHidden, settingModalWindowIsHidden)
CVN_ROOT_OBJECT_PART(saveSettingForTrendLineTool, getSettingForTrendLineToolData, settingTrendLineTool)
#undef CVN_ROOT_LIST_PART
#undef CVN_ROOT_OBJECT_PART

void SettingInfo::saveMarketConditionStored(const QList<std::shared_ptr<MarketCondition>> &storedPairs)
{
    // The list is the root's own, its MarketCondition elements are shared with the caller.
    platform::Locker l(m_synchronizedSettingDatabases);
    if (m_userSetting)
        m_userSetting->arrMarketConditionStored = storedPairs;
}

MarketConditionList SettingInfo::getMarketConditionStoredData() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    return m_userSetting ? copyList(m_userSetting->arrMarketConditionStored) : std::nullopt;
}

void SettingInfo::saveTransferHistorySettingInfo(const std::shared_ptr<TransferHistorySettingInfo> &setting)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    if (m_userSetting)
        m_userSetting->transferHistorySettingInfo = setting ? setting->copyValues() : nullptr;
}

std::shared_ptr<TransferHistorySettingInfo> SettingInfo::getTransferHistorySettingInfoData() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // No root and no stored setting look the same to the caller: null.
    if (!m_userSetting || !m_userSetting->transferHistorySettingInfo)
        return nullptr;
    // Copied on the way out as on the way in, so a caller can edit its object freely and must save
    // it to change the root.
    return m_userSetting->transferHistorySettingInfo->copyValues();
}

void SettingInfo::saveOrderSettingInfo(const std::shared_ptr<OrderSettings> &settings)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    if (m_userSetting)
        m_userSetting->orderSettings = copyOf(settings);
}

std::shared_ptr<OrderSettings> SettingInfo::getOrderSettingInfoData() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // A copy again. The quit setting, by contrast, is put into the live object by saveQuitSetting.
    return m_userSetting ? copyOf(m_userSetting->orderSettings) : nullptr;
}

void SettingInfo::saveDesignSettingData(const platform::ObjectPtr &data)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    if (!m_userSetting)
        return;
    platform::ObjectPtr copy = data ? data->copy() : nullptr;
    // The current theme chooses the slot: 0 is the blue one, any other number the white one. With
    // theme 1, for example, the blue data stays as it was.
    if (m_themeType == 0)
        m_userSetting->designSettingDataBlue = copy;
    else
        m_userSetting->designSettingDataWhite = copy;
}

platform::ObjectPtr SettingInfo::getDesignSettingInfo() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    if (!m_userSetting)
        return nullptr;
    // The same choice as in saveDesignSettingData, so data saved under one theme is not returned
    // under the other. The two conditions must change together.
    const auto &member = m_themeType == 0 ? m_userSetting->designSettingDataBlue
                                          : m_userSetting->designSettingDataWhite;
    return member ? member->copy() : nullptr;
}

void SettingInfo::resetDesignSettingData()
{
    platform::Locker l(m_synchronizedSettingDatabases);
    if (!m_userSetting)
        return;
    // Both themes are cleared, not just the current one; getDesignSettingInfo then gives null
    // until new data is saved.
    m_userSetting->designSettingDataBlue = nullptr;
    m_userSetting->designSettingDataWhite = nullptr;
}

void SettingInfo::saveNewsFrame(const QRectF &frame)
{
    platform::Locker l(m_synchronizedSettingDatabases);
    if (m_userSetting)
        m_userSetting->newsDetailsPopupRect = frame;
}

QRectF SettingInfo::getNewsFrame() const
{
    platform::Locker l(m_synchronizedSettingDatabases);
    // Without a root this is a null rectangle, with no width or height, so a caller can recognise
    // that no frame is known.
    return m_userSetting ? m_userSetting->newsDetailsPopupRect : QRectF();
}
