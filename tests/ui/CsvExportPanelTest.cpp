// The lists' CSV export around the file: the save panel opens in the
// user's documents under a CSV title, and a failed write is told in the
// user's language with the file's name, never the system's English text
// or the whole path inside the sentence.
#include <QFileDialog>
#include <gtest/gtest.h>

#include "core/LocalizedText.h"
#include "platform/Bundle.h"
#include "ui/kit/CsvExportPanel.h"

TEST(CsvExportPanel, ThePanelOpensInTheDocumentsUnderACsvTitle)
{
    QFileDialog panel;
    csvexport::preparePanel(panel, QStringLiteral("Position"));
    EXPECT_EQ(panel.windowTitle(), localizedString(QStringLiteral("HSC_csvSaveTitle")));
    EXPECT_EQ(panel.directory().absolutePath(), QDir(platform::StandardFolders::documentsFolder()).absolutePath());
    EXPECT_EQ(panel.acceptMode(), QFileDialog::AcceptSave);
}

TEST(CsvExportPanel, AFailureIsToldInTheUsersLanguageWithTheFilesName)
{
    const QString path = QStringLiteral("/home/someone/Documents/deep/folder/Position.csv");
    struct Case
    {
        QFileDevice::FileError code;
        const char *reasonKey; // nullptr: no reason of its own
    };
    const Case cases[] = {{QFileDevice::ResourceError, "CSV_ERR_DISK_FULL"},
                          {QFileDevice::PermissionsError, "CSV_ERR_NOT_PERMITTED"},
                          {QFileDevice::OpenError, "CSV_ERR_CANNOT_OPEN"},
                          {QFileDevice::WriteError, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.code));
        const QString message = csvexport::failureMessage(path, c.code);
        EXPECT_TRUE(message.startsWith(localizedString(QStringLiteral("PLS_CSV_Write_Error"))));
        EXPECT_TRUE(message.contains(QStringLiteral("Position.csv")));
        EXPECT_FALSE(message.contains(QStringLiteral("/home/someone")));
        if (c.reasonKey) {
            const QString reason = localizedString(QString::fromLatin1(c.reasonKey));
            EXPECT_NE(reason, QString::fromLatin1(c.reasonKey)) << "the text is in the tables";
            EXPECT_TRUE(message.endsWith(reason));
        }
    }
}
