/*
 * Supplies the list choosers with theme colours, where a colour from ColorDataBases wins over the
 * DialogThemeColors one, and with lists that are already styled.
 */
#include "ui/dialogs/ChooserLists.h"

#include <QListWidget>
#include <QPalette>

#include "appearance/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/WidgetColors.h"

namespace chooserlists {

QColor themeTextColour()
{
    return ColorDataBases::colorString().value_or(DialogThemeColors::colorString());
}

QColor themeBackground()
{
    return ColorDataBases::colorTheme().value_or(DialogThemeColors::colorTheme());
}

// Sets only the WindowText role, which labels draw with; item views draw their rows with other
// roles, so makeTable colours its lists separately.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

QListWidget *makeTable(QWidget *parent, const char *name, QSize minimumSize)
{
    auto *table = new QListWidget(parent);
    table->setObjectName(QLatin1String(name));
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setMinimumSize(minimumSize);
    setPageListColours(table, themeTextColour());
    return table;
}

} // namespace chooserlists
