// The about box names the system as the system names itself, below the
// version line.
#include <QLabel>
#include <QSysInfo>
#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "session/VersionDisplayDlg.h"

// Splits the static version text into its two lines and compares the second with Qt's own product
// name, then looks for that name as a whole line in the label of a constructed dialog.
TEST(VersionDisplayDlg, NamesTheSystemAsItNamesItself)
{
    const QStringList lines = VersionDisplayDlg::getVersionContent().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(
        lines.at(0).startsWith(QStringLiteral("Version: %1 (").arg(QString::fromUtf8(BuildConfig::shortVersionString))))
        << lines.at(0).toStdString();
    // Without this check an empty product name would match an empty second line.
    EXPECT_FALSE(QSysInfo::prettyProductName().isEmpty());
    EXPECT_EQ(lines.at(1), QSysInfo::prettyProductName());

    VersionDisplayDlg about;
    EXPECT_TRUE(about.contentLb()->text().contains(u'\n' + QSysInfo::prettyProductName() + u'\n'))
        << about.contentLb()->text().toStdString();
}
