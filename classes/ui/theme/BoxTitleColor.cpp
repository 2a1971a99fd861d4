/*
 * Writes the title colour into the box's palette for the active, inactive and disabled groups
 * alike, so losing focus or being disabled does not switch it; a null box is ignored.
 */
#include "ui/theme/BoxTitleColor.h"

#include <QGroupBox>
#include <QPalette>

void setTitleColor(QGroupBox *box, const QString &title, const QColor &titleColor)
{
    if (!box)
        return;
    box->setTitle(title);
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, titleColor);
        palette.setColor(group, QPalette::ButtonText, titleColor);
    }
    box->setPalette(palette);
}
