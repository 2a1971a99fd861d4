/*
 * Shows a combo box that can be blanked out: setHiddenView() disables it and sets a fill colour,
 * which paintEvent() then draws in place of the box and title.
 */
#include "ui/widgets/CustomColorPopUpButtonCell.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

CustomColorPopUpButtonCell::CustomColorPopUpButtonCell(QWidget *parent)
    : QComboBox(parent)
{
}

void CustomColorPopUpButtonCell::setBackgroundColorCell(const std::optional<QColor> &color)
{
    m_backgroundColorCell = color;
    update();
}

void CustomColorPopUpButtonCell::setHiddenView(bool hidden, const QColor &color)
{
    // The widget is disabled rather than hidden, so it keeps its place in a layout.
    setEnabled(!hidden);
    // Showing the view again also drops a colour set earlier through setBackgroundColorCell().
    setBackgroundColorCell(hidden ? std::optional<QColor>(color) : std::nullopt);
}

void CustomColorPopUpButtonCell::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The fill replaces the frame and arrow too; an enabled box with a colour still gets its title
    // on top.
    if (m_backgroundColorCell)
        painter.fillRect(rect(), *m_backgroundColorCell);
    else
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (!isEnabled())
        return; // a disabled cell shows no title
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
