#pragma once
// What the pages and dialogs of the settings windows share: texts by key,
// the theme's colours on labels, boxes and buttons, pop-ups whose items carry
// tags, tooltips that follow the View menu's switch when a page loads, the
// guarded-option question and the notices, and the message shown when a
// field refuses a keystroke that would take it out of its range.
// GUI thread only.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class RadioMatrix;

namespace settingskit {

// The text of a key in the current language.
QString text(const char *key);
QStringList texts(std::initializer_list<const char *> keys);

// The theme's window background, ordinary and disabled label colours.
QColor windowColour();
QColor labelColour();
QColor disabledLabelColour();

// A label with the key's text in the label colour.
QLabel *label(const char *key, QWidget *parent, const char *objectName);
// A group box titled with the key's text, its title in the label colour.
QGroupBox *groupBox(const char *titleKey, QWidget *parent, const char *objectName);
// A check box or radio button captioned with the key's text, in the label
// colour with the theme's indicator.
void styleButton(QAbstractButton *button);
// The window background behind the widget.
void paintWindowBackground(QWidget *widget);

// A pop-up of the given items; the tags (by index) are the items' data.
QComboBox *popup(QWidget *parent, const char *objectName);
void fillPopup(QComboBox *popup, const QStringList &items, const QList<int> &tags = {});
// Selects the first item with the tag; false (selection kept) when none.
bool selectItemWithTag(QComboBox *popup, int tag);
// The selected item's tag; -1 when nothing is selected.
int selectedTag(const QComboBox *popup);

// No cell of the radio matrix selected (a stored value none of them stands for).
void clearSelection(RadioMatrix *matrix);

// The key's text as the widget's tooltip while the View menu shows
// tooltips, none otherwise (read when called).
void setToolTipKey(QWidget *widget, const char *key);
bool showsTooltips();

// The standard confirmation over the widget's window, OK focused; true only
// when it was answered with OK (Cancel and the close box are a refusal).
bool confirm(QWidget *over, const QString &title, const QString &message, const QString &okCaption,
             const QString &cancelCaption, int callId = 0);
// The standard one-button alert over the widget's window; returns when closed.
void showNotice(QWidget *over, const QString &title, const QString &message);

// Shows the field's message beside it whenever its formatter refuses a
// keystroke (the field keeps its text, so nothing out of range gets in).
void refuseOutOfRange(QLineEdit *field, const QString &message);
// The refusal messages of the usual ranges.
QString wholeNumberRangeMessage(int maximum);

} // namespace settingskit
