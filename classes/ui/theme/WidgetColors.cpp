/*
 * Recolours widgets by copying the palette, changing some roles and setting the copy back, so the
 * roles not named keep their colours. Theme colours come from ColorDataBases as optionals, and
 * each is checked before it is used.
 */
#include "ui/theme/WidgetColors.h"

#include <QPalette>
#include <QWidget>

#include "appearance/ColorDataBases.h"
#include "ui/theme/TextContrast.h"

void setTextColour(QWidget *widget, const OptionalColor &colour)
{
    if (!widget || !colour)
        return;
    QPalette palette = widget->palette();
    // Labels, buttons and fields take their text from different roles, so all three are set. The
    // disabled group is left out, which keeps a disabled widget's own text colour.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, *colour);
        palette.setColor(QPalette::Inactive, role, *colour);
    }
    widget->setPalette(palette);
}

void setPageListColours(QWidget *list, const OptionalColor &selectedText)
{
    if (!list)
        return;
    QPalette p = list->palette();
    // The inactive group gets the same colours, or the list would change its look when its window
    // is no longer the active one.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::Text, Qt::black);
        if (const OptionalColor highlight = ColorDataBases::colorHightLightOddEvenList())
            p.setColor(g, QPalette::Highlight, *highlight);
        if (selectedText)
            p.setColor(g, QPalette::HighlightedText, *selectedText);
    }
    list->setPalette(p);
}

void setBackgroundColour(QWidget *widget, const OptionalColor &colour)
{
    if (!widget || !colour)
        return;
    QPalette palette = widget->palette();
    // Given no group, setColor changes the active, inactive and disabled groups together.
    palette.setColor(QPalette::Window, *colour);
    widget->setPalette(palette);
    // A plain child widget does not paint its Window colour unless this is on.
    widget->setAutoFillBackground(true);
}

void setTextFieldColours(QWidget *field)
{
    if (!field)
        return;
    QPalette palette = field->palette();
    if (const OptionalColor back = ColorDataBases::ratePanelTextFieldBackground())
        palette.setColor(QPalette::Base, *back);
    if (const OptionalColor text = ColorDataBases::ratePanelTextFieldForground())
        palette.setColor(QPalette::Text, *text);
    field->setPalette(palette);
}

void setIndicatorColours(QWidget *button)
{
    const OptionalColor face = ColorDataBases::ratePanelTextFieldBackground();
    const OptionalColor mark = ColorDataBases::ratePanelTextFieldForground();
    // The ring is lightened by the factor the style darkens by: a brightness of 100 goes to 150
    // and comes back to 100.
    const OptionalColor ring = ColorDataBases::ratePanelBorderComponent();
    // Face and mark are needed together; the ring may be absent, and then the Window role stays as
    // it is.
    if (!button || !face || !mark)
        return;
    QPalette palette = button->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, *face);
        // The theme's mark is kept from a contrast of 4.5 on the face; below that it becomes black
        // or white.
        palette.setColor(group, QPalette::Text, readableTextColor(*face, *mark));
        // The style rings the indicator in its window colour made darker by half.
        if (ring)
            palette.setColor(group, QPalette::Window, ring->lighter(150));
    }
    // A disabled one on the same face with its mark dimmed: never the
    // style's white disc, which on the blue theme read as the chosen cell.
    palette.setColor(QPalette::Disabled, QPalette::Base, *face);
    // Without a theme colour for disabled buttons, the mark is darkened, its brightness divided by
    // 1.5.
    const QColor dimmedMark = ColorDataBases::textColorDisableButton().value_or(mark->darker(150));
    palette.setColor(QPalette::Disabled, QPalette::Text, dimmedMark);
    if (ring)
        palette.setColor(QPalette::Disabled, QPalette::Window, ring->lighter(150));
    button->setPalette(palette);
}
