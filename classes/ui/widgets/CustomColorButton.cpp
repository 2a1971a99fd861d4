/*
 * Paints a push button whose bezel comes from CustomColorButtonCell while the style still draws
 * the label. paintEvent() tries the cell first and falls back to the whole standard control when
 * the cell answers false. Otherwise titleColor() picks a label colour to suit the band for the
 * button's state.
 */
#include "ui/widgets/CustomColorButton.h"

#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QStylePainter>
#include "ui/theme/TextContrast.h"

CustomColorButton::CustomColorButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void CustomColorButton::setBackgroundColorForEnable(const QColor &enable, const QColor &disable,
                                                    const QColor &highlight)
{
    // The move is relative to the present position, so calls add up: two of them take y from 10 to
    // 8.
    move(x(), y() - 1);
    m_cell.colorEnable = enable;
    m_cell.colorDisable = disable;
    m_cell.colorHighlight = highlight;
    update();
}

QColor CustomColorButton::behindColor() const
{
    return palette().color(QPalette::Window);
}

QSizeF CustomColorButton::titleSize() const
{
    const QFontMetricsF metrics(font());
    return {metrics.horizontalAdvance(text()), metrics.height()};
}

QColor CustomColorButton::titleColor() const
{
    // Read from the Active group, so that a disabled button's greyed text is not taken for its own
    // colour.
    const QColor own = palette().color(QPalette::Active, QPalette::ButtonText);
    const bool enabled = isEnabled();
    std::optional<QColor> band = m_cell.bandColor(enabled, behindColor());
    if (!band)
        return palette().color(QPalette::ButtonText);
    // Mirrors drawBezelWithFrame(), which covers the band with the highlight only while the button
    // is pressed and a highlight colour is set.
    if (enabled && isDown() && m_cell.colorHighlight)
        band = m_cell.colorHighlight;
    // The title's middle lies on the band's darkest colour.
    const QColor middle = CustomColorButtonCell::darker(*band, CustomColorButtonCell::bandDarkening(enabled));
    return enabled ? readableTextColor(middle, own) : dimmedReadableTextColor(middle);
}

void CustomColorButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!m_cell.drawBezelWithFrame(&painter, rect(), isEnabled(), isDown(), titleSize(), behindColor())) {
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    // Only the option's rectangle is shifted, to lower the label by 2; the widget's geometry
    // stays.
    option.rect = CustomColorButtonCell::titleRect(rect()).toRect();
    const QColor title = titleColor();
    // The style chooses the palette group from the button's state, so all three get the colour.
    // The change is made in the option's copy, leaving palette() intact for the next titleColor().
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        option.palette.setColor(group, QPalette::ButtonText, title);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
