#pragma once
// The one store of everything the program keeps between runs on this machine:
// login flags and credentials, theme and language, relaunch flags and the
// user settings root. The whole settings file is held in memory as a
// dictionary whose keys and values are encrypted (AES-256-CBC, zero vector,
// Base64 texts); the file is written only when asked.
//
// Every access to the dictionary and every write of the file happens under
// the store's lock object. Error boxes are shown on the main thread while the
// calling thread waits, never while the lock is held.
#include <QByteArray>
#include <QFileDevice>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include "core/settings/OrderSettings.h"
#include "core/settings/QuitSetting.h"
#include "core/settings/UserSetting.h"
#include "platform/KeyedArchive.h"
#include "platform/Lock.h"
#include "platform/Types.h"

class SettingInfo
{
public:
    // Names of the stored entries (before encryption).
    static const QString kFlagDeployed;
    static const QString kUsername;
    static const QString kPassword;
    static const QString kFlagSaveUsername;
    static const QString kFlagSavePassword;
    static const QString kThemeStyle;
    static const QString kLanguageStyle;
    static const QString kFlagAutoLogin;
    static const QString kFlagDataWasBackup;
    static const QString kDefaultSetting;
    static const QString kInitialMenuClicked;
    static const QString kUsernameTemp;
    static const QString kPasswordTemp;
    static const QString kFlagSaveTempUserPass;
    static const QString kFlagSaveIncludeLockPosition;
    static const QString kUserSetting;
    static const QString kUserSettingBackup;
    static const QString kQuitSetting;

    // Why the store could not be opened.
    enum class OpenError {
        None,
        UnreadableFile,    // the file exists but is no property-list dictionary,
                           // or one of this program's entries in it is of
                           // another type, does not decrypt or (the user
                           // settings, their backup, the quit setting) does
                           // not read as its record: move it aside and start
                           // again
        FolderNotWritable, // the file could not be created: starting again
                           // would fail the same way
        LinkLeadsNowhere,  // the file, or a folder on its way, is a
                           // symbolic link whose target is gone or whose
                           // links go round in a loop: kept as it is (not
                           // replaced by a file of its own), and starting
                           // again would fail the same way
    };

    // The shared store, created on the first call (once, also under
    // concurrent first calls). nullptr for the rest of the process when it
    // could not be opened; openError() then tells why.
    static SettingInfo *getSettingInfo();
    // The shared store when it has been opened already; never opens it.
    static SettingInfo *existingSettingInfo();
    static OpenError openError();
    static QString openErrorDetail();
    // The language an unreadable file names, when its language entry could
    // be read (0 otherwise), for the box that tells of it.
    static int openErrorLanguageType();

    // Path of the settings file: <preferences folder>/<SaveSettingFileName>.plist;
    // a null QString when there is no preferences folder.
    static QString settingFilePathForUser();
    // Renames an unreadable settings file to "<name>.plist.broken-<yyyyMMddHHmmss>"
    // so that nothing is lost and the next start creates a new one. A file
    // that is a symbolic link stays: the file it leads to is copied beside
    // that file under the same kind of name and replaced by a fresh, empty
    // one written through the link. Answers the path of what was kept, or
    // nothing when there was no file or it could not be kept aside (the
    // file then stays as it was).
    static OptionalText moveUnreadableFileAside();

    // Tests only: forgets the shared store so that the next getSettingInfo()
    // opens the file again. Nothing may hold the old store.
    static void resetSharedInstanceForTesting();

    // Key text of a setting name: the encrypted name as Base64 text.
    static QString keyText(const QString &settingName);
    // Encrypted Base64 text of a value, and the way back (nothing when the
    // text cannot be decrypted or is not UTF-8). Readers of the stored
    // credentials use decryptStoredText on username() and the others.
    static QString encryptText(const QString &plain);
    static OptionalText decryptStoredText(const QString &stored);

    ~SettingInfo();

    // Flags, integers and credentials. Setters keep the value in the field
    // and put the encrypted entry into the dictionary; none writes the file.
    bool isDeployed() const;
    void setIsDeployed(bool value);
    bool isAutoLogin() const;
    void setIsAutoLogin(bool value);
    bool dataWasBackup() const;
    void setDataWasBackup(bool value);
    bool isDefaultSetting() const;
    void setIsDefaultSetting(bool value);
    bool isInitialMenuClicked() const;
    void setIsInitialMenuClicked(bool value);
    bool isSaveUsername() const;
    void setIsSaveUsername(bool value);
    bool isSavePassword() const;
    void setIsSavePassword(bool value);
    bool isSaveTmpUserPass() const;
    void setIsSaveTmpUserPass(bool value);
    bool isSaveIncludeLockPosition() const;
    void setIsSaveIncludeLockPosition(bool value);
    // Run-time copy of isSaveIncludeLockPosition; never stored.
    bool isSaveTempIncludeLockPosition() const;
    void setIsSaveTempIncludeLockPosition(bool value);
    int themeType() const;
    void setThemeType(int value);
    int languageType() const;
    void setLanguageType(int value);

    // The credential setters take the plain text; the getters answer the
    // STORED (encrypted) text, nothing when the entry was missing at load.
    OptionalText username() const;
    void setUsername(const QString &plain);
    OptionalText password() const;
    void setPassword(const QString &plain);
    OptionalText usernameTmp() const;
    void setUsernameTmp(const QString &plain);
    OptionalText passwordTmp() const;
    void setPasswordTmp(const QString &plain);

    // The login credentials. The password of the session is kept in memory;
    // the file holds it only as the user chose:
    // - rememberLoginCredentials (at each login, after setIsSavePassword of
    //   this login): the user id and the temporary user id are stored; the
    //   password entry holds the password while "save password" is set and
    //   the empty text otherwise; the temporary password entry is emptied.
    // - prepareRelaunchCredentials (just before a relaunch that logs in
    //   again or fills in the login window): the temporary user id and
    //   password entries get the session's credentials and isSaveTmpUserPass
    //   is set. The caller writes the file, as for the other flags.
    // - takeRelaunchCredentials (by the login window, when isSaveTmpUserPass
    //   is set): the temporary credentials in plain text, or nothing when the
    //   flag is off or they cannot be read. The temporary password entry is
    //   emptied and the file written at once; the password stays in memory
    //   for this session.
    struct LoginCredentials
    {
        QString userId;
        QString password;
    };
    void rememberLoginCredentials(const QString &userId, const QString &password);
    void prepareRelaunchCredentials();
    std::optional<LoginCredentials> takeRelaunchCredentials();
    // The session's password in plain text (memory only), or nothing.
    OptionalText sessionPassword() const;

    // Entry access; the key is always a key text (see keyText()).
    void saveStringWithEncrypt(const QString &value, const QString &keyStoredString);
    void saveBoolWithEncrypt(bool value, const QString &keyStoredString);
    void saveIntWithEncrypt(int value, const QString &keyStoredString);
    // Also writes the file. Answers whether the file was written.
    bool saveDataWithEncrypt(const QByteArray &value, const QString &keyStoredString);
    QString getStringWithoutDecrypt(const QString &keyStoredString) const;
    OptionalText getStringWithDecrypt(const QString &keyStoredString) const;
    bool getBoolWithDecrypt(const QString &keyStoredString) const;
    int getIntWithDecrypt(const QString &keyStoredString) const;
    std::optional<QByteArray> getDataWithDecrypt(const QString &keyStoredString) const;
    bool containsEntry(const QString &keyStoredString) const;
    // Writes the whole dictionary (atomically). A failure is logged
    // ("Save error: ") and answered false; the dictionary is unchanged.
    bool saveSettingsToFile();
    // The reason of the last failed write of the file (for the log, in the
    // system's words); empty after a success.
    QString lastSaveError() const;
    // The last failed write as the user is told of it: its kind, and how
    // many writes have failed since the store was made (a save of several
    // writes compares the count before and after).
    struct SaveFailures
    {
        quint64 count = 0;
        QFileDevice::FileError lastKind = QFileDevice::NoError;
    };
    SaveFailures saveFailures() const;

    // The user settings root. The user id argument is accepted and not used.
    void saveUserSettingWithUserId(const QString &userId);
    void backupUserSettingWithUserId(const QString &userId);
    void updateUserSettingWithUserId(const QString &userId);
    void restoreUserSettingWithUserId(const QString &userId);
    std::shared_ptr<UserSetting> userSetting() const;
    void setUserSetting(std::shared_ptr<UserSetting> root);

    // The quit setting, kept apart from the root so that it survives a quit
    // without saving. saveQuitSetting writes the file at once.
    void saveQuitSetting(const QuitSetting &setting);
    void getQuitSetting();

    // Parts of the root, in memory only (the file is written with the root).
    // Getters and setters work on copies; a getter answers none when the
    // member (or the root) is none.
    // The stored pair list as the data cache hands it out (a fresh list).
    void saveMarketConditionStored(const QList<std::shared_ptr<MarketCondition>> &storedPairs);
    MarketConditionList getMarketConditionStoredData() const;
    void saveTrendlinesArray(const ArchivedObjectList &list);
    ArchivedObjectList getTrendlinesArrayData() const;
    void saveOrderSettingInfo(const std::shared_ptr<OrderSettings> &settings);
    std::shared_ptr<OrderSettings> getOrderSettingInfoData() const;
    void saveSettingForTrendLineTool(const platform::ObjectPtr &setting);
    platform::ObjectPtr getSettingForTrendLineToolData() const;
    void saveChartTemplateManagement(const ArchivedObjectList &list);
    ArchivedObjectList getChartTemplateManagementArray() const;
    void saveTransferHistorySettingInfo(const std::shared_ptr<TransferHistorySettingInfo> &setting);
    std::shared_ptr<TransferHistorySettingInfo> getTransferHistorySettingInfoData() const;
    // The design colours of the current theme (blue when themeType is 0).
    void saveDesignSettingData(const platform::ObjectPtr &data);
    platform::ObjectPtr getDesignSettingInfo() const;
    void resetDesignSettingData();
    void saveAlertData(const ArchivedObjectList &list);
    ArchivedObjectList getAlertData() const;
    void saveCommentData(const ArchivedObjectList &list);
    ArchivedObjectList getCommentData() const;
    void savePositionData(const ArchivedObjectList &list);
    ArchivedObjectList getPositionData() const;
    void saveOrderData(const ArchivedObjectList &list);
    ArchivedObjectList getOrderData() const;
    void saveOrderTriggerData(const ArchivedObjectList &list);
    ArchivedObjectList getOrderTriggerData() const;
    void saveCurrentOrder(const ArchivedObjectList &list);
    ArchivedObjectList getCurrentOrder() const;
    void saveSettingModalWindowIsHidden(const ArchivedObjectList &list);
    ArchivedObjectList getSettingModalWindowIsHidden() const;
    void saveNewsFrame(const QRectF &frame);
    QRectF getNewsFrame() const; // the zero rectangle when there is no root

    QVariantMap settingDatabases() const;
    QString settingFilePath() const;

private:
    SettingInfo();
    static std::unique_ptr<SettingInfo> open(OpenError *why, QString *detail, int *language);
    // The names of this program's entries in the dictionary that cannot be
    // read (see OpenError::UnreadableFile). The user settings read on the
    // way are kept for their first reading (takeRootReadAtOpen).
    QStringList unreadableEntries();
    std::shared_ptr<UserSetting> takeRootReadAtOpen(const QString &key);

    void putEntry(const QString &key, const QVariant &value);
    std::optional<QVariant> entry(const QString &key) const;
    OptionalText storedTextOrNone(const QString &key) const;
    bool writeFileLocked();
    void loadDeployedValues();
    void setFirstRunValues();
    void archiveAndStore(const platform::ArchivedObject &object, const QString &key,
                         const QString &methodName);
    void showProcessingError(const QString &message) const;
    void reportUndecryptable(const QString &methodTagText) const;
    void setFlag(bool &field, bool value, const QString &name);
    void setCredential(OptionalText &field, const QString &plain, const QString &name);

    mutable platform::LockObject m_synchronizedSettingDatabases;
    bool m_dataWasBackup = false;
    bool m_isAutoLogin = false;
    bool m_isDeployed = false;
    bool m_isSaveTmpUserPass = false;
    bool m_isSaveUsername = false;
    bool m_isSavePassword = false;
    bool m_isSaveTempIncludeLockPosition = false;
    bool m_isSaveIncludeLockPosition = false;
    bool m_isDefaultSetting = false;
    bool m_isInitialMenuClicked = false;
    int m_themeType = 0;
    int m_languageType = 0;
    OptionalText m_username;
    OptionalText m_usernameTmp;
    OptionalText m_password;
    OptionalText m_passwordTmp;
    OptionalText m_sessionUserId;   // plain, memory only
    OptionalText m_sessionPassword; // plain, memory only
    std::shared_ptr<UserSetting> m_userSetting;
    QVariantMap m_settingDatabases;
    QString m_settingFilePath;
    QString m_lastSaveError;
    SaveFailures m_saveFailures;
    // The user settings (and their backup) as read while the store was
    // opened, by key text; dropped when the entry is written.
    QHash<QString, std::shared_ptr<UserSetting>> m_rootsReadAtOpen;
};
