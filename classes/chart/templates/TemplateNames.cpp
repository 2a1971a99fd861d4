#include "chart/templates/TemplateNames.h"

#include <QLineEdit>
#include "chartmodel/templates/ChartTemplateStore.h"
#include "core/LocalizedText.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/Validate32Character.h"

namespace TemplateNames {

Problem problemOf(const QString &name)
{
    if (name.isEmpty())
        return Problem::Empty;
    for (const QChar c : name)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            return Problem::None;
    return Problem::Blank;
}

void showRefusal(QWidget *dialog, const char *prefix, const char *what)
{
    const QString base = QString::fromLatin1(prefix) + QStringLiteral("DLG_MSG_") + QString::fromLatin1(what);
    AlertDlgCtrl alert(localizedString(base + QStringLiteral("_Title")),
                       localizedString(base + QStringLiteral("_Info")));
    alert.showAlertWindow(dialog);
}

bool refuse(QWidget *dialog, const char *prefix, Problem problem)
{
    if (problem == Problem::None)
        return false;
    showRefusal(dialog, prefix, problem == Problem::Empty ? "Null" : "Space");
    return true;
}

QLineEdit *nameField(QWidget *parent, const QString &objectName)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(objectName);
    (new Validate32Character(field))->attachTo(field);
    field->setMaxLength(ChartTemplateStore::kMaxNameLength);
    return field;
}

} // namespace TemplateNames
