#include "ui/kit/CsvWriter.h"

#include <QSaveFile>
#include "platform/TextEncoding.h"

QString csvField(const QString &field)
{
    const bool quote = field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r');
    if (!quote)
        return field;
    QString out = field;
    out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

QString csvLine(const QStringList &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += csvField(fields.at(i));
    }
    line += u'\n';
    return line;
}

bool writeCsv(const QString &path, const QList<QStringList> &rows, unsigned long encoding, QString *error,
              int *replaced)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = path + QStringLiteral(": ") + reason;
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    platform::TextEncoding encoder(encoding);
    for (const QStringList &row : rows) {
        const QByteArray bytes = encoder.encode(csvLine(row));
        if (file.write(bytes) != bytes.size()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
    }
    if (rows.isEmpty()) {
        // An empty file still carries the byte-order mark of its encoding.
        const QByteArray mark = encoder.encode(QString());
        if (!mark.isEmpty() && file.write(mark) != mark.size()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
    }
    if (!file.commit())
        return fail(file.errorString());
    if (replaced)
        *replaced = encoder.replacedCharacterCount();
    return true;
}
