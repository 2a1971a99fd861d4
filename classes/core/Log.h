#pragma once
// Daily log files in the user's documents folder, in folders (0700) and files
// (0600) of the user alone. Every writer only queues the entry; the serial
// queue "Corvane.WriteToLocalLogFile" appends it.
#include <QByteArray>
#include <QString>
#include <optional>
#include "platform/Types.h"

// A log file grows to at most this size: the line that would pass it goes to
// a new file of the same name, and the full one is kept as a part of its day
// ("logmac_YYYYMMDD.N.txt", N counting up from 1). Parts are kept for every
// day together up to kLogPartsKept, the oldest removed first; the dated
// files of the day keep their own rule (at most five). A single line larger
// than the size is written whole.
constexpr qint64 kLogFileSizeCap = 10 * 1024 * 1024;
constexpr int kLogPartsKept = 4;

// Main log: written when the log mode is 2, or 1 and the entry is important;
// the mode is asked of the delegate when the entry is written. No text:
// nothing is queued.
void writeLog(const QString &prefix, const OptionalText &text, bool important);
// As above, for a text at hand: nothing is copied unless the log takes it
// (a pushed frame is offered to the log on every frame).
void writeLog(const QString &prefix, const QString &text, bool important);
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
