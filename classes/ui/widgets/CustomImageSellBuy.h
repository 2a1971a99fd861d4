#pragma once
// One sell or buy badge: a framed, filled box with the word for the side,
// drawn once into an image and redrawn only when its colours or the list font
// size change.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class CustomImageSellBuy
{
public:
    // A badge with an empty (transparent) image of that size in points.
    explicit CustomImageSellBuy(const QSize &size);

    // Keeps the colours, the word and the rectangle, and redraws the badge.
    void setTextColor(const QColor &textColor, const QColor &bgroundColor, const QColor &borderColor,
                      const QString &textSellBuy, const QRectF &cellFrame);
    // Redraws the badge; its size follows from the badge kind, not from the argument.
    void drawImageForSize(const QSize &size);

    static double widthOfString(const QString &text, const QFont &font);
    static double heightOfString(const QString &text, const QFont &font);

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    bool isChangeSize() const { return m_isChangeSize; }
    void setIsChangeSize(bool changeSize) { m_isChangeSize = changeSize; }

    const QColor &textColor() const { return m_textColor; }
    const QColor &bgColor() const { return m_bgColor; }
    const QColor &borderColor() const { return m_borderColor; }
    const QString &textSellBuy() const { return m_textSellBuy; }
    // The point size the word was last drawn at (0 before the first drawing).
    double drawnFontSize() const { return m_drawnFontSize; }

    // An image whose painter measures one point as one pixel.
    static QImage makePointImage(const QSize &size);

private:
    QColor m_textColor;
    QColor m_bgColor;
    QColor m_borderColor;
    QString m_textSellBuy;
    QRectF m_myCellFrame;
    bool m_isChangeSize = false;
    double m_drawnFontSize = 0;
    QImage m_image;
};
