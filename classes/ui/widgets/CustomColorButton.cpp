#include "ui/widgets/CustomColorButton.h"

#include "ui/theme/TextContrast.h"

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
    const QColor title = titleColor();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        option.palette.setColor(group, QPalette::ButtonText, title);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

QColor CustomColorButton::faceColor() const
{
    return (isEnabled() ? m_cell.colorEnable : m_cell.colorDisable).value_or(palette().color(QPalette::Button));
}

QColor CustomColorButton::titleColor() const
{
    // The title reads on the face it stands on (with room to spare: the
    // face is a gradient around its colour); a disabled one is set halfway
    // towards its face, so that an enabled button never looks the dimmer
    // of the two.
    const QColor face = faceColor();
    const QColor preferred = palette().color(QPalette::Active, QPalette::ButtonText);
    QColor title = contrastRatio(face, preferred) >= 6.0                  ? preferred
        : contrastRatio(face, Qt::white) > contrastRatio(face, Qt::black) ? QColor(Qt::white)
                                                                          : QColor(Qt::black);
    if (!isEnabled())
        title = QColor::fromRgbF((title.redF() + face.redF()) / 2, (title.greenF() + face.greenF()) / 2,
                                 (title.blueF() + face.blueF()) / 2);
    return title;
}
