#include "core/Log.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include "core/AppDelegateInterface.h"
#include "core/DateFormaterProvider.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "platform/Bundle.h"
#include "platform/SystemConsole.h"
#include "platform/Format.h"
#include "platform/SerialQueue.h"

namespace {

const QString kMainFolder = QStringLiteral("TovraFxMacStg");
const QString kPrivateFolder = QStringLiteral("Corvane_PrivateLog");
const QString kMainTemplate = QStringLiteral("logmac_YYYYMMDD.txt");
const QString kPrivateTemplate = QStringLiteral("privateLog_YYYYMMDD.txt");
const QString kUndatedMainLog = QStringLiteral("logmac.txt");
const QString kLogModeFile = QStringLiteral("LogMode.txt");
const QString kQueueName = QStringLiteral("Corvane.WriteToLocalLogFile");
const QString kSuffix = QStringLiteral(".txt");
// A new day's first line leaves at most this many dated files.
constexpr int kKeptFiles = 5;
// The logs hold the customer's name, figures and ids: the user's alone, as
// the settings are.
constexpr QFileDevice::Permissions kFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kFolderPermissions = kFilePermissions | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOthersPermissions = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

platform::SerialQueue &logQueue()
{
    return platform::SerialQueue::named(kQueueName);
}

QString fileNameForToday(const QString &nameTemplate)
{
    const QDate today = QDate::currentDate();
    QString name = nameTemplate;
    name.replace(QStringLiteral("YYYY"), QString::number(today.year()));
    name.replace(QStringLiteral("MM"), QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    name.replace(QStringLiteral("DD"), QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
    return name;
}

QString lineFor(const QString &entry)
{
    DateFormatter &formatter = DateFormaterProvider::dateFormaterWithCustomFormat();
    QString time;
    {
        platform::Locker l(formatter.lock());
        formatter.setDateFormat(QStringLiteral("HH:mm:ss"));
        time = formatter.stringFromDate(QDateTime::currentDateTime());
    }
    // An entry that ends in line breaks of its own (a pushed frame with the
    // break the service ends its lines with) still makes one line: the
    // format gives it its end.
    qsizetype end = entry.size();
    while (end > 0 && (entry.at(end - 1) == u'\n' || entry.at(end - 1) == u'\r'))
        --end;
    return platform::format(QStringLiteral("[%@] %@\n"), time, end == entry.size() ? entry : entry.left(end));
}

// For comparisons that ignore case and diacritics.
QString folded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const auto category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        out += c;
    }
    return out.toCaseFolded();
}

bool hasPrefixAndSuffix(const QString &name, const QString &prefix)
{
    const QString f = folded(name);
    return f.startsWith(folded(prefix)) && f.endsWith(folded(kSuffix));
}

// The fixed part of a file-name template: the text before its first "_"
// ("logmac" of "logmac_YYYYMMDD.txt").
QString fixedPartOf(const QString &nameTemplate)
{
    const qsizetype underscore = nameTemplate.indexOf(u'_');
    if (underscore > 0)
        return nameTemplate.left(underscore);
    const qsizetype year = nameTemplate.indexOf(QStringLiteral("YYYY"));
    return year > 0 ? nameTemplate.left(year) : nameTemplate;
}

// The date digits of a dated file name, or a null text when that part is not
// all digits. `start` is where the date begins in the template.
QString dateKeyOf(const QString &name, qsizetype start, qsizetype suffixLength)
{
    const QString key = name.mid(start, name.size() - start - suffixLength);
    if (key.isEmpty())
        return QString();
    for (QChar c : key) {
        if (c < u'0' || c > u'9')
            return QString();
    }
    return key;
}

// After a new day's file is begun: when six or more dated files of this log
// are present, the one of the oldest day goes (one file per new day). Names of
// another length (copies, the undated log) are never touched.
void removeOldestDatedFile(const QString &folder, const QString &nameTemplate, const QString &todayName)
{
    const QString prefix = fixedPartOf(nameTemplate);
    const qsizetype dateStart = nameTemplate.indexOf(QStringLiteral("YYYY"));
    const qsizetype suffixLength = nameTemplate.size() - nameTemplate.lastIndexOf(u'.');

    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    QStringList matching;
    for (const QString &name : names) {
        if (name.size() == todayName.size() && hasPrefixAndSuffix(name, prefix))
            matching.append(name);
    }
    if (matching.size() <= kKeptFiles)
        return;

    QString oldestName;
    QString oldestKey;
    for (const QString &name : std::as_const(matching)) {
        if (dateStart < 0)
            break;
        const QString key = dateKeyOf(name, dateStart, suffixLength);
        if (key.isNull() || name == todayName)
            continue;
        if (oldestKey.isNull() || key < oldestKey) {
            oldestKey = key;
            oldestName = name;
        }
    }
    if (!oldestName.isNull())
        QFile::remove(QDir(folder).filePath(oldestName));
}

// The parts of this log's full files: "<fixed part>_<date>.<n><suffix>",
// the date and the number captured.
QRegularExpression partPattern(const QString &nameTemplate)
{
    const qsizetype dateStart = nameTemplate.indexOf(QStringLiteral("YYYY"));
    const qsizetype suffixStart = nameTemplate.lastIndexOf(u'.');
    return QRegularExpression(QStringLiteral("^%1(\\d{8})\\.(\\d+)%2$")
                                  .arg(QRegularExpression::escape(nameTemplate.left(dateStart)),
                                       QRegularExpression::escape(nameTemplate.mid(suffixStart))));
}

// Today's full file becomes the next part of its day; then the oldest parts
// go until kLogPartsKept are left. False when it could not be moved.
bool setFullFileAside(const QString &folder, const QString &nameTemplate, const QString &todayName)
{
    const QRegularExpression pattern = partPattern(nameTemplate);
    const QString day = todayName.mid(nameTemplate.indexOf(QStringLiteral("YYYY")), 8);
    struct Part
    {
        QString name;
        QString day;
        qint64 number;
    };
    QList<Part> parts;
    qint64 last = 0;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        parts.append({name, m.captured(1), m.captured(2).toLongLong()});
        if (m.captured(1) == day)
            last = std::max(last, parts.last().number);
    }
    const qsizetype suffixStart = todayName.lastIndexOf(u'.');
    const QString partName =
        todayName.left(suffixStart) + u'.' + QString::number(last + 1) + todayName.mid(suffixStart);
    if (!QFile::rename(QDir(folder).filePath(todayName), QDir(folder).filePath(partName)))
        return false;
    parts.append({partName, day, last + 1});
    std::sort(parts.begin(), parts.end(),
              [](const Part &a, const Part &b) { return a.day != b.day ? a.day < b.day : a.number < b.number; });
    for (qsizetype i = 0; i + kLogPartsKept < parts.size(); ++i)
        QFile::remove(QDir(folder).filePath(parts[i].name));
    return true;
}

void appendLine(const QString &entry, const QString &nameTemplate, const QString &folderName,
                bool removeUndatedLog)
{
    const QString fileName = fileNameForToday(nameTemplate);
    const QString line = lineFor(entry);
    const QString folder = logFolderPath(folderName);
    if (folder.isNull())
        return;

    const QString path = QDir(folder).filePath(fileName);
    const QByteArray bytes = line.toUtf8();
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        // A full file is set aside and the line begins a new one (which is
        // no new day); one that cannot be moved takes the line still.
        const qint64 size = file.size();
        if (size == 0 || size + bytes.size() <= kLogFileSizeCap) {
            file.write(bytes);
            return;
        }
        file.close();
        if (!setFullFileAside(folder, nameTemplate, fileName)) {
            if (file.open(QIODevice::WriteOnly | QIODevice::Append))
                file.write(bytes);
            return;
        }
        QFile next(path);
        if (!next.open(QIODevice::WriteOnly | QIODevice::Truncate, kFilePermissions)
            || next.write(bytes) != bytes.size())
            platform::writeToSystemConsole(
                platform::format(QStringLiteral("Corvane: Write log file error: %@"), next.errorString()));
        return;
    }

    // The first line of a new day.
    if (removeUndatedLog) {
        const QString undated = QDir(folder).filePath(kUndatedMainLog);
        if (QFileInfo::exists(undated))
            QFile::remove(undated);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, kFilePermissions) || file.write(bytes) != bytes.size()) {
        platform::writeToSystemConsole(platform::format(QStringLiteral("Corvane: Write log file error: %@"), file.errorString()));
        return;
    }
    file.close();
    removeOldestDatedFile(folder, nameTemplate, fileName);
}

// Whether the main log takes an entry. Asked when the entry is written, not
// when the queue gets to it: by then the delegate that answers may be gone
// (the last lines before a quit or a relaunch).
bool mainLogTakes(bool important)
{
    const int mode = appDelegate()->logMode();
    return mode == 2 || (mode == 1 && important);
}

} // namespace

void writeLog(const QString &prefix, const OptionalText &text, bool important)
{
    if (text)
        writeLog(prefix, *text, important);
}

namespace {

// The entry queued (apart, so that an entry the log does not take costs its
// check only).
[[gnu::noinline]] void queueMainLogEntry(const QString &prefix, const QString &text)
{
    const QString entry = prefix + text;
    logQueue().async([entry] { appendLogLine(entry, kMainTemplate, kMainFolder); });
}

} // namespace

void writeLog(const QString &prefix, const QString &text, bool important)
{
    if (mainLogTakes(important))
        queueMainLogEntry(prefix, text);
}

void writeLogData(const QString &prefix, const std::optional<QByteArray> &data, bool important)
{
    if (!data || !mainLogTakes(important))
        return;
    const QByteArray bytes = *data;
    logQueue().async([prefix, bytes] {
        const OptionalText text = stringFromUTF8Data(bytes);
        if (text)
            appendLogLine(prefix + *text, kMainTemplate, kMainFolder);
    });
}

void writePrivateLog(const OptionalText &text)
{
    if (!text)
        return;
    const QString entry = *text;
    logQueue().async([entry] { appendPrivateLogLine(entry, kPrivateTemplate, kPrivateFolder); });
}

void appendLogLine(const QString &entry, const QString &fileNameTemplate, const QString &folderName)
{
    appendLine(entry, fileNameTemplate, folderName, true);
}

void appendPrivateLogLine(const QString &entry, const QString &fileNameTemplate, const QString &folderName)
{
    appendLine(entry, fileNameTemplate, folderName, false);
}

QString logFolderPath(const QString &folderName)
{
    const QString documents = platform::StandardFolders::documentsFolder();
    const QString path = QDir(documents).filePath(folderName);
    const QFileInfo info(path);
    if (info.isDir()) {
        // A folder an older version left open to others is closed.
        if (info.permissions() & kOthersPermissions)
            QFile::setPermissions(path, kFolderPermissions);
        return path;
    }
    if (!QDir().mkdir(path, kFolderPermissions)) {
        platform::writeToSystemConsole(platform::format(QStringLiteral("Corvane: Create directory error: %@"),
                                        QStringLiteral("cannot create %1").arg(path)));
        return QString();
    }
    return path;
}

int readLogMode()
{
    const QString folder = logFolderPath(kMainFolder);
    if (folder.isNull())
        return 0;
    const QString path = QDir(folder).filePath(kLogModeFile);
    QString text = QStringLiteral("1");
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const OptionalText read = stringFromUTF8Data(file.readAll());
            if (read)
                text = *read;
        }
    } else {
        QFile file(path);
        const QByteArray one("1");
        if (!file.open(QIODevice::WriteOnly, kFilePermissions) || file.write(one) != one.size())
            platform::writeToSystemConsole(platform::format(QStringLiteral("Corvane: Write log mode file error: %@"),
                                            file.errorString()));
    }
    return leadingInt(text);
}

void flushLogQueue()
{
    // Waiting from inside the queue would wait for itself.
    if (logQueue().isCurrent())
        return;
    logQueue().drain();
}
