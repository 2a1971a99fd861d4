/*
 * Switches an amount field between a bare form for typing and a grouped form for display. Losing
 * the focus sends the text through bareNumber, a parse to double and groupedNumber, so whatever
 * was typed is normalised on the way out. Empty text is left alone in both directions.
 */
#include "ui/widgets/CustomInputTextField.h"

#include <cmath>

#include "ui/formatters/CustomNSFormatter.h"

CustomInputTextField::CustomInputTextField(QWidget *parent)
    : QLineEdit(parent)
{
}

QString CustomInputTextField::bareNumber(const QString &text)
{
    QString bare = text;
    bare.remove(u',');
    return bare.trimmed();
}

QString CustomInputTextField::groupedNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QString digits = QString::asprintf("%.3f", value);
    // At most three decimals, without trailing zeros.
    while (digits.endsWith(u'0'))
        digits.chop(1);
    if (digits.endsWith(u'.'))
        digits.chop(1);
    // A tiny negative such as -0.0004 prints as "-0.000" and trims to "-0".
    if (digits == QLatin1String("-0"))
        digits = QStringLiteral("0");
    // The sign must not count as a digit, or -123 would become "-,123".
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point);
    // Going from the right keeps the remaining positions valid: 1234567 gets commas at 4, then at
    // 1.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    return (negative ? QStringLiteral("-") : QString()) + whole + fraction;
}

void CustomInputTextField::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (!text().isEmpty())
        setText(bareNumber(text()));
}

void CustomInputTextField::focusOutEvent(QFocusEvent *e)
{
    // Regrouped before the base class runs, since that emits editingFinished and its listeners
    // should read the final text.
    if (!text().isEmpty())
        setText(groupedNumber(CustomNSFormatter::leadingDouble(bareNumber(text()))));
    QLineEdit::focusOutEvent(e);
}
