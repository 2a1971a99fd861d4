#pragma once
// Today's main log as the tests read it back.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include "core/Log.h"
#include "platform/Bundle.h"

// The lines of today's main log, once every queued line is written.
inline QStringList todaysMainLogLines()
{
    flushLogQueue();
    QFile file(QDir(platform::StandardFolders::documentsFolder())
                   .filePath(QStringLiteral("TovraFxMacStg/logmac_%1.txt")
                                 .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n') : QStringList();
}
