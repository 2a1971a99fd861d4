#pragma once
// The name checks of the template save and rename dialogs and of the name
// field of the management window's rows, and the message each refusal shows
// (title and text keys under the dialog's prefix, "TS_" or "TCN_": the
// field shows the rename dialog's).
//
// GUI thread.
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace TemplateNames {

enum class Problem { None, Empty, Blank, Taken };

// Empty text, text of spaces and tabs only, a name among the taken ones
// (compared character for character), or a usable name. Names are not
// trimmed: leading and trailing spaces are kept.
Problem problemOf(const QString &name, const QStringList &taken = {});
// Shows the refusal "<prefix>DLG_MSG_<what>_Title" / "..._Info" over the
// dialog (what: Null, Space, Duplicate); returns when it is closed.
void showRefusal(QWidget *dialog, const char *prefix, const char *what);
// True when the problem was shown (any but None).
bool refuse(QWidget *dialog, const char *prefix, Problem problem);
// A name field of at most 32 characters.
QLineEdit *nameField(QWidget *parent, const QString &objectName);

} // namespace TemplateNames
