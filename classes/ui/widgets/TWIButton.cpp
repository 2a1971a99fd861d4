/*
 * Paints a push button whose bezel comes from the cell: the cell either fills the area itself,
 * after which only the label is drawn over it, or declines, and the style draws the whole standard
 * button.
 */
#include "ui/widgets/TWIButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TWIButton::TWIButton(QWidget *parent)
    : QPushButton(parent)
    , m_cell(std::make_unique<TWIButtonCell>())
{
}

TWIButton::TWIButton(const QString &title, const QColor &, QWidget *parent)
    : QPushButton(title, parent)
    , m_cell(std::make_unique<TWIButtonCell>())
{
}

TWIButton::~TWIButton() = default;

void TWIButton::setBackgroundColor(const QColor &color)
{
    setBackgroundColor(color, text());
}

void TWIButton::setBackgroundColor(const QColor &color, const QString &title)
{
    // The old cell is destroyed here, so a pointer taken earlier from cell() must not be kept.
    m_cell = std::make_unique<TWIButtonCell>(color);
    setText(title);
    update();
}

void TWIButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!m_cell->drawBezelWithFrame(&painter, rect())) {
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    option.palette.setColor(QPalette::ButtonText, Qt::white);
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
