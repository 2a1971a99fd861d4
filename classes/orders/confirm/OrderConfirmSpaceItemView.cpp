/*
 * Builds a separator row from stacked labels on the first call of view(): a background, a band and
 * the title text. The title has to be set before that call, as it is read once while loading.
 */
#include "orders/confirm/OrderConfirmSpaceItemView.h"

#include <QLabel>
#include "orders/confirm/OrderConfirmItemView.h"
#include "orders/common/OrderWindowColors.h"
#include "ui/theme/ColorDataBases.h"

OrderConfirmSpaceItemView::OrderConfirmSpaceItemView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OrderConfirmSpaceItemView"));
}

void OrderConfirmSpaceItemView::setDataOrderConfirmSpaceItemView(const QString &title)
{
    m_title = title;
}

QWidget *OrderConfirmSpaceItemView::view()
{
    if (!m_loaded)
        awakeFromNib();
    return this;
}

void OrderConfirmSpaceItemView::awakeFromNib()
{
    m_loaded = true;
    // The same size as an ordinary row, so both kinds line up in one column. It comes first
    // because the labels below take their geometry from it.
    setFixedSize(OrderConfirmItemView::kWidth, OrderConfirmItemView::kHeight);
    m_spaceBackgroundItemViewTitle = new QLabel(this);
    m_spaceBackgroundItemViewTitle->setGeometry(rect());
    m_bgTitle = new QLabel(this);
    // The band leaves 2 free above and below, 18 of the 22 high row. The title label is created
    // after it and therefore draws on top.
    m_bgTitle->setGeometry(0, 2, width(), height() - 4);
    m_spaceItemViewTitle = new QLabel(this);
    m_spaceItemViewTitle->setGeometry(4, 0, width() - 8, height());
    // Without a title neither text nor band colour is applied, and the row is a plain gap.
    if (m_title.isEmpty())
        return;
    m_spaceItemViewTitle->setText(m_title);
    orderwindow::paintBackground(m_bgTitle, ColorDataBases::darkColorTheme());
    orderwindow::paintText(m_spaceItemViewTitle, ColorDataBases::colorString());
}
