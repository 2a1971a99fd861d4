#pragma once
// The name checks of the template save and rename dialogs, and the message
// each refusal shows (title and text keys under the dialog's prefix, "TS_"
// or "TCN_").
//
// GUI thread.
#include <QString>

class QLineEdit;
class QWidget;

namespace TemplateNames {

enum class Problem { None, Empty, Blank };

// Empty text, text of spaces and tabs only, or a usable name. Names are not
// trimmed: leading and trailing spaces are kept.
Problem problemOf(const QString &name);
// Shows the refusal "<prefix>DLG_MSG_<what>_Title" / "..._Info" over the
// dialog (what: Null, Space, Duplicate); returns when it is closed.
void showRefusal(QWidget *dialog, const char *prefix, const char *what);
// True when the problem was shown (Empty or Blank).
bool refuse(QWidget *dialog, const char *prefix, Problem problem);
// A name field of at most 32 characters.
QLineEdit *nameField(QWidget *parent, const QString &objectName);

} // namespace TemplateNames
