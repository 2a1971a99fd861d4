// The string-table reader, as bytes (UTF-8 or UTF-16 with a byte-order mark)
// and as text; and a table written from the input's texts (zero bytes
// separate keys and values) reads back exactly those entries.
#include <QHash>
#include "FuzzSupport.h"
#include "core/StringsTable.h"

namespace {

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out + u'"';
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    (void)StringsTable::parse(bytes);
    (void)StringsTable::parse(QString::fromUtf8(bytes));

    const QList<QByteArray> texts = bytes.split('\0');
    QHash<QString, QString> expected;
    QString table = QStringLiteral("/* written */\n");
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2) {
        const QString key = QString::fromUtf8(texts.at(i));
        const QString value = QString::fromUtf8(texts.at(i + 1));
        expected.insert(key, value);
        table += quoted(key) + QLatin1String(" = ") + quoted(value) + QLatin1String(";\n");
    }
    FUZZ_CHECK(StringsTable::parse(table) == expected);
    FUZZ_CHECK(StringsTable::parse(table.toUtf8()) == expected);
    return 0;
}
