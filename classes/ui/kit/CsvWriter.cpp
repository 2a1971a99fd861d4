/*
 * Turns rows of text into CSV and writes them to a file in a chosen encoding. The text is built
 * from the inside out, csvField within csvLine within csvText, then writeCsv encodes it in one
 * piece and saves it. For Shift-JIS the text passes through shiftJisVariants between those two
 * steps, because the replacement works on characters, not on encoded bytes.
 */
#include "ui/kit/CsvWriter.h"

#include <QSaveFile>

#include "platform/TextEncoding.h"

QString csvField(const QString &text)
{
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    QString out = text;
    // Inner quotes are doubled before the outer pair is added, or the outer ones would be doubled
    // too: a"b becomes "a""b".
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString csvLine(const QStringList &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The comma goes before every field but the first, so none trails: EUR and 1,234 give
        // EUR,"1,234". An empty row gives a bare line feed.
        if (i > 0)
            line.append(QLatin1Char(','));
        line.append(csvField(fields.at(i)));
    }
    line.append(QLatin1Char('\n'));
    return line;
}

QString csvText(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows)
        text.append(csvLine(row));
    return text;
}

QString shiftJisVariants(const QString &text)
{
    // Characters of the JIS mapping that the Japanese Windows code page
    // writes with another code point.
    static const struct
    {
        char16_t from;
        char16_t to;
    } kVariants[] = {
        {0x301C, 0xFF5E}, // wave dash -> full-width tilde
        {0x2212, 0xFF0D}, // minus sign -> full-width hyphen-minus
        {0x2016, 0x2225}, // double vertical line -> parallel to
        {0x2014, 0x2015}, // em dash -> horizontal bar
        {0x00A2, 0xFFE0}, // cent sign -> full-width cent sign
        {0x00A3, 0xFFE1}, // pound sign -> full-width pound sign
        {0x00AC, 0xFFE2}, // not sign -> full-width not sign
    };
    QString out = text;
    // By reference, so the characters change in place. Each pair is one UTF-16 unit for another,
    // and the length stays the same.
    for (QChar &c : out)
        for (const auto &v : kVariants)
            if (c.unicode() == v.from) {
                c = QChar(v.to);
                break;
            }
    return out;
}

bool writeCsv(const QString &path, const QList<QStringList> &rows, unsigned long encoding, QString *error,
              QFileDevice::FileError *code)
{
    // The variant test and the encoder must both use this answer, not the encoding asked for.
    const unsigned long chosen = platform::TextEncoding::supportedEncoding(encoding);
    QString text = csvText(rows);
    if (chosen == platform::TextEncoding::ShiftJISStringEncoding)
        text = shiftJisVariants(text);
    const QByteArray bytes = platform::TextEncoding::encodeText(text, chosen);

    // QSaveFile writes to a temporary file and puts it in place at commit, so an existing file
    // keeps its content through the failures below.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        if (code)
            *code = file.error();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        // The reason and the kind are read before cancelWriting, which sets an error of its own.
        if (error)
            *error = file.errorString();
        if (code)
            *code = file.error();
        file.cancelWriting();
        return false;
    }
    // A failure can still surface here, when buffered data is flushed or the file is put in place.
    // On success *error and *code are left untouched.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        if (code)
            *code = file.error();
        return false;
    }
    return true;
}
