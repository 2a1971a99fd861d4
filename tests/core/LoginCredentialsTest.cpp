// The password reaches the settings file only as the user chose: kept while
// "save password" is on, and as the temporary password only from just
// before a relaunch until the login window has read it.
#include "core/StoreTestSupport.h"

namespace {

const QString kSecret = QStringLiteral("s3cret-pass");

OptionalText decryptedEntry(const QVariantMap &file, const QString &name)
{
    const auto it = file.constFind(SettingInfo::keyText(name));
    if (it == file.constEnd())
        return std::nullopt;
    return SettingInfo::decryptStoredText(it.value().toString());
}

// Whether any text entry of the file decrypts to the secret.
bool fileHoldsSecret(const QVariantMap &file)
{
    for (auto it = file.constBegin(); it != file.constEnd(); ++it)
        if (it.value().typeId() == QMetaType::QString
            && SettingInfo::decryptStoredText(it.value().toString()) == OptionalText(kSecret))
            return true;
    return false;
}

} // namespace

TEST_F(StoreTest, LoginStoresThePasswordOnlyWhenTheUserKeepsIt)
{
    struct Case
    {
        bool savePassword;
        QString storedPassword;
    };
    for (const Case &c : {Case{false, QString()}, Case{true, kSecret}}) {
        SCOPED_TRACE(c.savePassword);
        SettingInfo *store = reopen();
        ASSERT_NE(store, nullptr);
        // A temporary password left by an earlier relaunch goes as well.
        store->setPasswordTmp(kSecret);
        store->setIsSavePassword(c.savePassword);
        store->rememberLoginCredentials(QStringLiteral("user01"), kSecret);
        ASSERT_TRUE(store->saveSettingsToFile());

        const QVariantMap file = fileContent();
        EXPECT_EQ(decryptedEntry(file, SettingInfo::kUsername), OptionalText("user01"));
        EXPECT_EQ(decryptedEntry(file, SettingInfo::kUsernameTemp), OptionalText("user01"));
        EXPECT_EQ(decryptedEntry(file, SettingInfo::kPassword), OptionalText(c.storedPassword));
        EXPECT_EQ(decryptedEntry(file, SettingInfo::kPasswordTemp), OptionalText(QString()));
        EXPECT_EQ(fileHoldsSecret(file), c.savePassword);
        EXPECT_EQ(store->sessionPassword(), OptionalText(kSecret));
    }
}

TEST_F(StoreTest, RelaunchCredentialsLiveInTheFileUntilTheLoginWindowTakesThem)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    store->setIsSavePassword(false);
    store->rememberLoginCredentials(QStringLiteral("user01"), kSecret);
    EXPECT_FALSE(store->takeRelaunchCredentials().has_value()); // no relaunch asked for

    // A forced end: the credentials go into the file for the next run.
    store->prepareRelaunchCredentials();
    EXPECT_TRUE(store->isSaveTmpUserPass());
    ASSERT_TRUE(store->saveSettingsToFile());
    EXPECT_EQ(decryptedEntry(fileContent(), SettingInfo::kPasswordTemp), OptionalText(kSecret));

    store = reopen();
    ASSERT_NE(store, nullptr);
    const auto taken = store->takeRelaunchCredentials();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->userId, QStringLiteral("user01"));
    EXPECT_EQ(taken->password, kSecret);
    // Gone from the file at once, kept in memory for this session.
    EXPECT_FALSE(fileHoldsSecret(fileContent()));
    EXPECT_EQ(store->sessionPassword(), OptionalText(kSecret));
    const auto again = store->takeRelaunchCredentials();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->password, QString());

    // The next relaunch of this session still has the password to hand on.
    store->prepareRelaunchCredentials();
    ASSERT_TRUE(store->saveSettingsToFile());
    EXPECT_EQ(decryptedEntry(fileContent(), SettingInfo::kPasswordTemp), OptionalText(kSecret));
    EXPECT_TRUE(m_delegate.boxes().isEmpty());
}
