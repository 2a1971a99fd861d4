/*
 * Paints a flat yellow button and passes its clicks, with the row number last set on the view, to
 * a delegate. The row number is plain state, so it must be set again when rows move.
 */
#include "positions/positionlist/ButtonViewOneClickDotenOrder.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionButton>
#include "core/LocalizedText.h"

void CustomButtonOneClickDoten::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // For a 100 by 20 button the border covers 100 by 18 and the yellow face 98 by 16.
    const QRectF outer = QRectF(rect()).adjusted(0, 1, 0, -1);
    painter.fillRect(outer, QColor(148, 148, 148));
    painter.fillRect(outer.adjusted(1, 1, -1, -1), QColor(251, 231, 87));
    // The pressed look is a translucent black laid over the same face.
    if (isDown())
        painter.fillRect(outer.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 40));
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::ButtonText, isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

ButtonViewOneClickDotenOrder::ButtonViewOneClickDotenOrder(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 1);
    m_button = new CustomButtonOneClickDoten(this);
    m_button->setObjectName(QStringLiteral("oneClickDotenButton"));
    m_button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] { buttonClick(); });
    awakeFromNib();
}

void ButtonViewOneClickDotenOrder::awakeFromNib()
{
    m_button->setText(localizedString(QStringLiteral("PSU_processOneClickDotenOrder")));
}

void ButtonViewOneClickDotenOrder::enable()
{
    m_button->setEnabled(true);
}

void ButtonViewOneClickDotenOrder::disable()
{
    m_button->setEnabled(false);
}

void ButtonViewOneClickDotenOrder::buttonClick()
{
    // buttonClick is public and can be called without a click, so the enabled state is tested here
    // as well as by the button.
    if (m_delegate && m_button->isEnabled())
        m_delegate->onButtonOneClickDotenOrderClick(m_rowNumber);
}
