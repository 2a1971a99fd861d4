#pragma once
// A settings store of its own for each test: the folders point below a fresh
// temporary folder, the shared store is forgotten, and error boxes are
// recorded instead of shown.
#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "core/AppDelegateInterface.h"
#include "core/PullErrorTable.h"
#include "core/SharedRequestState.h"
#include "core/SettingInfo.h"
#include "platform/Bundle.h"
#include "platform/PropertyList.h"

class RecordingAppDelegate : public AppDelegateInterface
{
public:
    void showParseJsonError(const QString &message) override
    {
        QMutexLocker l(&m_mutex);
        m_boxes.append(message);
    }
    int logMode() const override { return 2; }
    OptionalText processPullError(const OptionalText &code) override { return ::processPullError(code); }
    void showCommonErrorBox(const QString &text) override { showParseJsonError(text); }
    void showPullErrorBox(const QString &text) override { showParseJsonError(text); }
    SharedRequestState &requestState() override { return m_requestState; }
    QStringList boxes() const
    {
        QMutexLocker l(&m_mutex);
        return m_boxes;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_boxes;
    SharedRequestState m_requestState;
};

class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        platform::StandardFolders::setTestRoot(m_dir.path());
        SettingInfo::resetSharedInstanceForTesting();
        setAppDelegate(&m_delegate);
    }
    void TearDown() override
    {
        SettingInfo::resetSharedInstanceForTesting();
        setAppDelegate(nullptr);
        platform::StandardFolders::setTestRoot(QString());
    }

    // Forgets the open store, as a new run of the program would.
    SettingInfo *reopen()
    {
        SettingInfo::resetSharedInstanceForTesting();
        return SettingInfo::getSettingInfo();
    }

    QString filePath() const { return SettingInfo::settingFilePathForUser(); }

    QVariantMap fileContent() const
    {
        const auto content = platform::PropertyList::readFile(filePath());
        return content ? content->toMap() : QVariantMap();
    }

    void writeFileContent(const QVariantMap &map) const
    {
        ASSERT_TRUE(platform::PropertyList::writeFile(filePath(), map));
    }

    // A file as a previous run leaves it: deployed, with these extra entries.
    void writeDeployedFile(QVariantMap extra = {}) const
    {
        extra.insert(SettingInfo::keyText(SettingInfo::kFlagDeployed), SettingInfo::encryptText(QStringLiteral("1")));
        writeFileContent(extra);
    }

    QTemporaryDir m_dir;
    RecordingAppDelegate m_delegate;
};
