/*
 * Shows one label with a text or a picture beside it. The setters merely store the data; the first
 * call of view() creates the three labels at fixed places and fills them from it. The value and
 * image labels share the same left edge and stay hidden unless their data is present.
 */
#include "orders/confirm/OrderConfirmItemView.h"

#include <QLabel>
#include "orders/common/OrderWindowColors.h"
#include "ui/theme/ColorDataBases.h"

OrderConfirmItemView::OrderConfirmItemView(const QString &nibName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nibName);
}

// Touches no label, so it has to come before the first view() to be seen.
void OrderConfirmItemView::setDataOrderConfirmItemView(const QString &title, const OptionalText &value)
{
    m_title = title;
    m_value = value;
}

void OrderConfirmItemView::setDataOrderConfirmItemView(const QString &title, const QPixmap &image)
{
    m_title = title;
    m_image = image;
}

QWidget *OrderConfirmItemView::view()
{
    if (!m_loaded)
        awakeFromNib();
    return this;
}

void OrderConfirmItemView::awakeFromNib()
{
    m_loaded = true;
    setFixedSize(kWidth, kHeight);
    m_itemViewTitle = new QLabel(this);
    m_itemViewTitle->setObjectName(QStringLiteral("itemViewTitle"));
    // Plain text keeps Qt from reading characters such as < in a label or value as markup.
    m_itemViewTitle->setTextFormat(Qt::PlainText);
    m_itemViewTitle->setGeometry(0, 0, kTitleWidth, kHeight);
    m_itemViewValue = new QLabel(this);
    m_itemViewValue->setObjectName(QStringLiteral("itemViewValue"));
    m_itemViewValue->setTextFormat(Qt::PlainText);
    m_itemViewValue->setGeometry(kTitleWidth, 0, kWidth - kTitleWidth, kHeight);
    m_itemViewValue->hide();
    m_itemViewImage = new QLabel(this);
    m_itemViewImage->setObjectName(QStringLiteral("itemViewImage"));
    m_itemViewImage->setGeometry(kTitleWidth, 2, kHeight - 4, kHeight - 4);
    m_itemViewImage->hide();

    m_itemViewTitle->setText(m_title);
    if (m_value) {
        m_itemViewValue->setText(*m_value);
        m_itemViewValue->show();
    }
    if (m_image) {
        // At its own size, a point a pixel (a badge scaled down loses its
        // word and border); only one higher than the row is made smaller.
        QSize size = m_image->deviceIndependentSize().toSize();
        if (size.height() > kHeight)
            size = size.scaled(size.width(), kHeight, Qt::KeepAspectRatio);
        m_itemViewImage->setScaledContents(size != m_image->deviceIndependentSize().toSize());
        // Centred in the row: an 18 high picture starts at (22 - 18) / 2 = 2, a 22 high one at 0.
        m_itemViewImage->setGeometry(kTitleWidth, (kHeight - size.height()) / 2, size.width(), size.height());
        m_itemViewImage->setPixmap(*m_image);
        m_itemViewImage->show();
    }
    const auto label = ColorDataBases::colorString();
    orderwindow::paintText(m_itemViewTitle, label);
    orderwindow::paintText(m_itemViewValue, label);
}
