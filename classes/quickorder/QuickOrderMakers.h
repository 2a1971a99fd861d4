#pragma once
// The plain controls of the quick-order windows, made alike by every layout:
// labels and buttons titled by a text key, the small step buttons beside the
// inputs and the right-aligned input fields; and a text by its key in the
// language in force. GUI thread.
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quickorder {

QString text(const char *key);
// A plain-text label (no text without a key).
QLabel *makeLabel(QWidget *parent, const char *objectName, const char *textKey = nullptr);
QPushButton *makeButton(QWidget *parent, const char *objectName, const char *textKey = nullptr);
// ▲ or ▼ (its title; the arrow is drawn centred, the same for both), flat,
// never focused, in a 6-point font.
QPushButton *makeStepButton(QWidget *parent, bool up);
QLineEdit *makeField(QWidget *parent, const char *objectName);

} // namespace quickorder
