#include "quickorder/QuickOrderMakers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "core/LocalizedText.h"

namespace quickorder {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

QLabel *makeLabel(QWidget *parent, const char *objectName, const char *textKey)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(objectName));
    l->setTextFormat(Qt::PlainText);
    if (textKey)
        l->setText(text(textKey));
    return l;
}

QPushButton *makeButton(QWidget *parent, const char *objectName, const char *textKey)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(objectName));
    if (textKey)
        b->setText(text(textKey));
    return b;
}

QPushButton *makeStepButton(QWidget *parent, bool up)
{
    auto *b = new QPushButton(up ? QStringLiteral("▲") : QStringLiteral("▼"), parent);
    b->setObjectName(up ? QStringLiteral("stepUp") : QStringLiteral("stepDown"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFlat(true);
    QFont f = b->font();
    f.setPointSizeF(6);
    b->setFont(f);
    return b;
}

QLineEdit *makeField(QWidget *parent, const char *objectName)
{
    auto *f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(objectName));
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return f;
}

} // namespace quickorder
