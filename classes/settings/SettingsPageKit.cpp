/*
 * Builds themed widgets for the settings pages and reads and writes their tagged choices. Captions
 * are looked up through text() and label colours through labelColour(), so labels, box titles and
 * buttons styled here agree with each other. No state is kept: colours and the tooltip switch are
 * read at each call, and a widget that already exists is not updated when they change later. New
 * widgets are handed to the parent that the caller passes in.
 */
#include "settings/SettingsPageKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolTip>

#include "core/LocalizedText.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/BoxTitleColor.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/RadioMatrix.h"

namespace settingskit {

QString text(const char *key)
{
    return key ? localizedString(QString::fromLatin1(key)) : QString();
}

QStringList texts(std::initializer_list<const char *> keys)
{
    QStringList out;
    for (const char *key : keys)
        out.append(text(key));
    return out;
}

QColor windowColour()
{
    return ColorDataBases::colorTheme().value_or(DialogThemeColors::colorTheme());
}

QColor labelColour()
{
    return ColorDataBases::colorString().value_or(DialogThemeColors::colorString());
}

QColor disabledLabelColour()
{
    return ColorDataBases::colorStringDisable().value_or(QColor(Qt::gray));
}

QLabel *label(const char *key, QWidget *parent, const char *objectName)
{
    auto *l = new QLabel(text(key), parent);
    l->setObjectName(QString::fromLatin1(objectName));
    setTextColour(l, labelColour());
    return l;
}

QGroupBox *groupBox(const char *titleKey, QWidget *parent, const char *objectName)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    setTitleColor(box, text(titleKey), labelColour());
    // The title's colour only: the buttons and pop-ups inside keep their
    // own text colour on their own face.
    QPalette palette = box->palette();
    // Children inherit the box's palette, so the application's ButtonText is written back for each
    // of the three colour groups; a group left out would show the title's colour on inner buttons
    // in that state.
    const QPalette standard = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, standard.color(group, QPalette::ButtonText));
    box->setPalette(palette);
    return box;
}

void styleButton(QAbstractButton *button)
{
    setTextColour(button, labelColour());
    setIndicatorColours(button);
}

void paintWindowBackground(QWidget *widget)
{
    setBackgroundColour(widget, windowColour());
}

QComboBox *popup(QWidget *parent, const char *objectName)
{
    auto *p = new QComboBox(parent);
    p->setObjectName(QString::fromLatin1(objectName));
    p->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return p;
}

// An item without a tag of its own takes its index: three items with the tags {5, 7} get the data
// 5, 7 and 2. Surplus tags are ignored.
void fillPopup(QComboBox *popup, const QStringList &items, const QList<int> &tags)
{
    popup->clear();
    for (int i = 0; i < items.size(); ++i)
        popup->addItem(items.at(i), i < tags.size() ? tags.at(i) : i);
}

bool selectItemWithTag(QComboBox *popup, int tag)
{
    const int index = popup->findData(tag);
    if (index < 0)
        return false;
    popup->setCurrentIndex(index);
    return true;
}

// A tag of -1 could not be told from no selection, so items should not carry it.
int selectedTag(const QComboBox *popup)
{
    if (popup->currentIndex() < 0)
        return -1;
    return popup->currentData().toInt();
}

void clearSelection(RadioMatrix *matrix)
{
    // The other cells are reached through the group of the cell at 0, 0; without that cell or its
    // group nothing is changed.
    QRadioButton *first = matrix->cellAtRow(0, 0);
    QButtonGroup *group = first ? first->group() : nullptr;
    if (!group)
        return;
    // An exclusive group refuses to uncheck its checked button, so exclusiveness is lifted for the
    // loop and put back afterwards.
    group->setExclusive(false);
    for (QAbstractButton *cell : group->buttons())
        cell->setChecked(false);
    group->setExclusive(true);
}

bool showsTooltips()
{
    return TooltipSetting::isShowTooltip();
}

void setToolTipKey(QWidget *widget, const char *key)
{
    widget->setToolTip(showsTooltips() ? text(key) : QString());
}

bool confirm(QWidget *over, const QString &title, const QString &message, const QString &okCaption,
             const QString &cancelCaption, int callId)
{
    ConfirmDlgCtrl box(title, message, okCaption, cancelCaption, QString(), QString(), callId);
    box.setFirstFocusControl(ConfirmDlgCtrl::FocusOk);
    box.showConfirmWindow(over ? over->window() : nullptr);
    return box.buttonResult() == ConfirmDlgCtrl::AnsweredOk;
}

void showNotice(QWidget *over, const QString &title, const QString &message)
{
    AlertDlgCtrl box(title, message, QStringLiteral("OK"));
    box.showAlertWindow(over ? over->window() : nullptr);
}

void refuseOutOfRange(QLineEdit *field, const QString &message)
{
    // The field is also the connection's context, so the connection ends with it. Each call adds
    // another connection, so call this once per field. The message is copied into the lambda and
    // keeps the language it was made in.
    QPointer<QLineEdit> guard(field);
    QObject::connect(field, &QLineEdit::inputRejected, field, [guard, message] {
        if (!guard)
            return;
        guard->setProperty("refusalMessage", message);
        QToolTip::showText(guard->mapToGlobal(QPoint(0, guard->height())), message, guard);
    });
}

QString wholeNumberRangeMessage(int maximum)
{
    return text("ORD_STG_input_range_message").arg(maximum);
}

} // namespace settingskit
