/*
 * Connects Qt's validator calls to a rule that subclasses override. For each edit, validate passes
 * the proposed text and m_lastText to isPartialStringValid and translates the decision into a
 * validator state. Once attached, m_lastText follows the field's textChanged signal; otherwise
 * validate updates it itself.
 */
#include "ui/formatters/CustomNSFormatter.h"

#include "core/TypedNumber.h"

#include <QHash>
#include <QLineEdit>
#include <QMutex>
#include <QRegularExpression>

#include <QtDebug>

CustomNSFormatter::CustomNSFormatter(QObject *parent)
    : QValidator(parent)
{
}

QString CustomNSFormatter::stringForObjectValue(const QVariant &value) const
{
    return value.toString();
}

bool CustomNSFormatter::getObjectValue(QVariant *value, const QString &string, QString *) const
{
    if (value)
        *value = string;
    return true;
}

CustomNSFormatter::Decision CustomNSFormatter::isPartialStringValid(const QString &, const QString &) const
{
    return Decision::accept();
}

void CustomNSFormatter::attachTo(QLineEdit *field)
{
    if (!field)
        return;
    // Stops an earlier field from overwriting m_lastText, and keeps a second attach to the same
    // field from connecting twice.
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    m_field = field;
    setParent(field);
    // Seeds the comparison text, as textChanged reports only later changes.
    m_lastText = field->text();
    field->setValidator(this);
    // The field's text after every change, also after a refused edit was undone.
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_lastText = text; });
}

QValidator::State CustomNSFormatter::validate(QString &input, int &pos) const
{
    const Decision decision = isPartialStringValid(input, m_lastText);
    switch (decision.kind) {
    case Decision::Accept:
        // An attached field reports its text through textChanged, so only the unattached case
        // records it here.
        if (!m_field)
            m_lastText = input;
        return Acceptable;
    case Decision::Refuse:
        return Invalid;
    case Decision::Replace:
        input = decision.replacement;
        // The old cursor position may lie past the end of the replacement, as when "9999" becomes
        // "100".
        pos = int(input.size());
        if (!m_field)
            m_lastText = input;
        return Acceptable;
    }
    return Invalid;
}

bool CustomNSFormatter::matchesWhole(const QString &text, const QString &pattern)
{
    // Compiled expressions are kept: the check runs on every keystroke.
    static QMutex mutex;
    static QHash<QString, QRegularExpression> cache;
    QRegularExpression expression;
    {
        QMutexLocker lock(&mutex);
        auto it = cache.find(pattern);
        if (it == cache.end()) {
            // Without the anchoring, "[0-9]*" would find an empty match at the start of "abc" and
            // accept it.
            QRegularExpression made(QRegularExpression::anchoredPattern(pattern));
            if (!made.isValid())
                qWarning() << "Formatter pattern is not valid:" << pattern;
            // An invalid pattern is cached too, so its warning is logged once and not at every
            // keystroke.
            it = cache.insert(pattern, made);
        }
        // Copied under the lock, so that the matching itself can run outside it.
        expression = *it;
    }
    if (!expression.isValid())
        return false;
    return expression.match(text).hasMatch();
}

int CustomNSFormatter::leadingInteger(const QString &text)
{
    return typedLeadingInteger(text);
}

double CustomNSFormatter::leadingDouble(const QString &text)
{
    return typedLeadingDouble(text);
}
