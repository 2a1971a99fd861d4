#include "push/lines/PushLineSplitter.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace {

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

int PushLineSplitter::braceBalance(QStringView text)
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
    const QChar *const text = frame.constData();
    const qsizetype size = frame.size();
    qsizetype start = 0;
    for (qsizetype end = 0; end <= size; ++end) {
        if (end < size && !isLineBreak(text[end].unicode()))
            continue;
        const bool first = start == 0;
        const qsizetype length = end - start;
        const qsizetype from = start;
        start = end + 1;
        if (length == 0)
            continue; // a pending carry waits for a frame that starts with text
        const bool lastPiece = end == size;
        if (first && m_skipping) {
            // The rest of a refused line (unless it is a message of its own,
            // as a carry gives way to one).
            m_skipping = lastPiece;
            if (length > MaxLineLength || !isWholeMessage(frame.mid(from, length)))
                continue;
        }
        if (length > MaxLineLength) {
            // Refused unread: not even copied (with the carry it ends).
            m_refused.append(length + (first ? m_carry.size() : 0));
            if (first)
                m_carry.clear();
            m_skipping = lastPiece;
            continue;
        }
        if (first && !m_carry.isEmpty() && m_carry.size() + length > MaxLineLength) {
            // The carry would pass the limit: refused, and the piece read on
            // its own when it is a message of its own.
            const bool own = isWholeMessage(frame.mid(from, length));
            m_refused.append(m_carry.size() + (own ? 0 : length));
            m_carry.clear();
            if (!own) {
                m_skipping = lastPiece;
                continue;
            }
        }
        // A frame of one piece is itself the line: no copy.
        QString line = length == size ? frame : frame.mid(from, length);
        if (first && !m_carry.isEmpty()) {
            const QString piece = line;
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
            m_carry = line;
            continue;
        }
        lines.append(std::move(line));
    }
    return lines;
}
