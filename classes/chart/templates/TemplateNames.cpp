/*
 * Judges a typed template name and, when it can't be used, builds the message keys from the
 * dialog's prefix and the problem, so that problemOf, refuse and showRefusal form one chain from
 * text to alert.
 */
#include "chart/templates/TemplateNames.h"

#include <QLineEdit>
#include <algorithm>
#include "chartmodel/templates/ChartTemplateStore.h"
#include "core/LocalizedText.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/Validate32Character.h"

namespace TemplateNames {

Problem problemOf(const QString &name, const QStringList &taken)
{
    // This test has to come first: all_of is true for an empty range, so an empty name would
    // otherwise count as Blank. A space and a tab give Blank, while " A" passes on to the taken
    // check.
    if (name.isEmpty())
        return Problem::Empty;
    const bool blank = std::all_of(name.cbegin(), name.cend(),
                                   [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
    if (blank)
        return Problem::Blank;
    return taken.contains(name) ? Problem::Taken : Problem::None;
}

void showRefusal(QWidget *dialog, const char *prefix, const char *what)
{
    // With "TCN_" and "Space" the keys are TCN_DLG_MSG_Space_Title and TCN_DLG_MSG_Space_Info.
    const QString base = QString::fromLatin1(prefix) + QStringLiteral("DLG_MSG_") + QString::fromLatin1(what);
    AlertDlgCtrl alert(localizedString(base + QStringLiteral("_Title")),
                       localizedString(base + QStringLiteral("_Info")));
    alert.showAlertWindow(dialog);
}

bool refuse(QWidget *dialog, const char *prefix, Problem problem)
{
    switch (problem) {
    case Problem::None:
        return false;
    case Problem::Empty:
        showRefusal(dialog, prefix, "Null");
        break;
    case Problem::Blank:
        showRefusal(dialog, prefix, "Space");
        break;
    case Problem::Taken:
        showRefusal(dialog, prefix, "Duplicate");
        break;
    }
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
