#include "ui/widgets/CustomColorButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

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
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
