#include "ui/widgets/CustomColorButton.h"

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
    move(x(), y() - 1);
    m_cell.colorEnable = enable;
    m_cell.colorDisable = disable;
    m_cell.colorHighlight = highlight;
    update();
}

QColor CustomColorButton::titleColor() const
{
    const QColor own = palette().color(QPalette::ButtonText);
    const std::optional<QColor> bezel = isDown() && m_cell.colorHighlight ? m_cell.colorHighlight : m_cell.colorEnable;
    if (!bezel || !m_cell.colorDisable)
        return own;
    // The title's middle lies on the band's darkest colour.
    return readableTextColor(CustomColorButtonCell::darker(*bezel, 30.0 / 255.0), own);
}

void CustomColorButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!m_cell.drawBezelWithFrame(&painter, rect(), isEnabled(), isDown())) {
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    option.rect = CustomColorButtonCell::titleRect(rect()).toRect();
    if (isEnabled())
        option.palette.setColor(QPalette::ButtonText, titleColor());
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
