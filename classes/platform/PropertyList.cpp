/*
 * Converts between Apple's XML property lists and QVariant trees, and saves such trees to disk by
 * replacing the old file in one step. Reading runs one pull parser down the document by recursive
 * descent: containers call back into the value reader, and a failure travels up as an empty
 * optional while its text waits in the reader. Writing walks the tree the other way, leaves out
 * what the format cannot hold and remembers that it did so. The file functions build on both: a
 * save turns the value into bytes first, follows links to the real file, fills a temporary beside
 * it, flushes that to disk and then renames it. A save cut short can leave its temporary behind,
 * and a separate clean-up finds it by the form of its name.
 */
#include "platform/PropertyList.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTime>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <limits>

namespace platform::PropertyList {

namespace {

// Containers nested deeper than this are refused: hostile files must not be
// able to exhaust the stack.
constexpr int kMaxDepth = 512;

// A null `error` means the caller does not want the text, so callers here pass their pointer on
// unchecked. The text is set on failure only; after a success the string keeps what it held
// before.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The length of the character at i that XML 1.0 can carry (2 for a
// surrogate pair), or 0: most control characters and unpaired surrogates
// cannot be carried, not even as references.
qsizetype xmlCharAt(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return 2;
    // A surrogate that reaches this point has no partner and falls in the gap between the two
    // upper ranges. So D83D followed by DE00 gives 2 above, D83D alone gives 0 here, a tab gives 1
    // and U+0001 gives 0.
    const char16_t u = c.unicode();
    const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE);
    return allowed ? 1 : 0;
}

// Holds the cursor of one document, so a Reader serves a single readDocument() call. Methods that
// read a value start with the cursor on its start element and, on success, leave it on the
// matching end element. The next nextElement() relies on that to see the sibling or the parent's
// end.
class Reader
{
public:
    explicit Reader(const QByteArray &xml) : m_xml(xml)
    {
        // Internal DTD entities are expanded by the parser; keep any expansion small.
        m_xml.setEntityExpansionLimit(1024);
    }

    std::optional<QVariant> readDocument()
    {
        bool seenRoot = false;
        std::optional<QVariant> result;
        // This loop sees only what lies outside the root's content, because readPlistBody()
        // consumes everything up to and including </plist>. What follows the root is still read,
        // so trailing text or a second root is refused instead of ignored.
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            switch (token) {
            case QXmlStreamReader::StartDocument:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                break;
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace())
                    return fail(QStringLiteral("text outside the plist element"));
                break;
            case QXmlStreamReader::StartElement:
                if (seenRoot)
                    return fail(QStringLiteral("more than one root element"));
                seenRoot = true;
                if (m_xml.name() != QLatin1String("plist"))
                    return fail(QStringLiteral("root element <%1> is not <plist>").arg(m_xml.name()));
                {
                    // A missing or empty version attribute is accepted; one that is present must
                    // be exactly "1.0".
                    const auto version = m_xml.attributes().value(QLatin1String("version"));
                    if (!version.isEmpty() && version != QLatin1String("1.0"))
                        return fail(QStringLiteral("unsupported plist version \"%1\"").arg(version));
                }
                result = readPlistBody();
                if (!result)
                    return std::nullopt;
                break;
            case QXmlStreamReader::Invalid:
                return fail(m_xml.errorString());
            default:
                return fail(QStringLiteral("unexpected content in the document"));
            }
        }
        // atEnd() is also true after a parse error, so leaving the loop does not by itself prove
        // that the document was well formed.
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        if (!seenRoot)
            return fail(QStringLiteral("no plist element"));
        return result;
    }

    QString error() const { return m_error; }

private:
    // Returns nullopt so that a caller can write `return fail(...)` whatever its optional holds.
    // Only the first text is kept, since it names the place where the trouble began; callers
    // higher up just pass the empty result on.
    std::nullopt_t fail(const QString &text)
    {
        if (m_error.isEmpty()) {
            m_error = text;
            if (m_xml.lineNumber() > 0)
                m_error += QStringLiteral(" (line %1, column %2)").arg(m_xml.lineNumber()).arg(m_xml.columnNumber());
        }
        return std::nullopt;
    }

    // Advances to the next start or end element, skipping comments and
    // whitespace. Answers false on anything else.
    bool nextElement(QXmlStreamReader::TokenType *type)
    {
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            switch (token) {
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                break;
            case QXmlStreamReader::Characters:
                // Indentation between elements arrives as Characters tokens too, so blank runs are
                // skipped and other text is an error. The quoted text is cut to 40 characters to
                // keep the message short.
                if (!m_xml.isWhitespace()) {
                    fail(QStringLiteral("unexpected text \"%1\"").arg(m_xml.text().left(40)));
                    return false;
                }
                break;
            case QXmlStreamReader::StartElement:
            case QXmlStreamReader::EndElement:
                *type = token;
                return true;
            case QXmlStreamReader::Invalid:
                fail(m_xml.errorString());
                return false;
            default:
                fail(QStringLiteral("unexpected content"));
                return false;
            }
        }
        // Reached when the input runs out before an element turned up; a parser error, if there is
        // one, explains more than the plain end of the document.
        fail(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("unexpected end of document"));
        return false;
    }

    // Accepts exactly one value between <plist> and </plist>.
    std::optional<QVariant> readPlistBody()
    {
        QXmlStreamReader::TokenType type;
        if (!nextElement(&type))
            return std::nullopt;
        if (type == QXmlStreamReader::EndElement)
            return fail(QStringLiteral("empty plist element"));
        // The outermost value has depth 1, and each container hands depth + 1 to its children.
        auto value = readValue(1);
        if (!value)
            return std::nullopt;
        // readValue() has consumed the value's own end tag, so the next end element can only be
        // </plist>. A start element here would be a second value.
        if (!nextElement(&type))
            return std::nullopt;
        if (type != QXmlStreamReader::EndElement)
            return fail(QStringLiteral("more than one value in the plist element"));
        return value;
    }

    // Reads the text of a leaf element; child elements are an error.
    std::optional<QString> leafText()
    {
        // Copied before reading on, because name() describes the current token and changes with
        // it, while the messages below still need the leaf's name.
        const QString element = m_xml.name().toString();
        QString text;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
                // Appended, not assigned: a comment in the middle of the text splits it into
                // several Characters tokens. "ab<!-- x -->cd" is read as "abcd".
                text += m_xml.text();
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                break;
            case QXmlStreamReader::EndElement:
                // (A document in another encoding, UTF-7 say, can decode to
                // texts no property list can hold, nor write back.)
                for (qsizetype i = 0; i < text.size();) {
                    // Steps by the length found, so that the second half of a surrogate pair is
                    // not tested alone and taken for an unpaired one.
                    const qsizetype length = xmlCharAt(text, i);
                    if (length == 0)
                        return fail(QStringLiteral("a character XML cannot hold in <%1>").arg(element));
                    i += length;
                }
                return text;
            case QXmlStreamReader::EntityReference:
                // Entities a declared DTD would define are not known here.
                return fail(QStringLiteral("unknown entity &%1; in <%2>").arg(m_xml.name(), element));
            case QXmlStreamReader::StartElement:
                return fail(QStringLiteral("element <%1> inside <%2>").arg(m_xml.name(), element));
            case QXmlStreamReader::Invalid:
                return fail(m_xml.errorString());
            default:
                return fail(QStringLiteral("unexpected content in <%1>").arg(element));
            }
        }
        return fail(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("unexpected end of document"));
    }

    // The current token is the start element of a value.
    std::optional<QVariant> readValue(int depth)
    {
        const QString name = m_xml.name().toString();
        if (name == QLatin1String("dict") || name == QLatin1String("array")) {
            // Tested for containers only, since only they recurse. With the limit at 512, the
            // 512th nested container is read and the 513th refused, while a plain value inside the
            // 512th (depth 513) still passes.
            if (depth > kMaxDepth)
                return fail(QStringLiteral("nesting deeper than %1 levels").arg(kMaxDepth));
            return name == QLatin1String("dict") ? readDict(depth) : readArray(depth);
        }
        if (name == QLatin1String("string")) {
            // The text is kept as it stands: unlike the numbers and dates, a string is not
            // trimmed, as its blanks are part of the value.
            auto text = leafText();
            if (!text)
                return std::nullopt;
            return QVariant(*text);
        }
        if (name == QLatin1String("integer"))
            return readInteger();
        if (name == QLatin1String("real"))
            return readReal();
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            // Reading the text also moves the cursor to the end tag, which is needed even though
            // no content is expected. "<true/>" and "<true> </true>" pass, "<true>1</true>" does
            // not.
            auto text = leafText();
            if (!text)
                return std::nullopt;
            if (!text->trimmed().isEmpty())
                return fail(QStringLiteral("<%1> must be empty").arg(name));
            return QVariant(name == QLatin1String("true"));
        }
        if (name == QLatin1String("data"))
            return readData();
        if (name == QLatin1String("date"))
            return readDate();
        if (name == QLatin1String("key"))
            return fail(QStringLiteral("<key> outside a dictionary"));
        return fail(QStringLiteral("unknown element <%1>").arg(name));
    }

    // Takes turns between a key and its value until the end tag; the end tag is welcome only where
    // a key could start. An empty dictionary gives an empty map, not an empty optional, which
    // would mean failure.
    std::optional<QVariant> readDict(int depth)
    {
        QVariantMap map;
        QXmlStreamReader::TokenType type;
        for (;;) {
            if (!nextElement(&type))
                return std::nullopt;
            if (type == QXmlStreamReader::EndElement)
                return QVariant(map);
            if (m_xml.name() != QLatin1String("key"))
                return fail(QStringLiteral("dictionary value <%1> without a key").arg(m_xml.name()));
            auto key = leafText();
            if (!key)
                return std::nullopt;
            // A repeated key is refused because insert() would silently replace the earlier value.
            if (map.contains(*key))
                return fail(QStringLiteral("duplicated key \"%1\"").arg(*key));
            if (!nextElement(&type))
                return std::nullopt;
            // Catches both "<key>a</key></dict>" and "<key>a</key><key>b</key>". Without the
            // check, the end element would go to readValue(), which expects a start element.
            if (type == QXmlStreamReader::EndElement || m_xml.name() == QLatin1String("key"))
                return fail(QStringLiteral("key \"%1\" without a value").arg(*key));
            auto value = readValue(depth + 1);
            if (!value)
                return std::nullopt;
            map.insert(*key, *value);
        }
    }

    // Elements are appended in document order and may be of mixed kinds; </array> ends the loop,
    // so an empty array gives an empty list.
    std::optional<QVariant> readArray(int depth)
    {
        QVariantList list;
        QXmlStreamReader::TokenType type;
        for (;;) {
            if (!nextElement(&type))
                return std::nullopt;
            if (type == QXmlStreamReader::EndElement)
                return QVariant(list);
            auto value = readValue(depth + 1);
            if (!value)
                return std::nullopt;
            list.append(*value);
        }
    }

    std::optional<QVariant> readInteger()
    {
        auto text = leafText();
        if (!text)
            return std::nullopt;
        const QString t = text->trimmed();
        // Decimal digits with an optional sign only: "+42" gives 42 and "007" gives 7, while
        // "0x1F" and the empty text are refused before the conversion.
        static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
        if (!re.match(t).hasMatch())
            return fail(QStringLiteral("bad integer \"%1\"").arg(t.left(40)));
        bool ok = false;
        // The pattern does not limit the number of digits, so the range shows here:
        // 9223372036854775807 is accepted, 9223372036854775808 is not.
        const qint64 v = t.toLongLong(&ok, 10);
        if (!ok)
            return fail(QStringLiteral("integer out of range \"%1\"").arg(t.left(40)));
        return QVariant(v);
    }

    std::optional<QVariant> readReal()
    {
        auto text = leafText();
        if (!text)
            return std::nullopt;
        // Lower case lets "NaN" and "+Infinity" match the words below and "1E5" match the pattern,
        // which knows only a small e.
        const QString t = text->trimmed().toLower();
        if (t == QLatin1String("nan"))
            return QVariant(std::nan(""));
        if (t == QLatin1String("inf") || t == QLatin1String("+inf") || t == QLatin1String("infinity")
            || t == QLatin1String("+infinity"))
            return QVariant(HUGE_VAL);
        if (t == QLatin1String("-inf") || t == QLatin1String("-infinity"))
            return QVariant(-HUGE_VAL);
        // Digits are needed on at least one side of the point: "5", "5." and ".5" pass, "." does
        // not. The words for infinity and not-a-number have to be handled before this, as the
        // pattern refuses them.
        static const QRegularExpression re(
            QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)(e[+-]?[0-9]+)?$"));
        if (!re.match(t).hasMatch())
            return fail(QStringLiteral("bad real \"%1\"").arg(t.left(40)));
        bool ok = false;
        const double v = t.toDouble(&ok);
        // A well-formed number can still be too large for a double: "1e999" passes the pattern and
        // is refused here.
        if (!ok)
            return fail(QStringLiteral("real out of range \"%1\"").arg(t.left(40)));
        return QVariant(v);
    }

    std::optional<QVariant> readData()
    {
        auto text = leafText();
        if (!text)
            return std::nullopt;
        QByteArray compact;
        compact.reserve(text->size());
        // Base64 in a property list is usually wrapped and indented, so white space is dropped.
        // The decoder below runs in its strict mode and would stop at the first line break
        // otherwise.
        for (QChar c : *text) {
            if (c.isSpace())
                continue;
            // Testing the alphabet here also makes the narrowing to char below lossless, since
            // whatever gets that far is ASCII.
            const char16_t u = c.unicode();
            const bool inAlphabet = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                || u == '+' || u == '/' || u == '=';
            if (!inAlphabet)
                return fail(QStringLiteral("bad character in <data>"));
            compact.append(char(u));
        }
        auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return fail(QStringLiteral("bad Base64 in <data>"));
        return QVariant(decoded.decoded);
    }

    std::optional<QVariant> readDate()
    {
        auto text = leafText();
        if (!text)
            return std::nullopt;
        const QString t = text->trimmed();
        // Only whole seconds in UTC are taken, with the Z written out; a fraction or an offset
        // such as +02:00 does not match.
        static const QRegularExpression re(
            QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})Z$"));
        const auto m = re.match(t);
        if (!m.hasMatch())
            return fail(QStringLiteral("bad date \"%1\"").arg(t.left(40)));
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        // The pattern checks digits, not the calendar: "2023-02-30T10:00:00Z" matches it but is no
        // valid date, and a seconds field of 60 gives no valid time.
        if (!date.isValid() || !time.isValid())
            return fail(QStringLiteral("bad date \"%1\"").arg(t));
        return QVariant(QDateTime(date, time, Qt::UTC));
    }

    // The one cursor the methods share; each readNext() moves it for all of them, so the order of
    // calls is part of the grammar.
    QXmlStreamReader m_xml;
    QString m_error;
};

// Writes one document into the caller's byte array. Values that cannot be held are skipped instead
// of stopping the walk, and m_complete carries that fact to the result of writeDocument().
class Writer
{
public:
    explicit Writer(QByteArray *out) : m_xml(out)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(-1); // one tab per level
    }

    bool writeDocument(const QVariant &root)
    {
        m_xml.writeStartDocument(QStringLiteral("1.0"));
        m_xml.writeDTD(QStringLiteral(
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
        m_xml.writeStartElement(QStringLiteral("plist"));
        // Has to follow the start element directly: an attribute can no longer be added once
        // content has been written.
        m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        // When the root itself is not supported nothing is written for it, but the elements are
        // still closed below, so the output stays well-formed XML.
        const bool rootOk = isSupported(root) && writeValue(root);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        return rootOk && m_complete;
    }

private:
    // Keep this in step with writeValue(). writeDict() writes a key once this has said yes, so a
    // type accepted here but unknown there would leave a key without a value, which readDict()
    // refuses. The answer can depend on the value as well as the type, and an empty QVariant is
    // not supported.
    static bool isSupported(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
        case QMetaType::QString:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::QByteArray:
            return true;
        case QMetaType::ULongLong:
        case QMetaType::ULong: // <integer> holds a signed 64-bit value
            return v.toULongLong() <= quint64(std::numeric_limits<qint64>::max());
        case QMetaType::QDateTime:
            return v.toDateTime().isValid();
        default:
            return false;
        }
    }

    // Values of other kinds are left out (and the document is marked incomplete).
    bool writeValue(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::QVariantMap:
            writeDict(v.toMap());
            return true;
        case QMetaType::QVariantHash: {
            const QVariantHash hash = v.toHash();
            // A hash has no fixed order; going through a map sorts the keys, so equal content
            // gives the same order in the file.
            QVariantMap sorted;
            for (auto it = hash.begin(); it != hash.end(); ++it)
                sorted.insert(it.key(), it.value());
            writeDict(sorted);
            return true;
        }
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            const QVariantList list = v.toList();
            if (list.isEmpty()) {
                m_xml.writeEmptyElement(QStringLiteral("array"));
                return true;
            }
            m_xml.writeStartElement(QStringLiteral("array"));
            for (const auto &item : list) {
                // The result of the nested call can be ignored, because isSupported() has just
                // vouched for the type. Skipping an item moves the later ones up: with an
                // unsupported second item, the third is read back as the second.
                if (isSupported(item))
                    writeValue(item);
                else
                    m_complete = false;
            }
            m_xml.writeEndElement();
            return true;
        }
        case QMetaType::QString:
            writeText(QStringLiteral("string"), v.toString());
            return true;
        case QMetaType::Bool:
            m_xml.writeEmptyElement(v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
            return true;
        // Kept apart from the signed types so that the value is fetched unsigned; isSupported()
        // has already refused what exceeds the signed 64-bit range.
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            m_xml.writeTextElement(QStringLiteral("integer"), QString::number(v.toULongLong()));
            return true;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
            m_xml.writeTextElement(QStringLiteral("integer"), QString::number(v.toLongLong()));
            return true;
        case QMetaType::Double:
        case QMetaType::Float:
            m_xml.writeTextElement(QStringLiteral("real"), realText(v.toDouble()));
            return true;
        case QMetaType::QByteArray:
            m_xml.writeTextElement(QStringLiteral("data"), QString::fromLatin1(v.toByteArray().toBase64()));
            return true;
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            // Converted to UTC first, as the Z promises: 12:00 at +02:00 is written as 10:00:00Z.
            // The format has no place for milliseconds, so they are dropped.
            m_xml.writeTextElement(QStringLiteral("date"),
                                   dt.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")));
            return true;
        }
        default:
            return false;
        }
    }

    void writeDict(const QVariantMap &map)
    {
        if (map.isEmpty()) {
            m_xml.writeEmptyElement(QStringLiteral("dict"));
            return;
        }
        m_xml.writeStartElement(QStringLiteral("dict"));
        for (auto it = map.begin(); it != map.end(); ++it) {
            // Checked before the key goes out, so that key and value are left out together.
            if (!isSupported(it.value())) {
                m_complete = false;
                continue;
            }
            writeText(QStringLiteral("key"), it.key());
            writeValue(it.value());
        }
        m_xml.writeEndElement();
    }

    // A reader folds a raw carriage return into a line feed; it is written as
    // a character reference so that texts come back as they were.
    void writeText(const QString &element, const QString &text)
    {
        const QString clean = xmlText(text);
        if (!clean.contains(u'\r')) {
            m_xml.writeTextElement(element, clean);
            return;
        }
        m_xml.writeStartElement(element);
        // Each split point stands for one carriage return, hence a reference before every part but
        // the first. "a\rb" becomes a&#13;b, and a lone "\r" splits into two empty parts and
        // becomes just the reference.
        const auto parts = QStringView(clean).split(u'\r');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                m_xml.writeEntityReference(QStringLiteral("#13"));
            if (!parts.at(i).isEmpty())
                m_xml.writeCharacters(parts.at(i).toString());
        }
        m_xml.writeEndElement();
    }

    // XML 1.0 cannot carry most control characters or unpaired surrogates,
    // not even as references: they are left out and the document is marked
    // incomplete, so a file is never written that could not be read back.
    QString xmlText(const QString &text)
    {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = xmlCharAt(text, i);
            // Moves on by a single unit, so that whatever follows an unpaired surrogate is still
            // judged by itself. "a", U+0001, "b" comes out as "ab".
            if (length == 0) {
                m_complete = false;
                ++i;
                continue;
            }
            out.append(QStringView(text).mid(i, length));
            i += length;
        }
        return out;
    }

    static QString realText(double v)
    {
        // These spellings are among those readReal() accepts; QString::number() would give "inf"
        // for infinity.
        if (std::isnan(v))
            return QStringLiteral("nan");
        if (std::isinf(v))
            return v > 0 ? QStringLiteral("+infinity") : QStringLiteral("-infinity");
        // The shortest digits that read back as the same double: 0.1 is written as 0.1, not with a
        // tail of 17 digits.
        return QString::number(v, 'g', QLocale::FloatingPointShortest);
    }

    QXmlStreamWriter m_xml;
    // Goes from true to false and not back, so one value left out at any depth marks the whole
    // document.
    bool m_complete = true;
};

} // namespace

std::optional<QVariant> read(const QByteArray &xml, QString *error)
{
    Reader reader(xml);
    auto result = reader.readDocument();
    if (!result)
        setError(error, reader.error().isEmpty() ? QStringLiteral("not a property list") : reader.error());
    return result;
}

// Drops the writer's verdict: values that cannot be held are missing from the bytes without
// notice. writeFile() is the one that refuses such a value.
QByteArray write(const QVariant &root)
{
    QByteArray out;
    Writer(&out).writeDocument(root);
    return out;
}

std::optional<QVariant> readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own; a read error just gives fewer bytes, which would
    // otherwise be reported as bad XML.
    if (file.error() != QFileDevice::NoError) {
        setError(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // Collected separately so that the path can be put in front of the parser's reason.
    QString reason;
    auto result = read(bytes, &reason);
    if (!result)
        setError(error, QStringLiteral("%1: %2").arg(path, reason));
    return result;
}

namespace {

// What a save writes before it renames it over the file: the file's name,
// ".saving-" and six letters or digits (what the temporary file fills in).
const QLatin1String kSavingMark(".saving-");

void setKind(QFileDevice::FileError *kind, QFileDevice::FileError value)
{
    if (kind)
        *kind = value;
}

} // namespace

// Answers the path itself unless its last part is a link, so a file that does not exist yet is
// fine. An empty answer means the link could not be resolved.
std::optional<QString> savedFileOf(const QString &path)
{
    if (!QFileInfo(path).isSymLink())
        return path;
    // Through every link of a chain. Not QFileInfo::canonicalFilePath(),
    // which answers the path itself for a loop, as if it were a file.
    char *const resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    const QString target = QFile::decodeName(resolved);
    std::free(resolved);
    return target;
}

QString DeadLink::text() const
{
    return (loops ? QStringLiteral("%1 is a link to %2, whose links go round in a loop")
                  : QStringLiteral("%1 is a link to %2, which does not exist"))
        .arg(link, target);
}

// Finds the first link on the way to the path that cannot be followed. For "/a/b/f" with b linking
// to a missing folder, "/a" passes, and "/a/b" exists as a link but cannot be followed, so "/a/b"
// is reported and the file itself is not looked at.
std::optional<DeadLink> deadLinkOn(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Each step of the way from the root: "/a", "/a/b", ... and the file.
    for (qsizetype end = absolute.indexOf(u'/', 1);; end = absolute.indexOf(u'/', end + 1)) {
        const QString step = end < 0 ? absolute : absolute.left(end);
        const QByteArray name = QFile::encodeName(step);
        struct stat status = {};
        // lstat() looks at the link itself, so a dead link still counts as present here; the
        // stat() below follows it and fails. That difference is what identifies one.
        if (::lstat(name.constData(), &status) != 0)
            return std::nullopt; // missing from here on (or no folder): nothing that leads astray
        if (S_ISLNK(status.st_mode) && ::stat(name.constData(), &status) != 0) {
            // Read at once, before the Qt calls on the next line can change errno.
            const bool loops = errno == ELOOP;
            return DeadLink{step, QFileInfo(step).symLinkTarget(), loops};
        }
        if (end < 0)
            return std::nullopt;
    }
}

bool writeFile(const QString &path, const QVariant &root, QString *error, QFileDevice::Permissions permissions,
               QFileDevice::FileError *kind)
{
    setKind(kind, QFileDevice::NoError);
    QByteArray bytes;
    // Done before the disk is touched: a value that cannot be written whole leaves the old file as
    // it was and creates no temporary.
    if (!Writer(&bytes).writeDocument(root)) {
        setError(error, QStringLiteral("value cannot be written as a property list"));
        setKind(kind, QFileDevice::UnspecifiedError);
        return false;
    }
    // A link is saved through: its target gets the content, and the link
    // stays. One that leads nowhere (or round a loop) is not replaced by a
    // file of its own.
    const std::optional<QString> saved = savedFileOf(path);
    if (!saved) {
        const std::optional<DeadLink> dead = deadLinkOn(path);
        setError(error,
                 QStringLiteral("cannot save %1: %2")
                     .arg(path, dead ? dead->text() : QStringLiteral("its link leads to no file")));
        setKind(kind, QFileDevice::OpenError);
        return false;
    }
    // Not the system's unnamed temporary of QSaveFile: a save cut short must
    // leave a name the next start can tell from the user's own files. Beside
    // the file saved, so that the rename stays on its file system.
    QTemporaryFile file(*saved + kSavingMark + QStringLiteral("XXXXXX"));
    if (!file.open()) {
        setError(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        setKind(kind, file.error() == QFileDevice::NoError ? QFileDevice::OpenError : file.error());
        return false;
    }
    // Named at once (the system may make it unnamed until asked), so that
    // the file systems alike leave the name a save cut short leaves.
    const QString temporary = file.fileName();
    // Restricted before any content reaches it (it is made for the owner alone).
    file.setPermissions(permissions);
    // The write is buffered: a disk that fills up part way shows only when
    // the buffer goes out, and the rename would put the torn file in the old
    // one's place. Flushed, checked and on the disk first.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    // fsync() runs only if the write and the flush succeeded, so `written` tells the two failures
    // apart in the message below. It needs the open handle and therefore comes before close().
    if (!written || ::fsync(file.handle()) != 0) {
        // Saved first, since building the message can overwrite errno.
        const int why = errno;
        const bool fileError = file.error() != QFileDevice::NoError;
        setError(error,
                 QStringLiteral("cannot write %1: %2")
                     .arg(path,
                          fileError ? file.errorString()
                                    : (written ? QString::fromLocal8Bit(std::strerror(why))
                                               : QStringLiteral("not all of it could be written"))));
        setKind(kind, fileError ? file.error() : QFileDevice::WriteError);
        return false; // the temporary goes with `file`
    }
    file.close();
    // Replaces the file in one step (the old one stays whole until then).
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(*saved).constData()) != 0) {
        const int why = errno;
        setError(error, QStringLiteral("cannot save %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(why))));
        setKind(kind, why == EACCES || why == EPERM ? QFileDevice::PermissionsError : QFileDevice::RenameError);
        return false;
    }
    // The temporary name no longer exists after the rename, so there is nothing left to remove.
    // Not done earlier, because on the failures above the destructor has to delete the temporary.
    file.setAutoRemove(false);
    // Applied again under the final name, and this time checked. A failure here answers false
    // although the new content is already in place.
    if (!QFile::setPermissions(*saved, permissions)) {
        setError(error, QStringLiteral("cannot set the permissions of %1").arg(path));
        setKind(kind, QFileDevice::PermissionsError);
        return false;
    }
    return true;
}

// Must not run while a save of the same file is under way, as the live temporary has the same form
// of name and would be deleted. For a link that cannot be resolved, it looks beside the link
// itself.
int removeStaleTemporaries(const QString &path)
{
    // A save through a link leaves its temporary beside the link's target.
    const QFileInfo file(savedFileOf(path).value_or(path));
    const QString mark = file.fileName() + kSavingMark;
    // The wildcard below takes six characters of whatever kind; this narrows them to letters and
    // digits. For "a.plist", "a.plist.saving-x7Kq2Z" is removed and "a.plist.saving-my.old" stays.
    // Escaping makes the dots in the file name match only dots.
    const QRegularExpression temporary(QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(mark)));
    QDir folder = file.absoluteDir();
    int removed = 0;
    // Hidden is needed for files whose name starts with a dot, since their temporaries start with
    // one too.
    const QStringList names = folder.entryList({mark + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        if (temporary.match(name).hasMatch() && folder.remove(name))
            ++removed;
    return removed;
}

} // namespace platform::PropertyList
