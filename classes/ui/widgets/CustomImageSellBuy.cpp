#include "ui/widgets/CustomImageSellBuy.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include "ui/theme/ThemeUtils.h"
#include "appearance/UiSettingsHooks.h"

namespace {

constexpr int kDotsPerMeterAt72Dpi = 2835; // 72 dots per inch: one point is one pixel
constexpr double kFixedFontSize = 12.0;
constexpr int kFixedImageSide = 21;

} // namespace

QImage CustomImageSellBuy::makePointImage(const QSize &size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMeterAt72Dpi);
    image.setDotsPerMeterY(kDotsPerMeterAt72Dpi);
    image.fill(Qt::transparent);
    return image;
}

CustomImageSellBuy::CustomImageSellBuy(const QSize &size) : m_image(makePointImage(size)) {}

void CustomImageSellBuy::setTextColor(const QColor &textColor, const QColor &bgroundColor, const QColor &borderColor,
                                      const QString &textSellBuy, const QRectF &cellFrame)
{
    m_textColor = textColor;
    m_bgColor = bgroundColor;
    m_borderColor = borderColor;
    m_textSellBuy = textSellBuy;
    m_myCellFrame = cellFrame;
    drawImageForSize(m_image.size());
}

double CustomImageSellBuy::widthOfString(const QString &text, const QFont &font)
{
    QImage probe = makePointImage(QSize(1, 1));
    return QFontMetricsF(font, &probe).horizontalAdvance(text);
}

double CustomImageSellBuy::heightOfString(const QString &text, const QFont &font)
{
    QImage probe = makePointImage(QSize(1, 1));
    return QFontMetricsF(font, &probe).boundingRect(text).height();
}

void CustomImageSellBuy::drawImageForSize(const QSize &)
{
    const int rowHeight = tableRowHeight();
    QSize size(rowHeight - 2, rowHeight - 2);
    double fontSize = menuFontPointSize();
    if (!m_isChangeSize) {
        fontSize = kFixedFontSize;
        size = QSize(kFixedImageSide, kFixedImageSide);
    }
    QImage image = makePointImage(size);

    QFont font = UiSettings::appFontWithSize(fontSize);
    if (fontSize > 0)
        font.setPointSizeF(fontSize);

    const double w = size.width();
    const double h = size.height();
    const double f = fontSize;
    // The box, measured from the bottom-left corner, then turned into the
    // image's top-down coordinates. In a list badge of f + 11 points it
    // stands 3.5 points from the left and 3 from the bottom; a larger image
    // (a list row higher than its point size + 13, for a font whose line is
    // taller than its size) keeps those distances instead of pushing the
    // box's border out at the top and the right.
    const double boxX = (w - 4) / 2 - std::max(f, w - 11) / 2;
    const double boxBottom = (h - 5) / 2 - std::max(f, h - 11) / 2;
    const double boxW = w - 4;
    const double boxH = h - 5;
    const QRectF box(boxX, h - boxBottom - boxH, boxW, boxH);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setBrush(m_bgColor.isValid() ? m_bgColor : QColor(Qt::transparent));
    QPen pen(m_borderColor.isValid() ? m_borderColor : QColor(Qt::transparent));
    pen.setWidthF(1.5);
    painter.setPen(pen);
    painter.drawRect(box);

    painter.setFont(font);
    const QFontMetricsF metrics(font, &image);
    const double textW = metrics.horizontalAdvance(m_textSellBuy);
    const double textH = metrics.height();
    // Centred in the box, one point below the middle.
    const QRectF textRect(box.x() + (box.width() - textW) / 2, box.y() + (box.height() - textH) / 2 + 1, textW, textH);
    painter.setPen(m_textColor.isValid() ? m_textColor : QColor(Qt::black));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextDontClip, m_textSellBuy);
    painter.end();

    m_drawnFontSize = fontSize;
    m_image = image;
}
