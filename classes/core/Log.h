#pragma once
// Daily log files in the user's documents folder, in folders (0700) and files
// (0600) of the user alone. Every writer only queues the entry; the serial
// queue "Corvane.WriteToLocalLogFile" appends it.
#include <QByteArray>
#include <QString>
#include <optional>
#include "platform/Types.h"

// Main log: written when the log mode is 2, or 1 and the entry is important;
// the mode is asked of the delegate when the entry is written. No text:
// nothing is queued.
void writeLog(const QString &prefix, const OptionalText &text, bool important);
void writeLogData(const QString &prefix, const std::optional<QByteArray> &data, bool important);
// Private log: always written.
void writePrivateLog(const OptionalText &text);

// Run on the log queue only.
void appendLogLine(const QString &entry, const QString &fileNameTemplate, const QString &folderName);
void appendPrivateLogLine(const QString &entry, const QString &fileNameTemplate, const QString &folderName);

// Full path of the folder inside the documents folder, created when missing
// and closed to others; a null QString when it cannot be created.
QString logFolderPath(const QString &folderName);
// Reads (or creates) "LogMode.txt"; called once at start-up.
int readLogMode();
// Waits until every queued entry is on disk (before the process ends or relaunches).
void flushLogQueue();
