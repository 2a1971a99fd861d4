/*
 * Looks the folder up afresh on each call, takes an empty variable as unset, and makes missing
 * parent folders too.
 */
#include "support/TestOutput.h"

#include <QDir>

namespace testsupport {

QString testOutputDir()
{
    QString dir = qEnvironmentVariable("CVN_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QStringLiteral(CVN_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

} // namespace testsupport
