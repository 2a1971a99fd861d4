#include "push/PushLineSplitter.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool isNewline(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QStringList piecesOf(const QString &frame)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < frame.size(); ++i) {
        if (isNewline(frame.at(i))) {
            pieces.append(frame.mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.append(frame.mid(start));
    return pieces;
}

// A piece that stands as a pushed message on its own: balanced and a JSON
// object with a "kind".
bool isWholeMessage(const QString &piece)
{
    if (PushLineSplitter::braceBalance(piece) != 0)
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(piece.toUtf8());
    return doc.isObject() && doc.object().contains(QLatin1String("kind"));
}

} // namespace

int PushLineSplitter::braceBalance(const QString &text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const QChar c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == u'\\')
                escaped = true;
            else if (c == u'"')
                inString = false;
            continue;
        }
        if (c == u'"') {
            inString = true;
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (--depth < 0)
                return -1;
        }
    }
    return depth;
}

QStringList PushLineSplitter::split(const QString &frame)
{
    QStringList lines;
    const QStringList pieces = piecesOf(frame);
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        const QString &piece = pieces.at(index);
        if (piece.isEmpty())
            continue; // a pending carry waits for a frame that starts with text
        QString line = piece;
        if (index == 0 && !m_carry.isEmpty()) {
            line = m_carry + piece;
            m_carry.clear();
            // A carry that was garbage, or that was cut inside a text (which
            // turns every quote of the piece inside out), must not swallow the
            // whole message that follows it: when the piece is a message of
            // its own and the joined line is not one, the carry is given up.
            if (isWholeMessage(piece) && !isWholeMessage(line))
                line = piece;
        }
        const int balance = braceBalance(line);
        if (balance < 0)
            continue; // more closing than opening braces: never whole
        if (balance > 0) {
            m_carry = line.size() <= MaxCarryLength ? line : QString();
            continue;
        }
        lines.append(line);
    }
    return lines;
}
