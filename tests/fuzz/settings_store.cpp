// The settings file as the store finds it at start-up: the input is written
// as the file, the store is opened, and every entry is read (decrypted, and
// the archived records unarchived). A store that opened writes its file and
// opens again with the same entries: reading bad input must not change what
// is kept.
#include <QDir>
#include <cstdio>
#include <QFile>
#include <QTemporaryDir>
#include "FuzzSupport.h"
#include "core/AppDelegateInterface.h"
#include "core/SettingInfo.h"
#include "platform/Bundle.h"

namespace {

class QuietDelegate : public AppDelegateInterface
{
public:
    void showParseJsonError(const QString &) override {}
    int logMode() const override { return 0; }
    void showCommonErrorBox(const QString &) override {}
    void showPullErrorBox(const QString &) override {}
};

void readEverything(SettingInfo &store)
{
    (void)store.isDeployed();
    (void)store.isAutoLogin();
    (void)store.dataWasBackup();
    (void)store.isDefaultSetting();
    (void)store.isInitialMenuClicked();
    (void)store.isSaveUsername();
    (void)store.isSavePassword();
    (void)store.isSaveTmpUserPass();
    (void)store.isSaveIncludeLockPosition();
    (void)store.themeType();
    (void)store.languageType();
    for (const OptionalText &stored : {store.username(), store.password(), store.usernameTmp(), store.passwordTmp()})
        if (stored)
            (void)SettingInfo::decryptStoredText(*stored);

    const QVariantMap entries = store.settingDatabases();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        (void)SettingInfo::decryptStoredText(it.key());
        (void)store.getStringWithoutDecrypt(it.key());
        (void)store.getStringWithDecrypt(it.key());
        (void)store.getBoolWithDecrypt(it.key());
        (void)store.getIntWithDecrypt(it.key());
        (void)store.getDataWithDecrypt(it.key());
        (void)store.containsEntry(it.key());
    }

    store.getQuitSetting();
    (void)store.userSetting();
    (void)store.getMarketConditionStoredData();
    (void)store.getTrendlinesArrayData();
    (void)store.getOrderSettingInfoData();
    (void)store.getSettingForTrendLineToolData();
    (void)store.getChartTemplateManagementArray();
    (void)store.getTransferHistorySettingInfoData();
    (void)store.getDesignSettingInfo();
    (void)store.getAlertData();
    (void)store.getCommentData();
    (void)store.getPositionData();
    (void)store.getOrderData();
    (void)store.getOrderTriggerData();
    (void)store.getCurrentOrder();
    (void)store.getSettingModalWindowIsHidden();
    (void)store.getNewsFrame();
}

QTemporaryDir *g_root = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    static QuietDelegate delegate;
    setAppDelegate(&delegate);
    g_root = new QTemporaryDir;
    platform::StandardFolders::setTestRoot(g_root->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = SettingInfo::settingFilePathForUser();
    FUZZ_CHECK(!path.isEmpty());
    // Nothing of the previous input stays (the file, a file moved aside).
    QDir folder = QFileInfo(path).dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(fuzzBytes(data, size)) == qint64(size));
    }

    SettingInfo::resetSharedInstanceForTesting();
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (!store) {
        FUZZ_CHECK(SettingInfo::openError() == SettingInfo::OpenError::UnreadableFile);
        // The program moves the file aside and starts with a new one.
        FUZZ_CHECK(SettingInfo::moveUnreadableFileAside().has_value());
        SettingInfo::resetSharedInstanceForTesting();
        FUZZ_CHECK(SettingInfo::getSettingInfo() != nullptr);
        SettingInfo::resetSharedInstanceForTesting();
        return 0;
    }
    readEverything(*store);

    const QVariantMap kept = store->settingDatabases();
    const bool saved = store->saveSettingsToFile();
    if (!saved)
        std::fprintf(stderr, "save error: %s\n", qPrintable(store->lastSaveError()));
    FUZZ_CHECK(saved);
    SettingInfo::resetSharedInstanceForTesting();
    store = SettingInfo::getSettingInfo();
    FUZZ_CHECK(store != nullptr);
    FUZZ_CHECK(store->settingDatabases() == kept);
    SettingInfo::resetSharedInstanceForTesting();
    return 0;
}
