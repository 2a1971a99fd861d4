/*
 * Paints one cell as an optional background with either a line of text or a scaled image on it.
 * The index is first passed to willDisplay, and the fields are read only afterwards, so values set
 * in that step count for this drawing. A set string wins over the index's decoration, and a cell
 * with neither shows just the background.
 */
#include "ui/widgets/ImageCellCustom.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QPainter>
#include "ui/theme/ThemeUtils.h"
#include "appearance/UiSettingsHooks.h"

void ImageCellCustom::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    willDisplay(index);
    auto *self = const_cast<ImageCellCustom *>(this);
    const QRectF r = option.rect;
    painter->save();
    if (colorBackGround)
        painter->fillRect(r, *colorBackGround);
    if (string) {
        const int P = menuFontPointSize();
        QFont font = UiSettings::appFontWithSize(P > 0 ? P : 12);
        painter->setFont(font);
        painter->setPen(txtColor.value_or(QColor(Qt::white)));
        // The method is const, so the reset goes through self; without it the colour would carry
        // over to the next text drawn.
        self->txtColor.reset();
        // With P 12 and a row 20 high the text starts (20 - 16) / 2 = 2 below the row's top.
        const QRectF textRect(r.x(), r.y() + (r.height() - (P + 4)) / 2, r.width(), r.height());
        const QString elided = QFontMetricsF(font).elidedText(*string, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, elided);
    } else {
        const QVariant decoration = index.data(Qt::DecorationRole);
        QPixmap pixmap;
        if (decoration.canConvert<QPixmap>())
            pixmap = decoration.value<QPixmap>();
        else if (decoration.canConvert<QIcon>())
            pixmap = decoration.value<QIcon>().pixmap(option.rect.size());
        if (!pixmap.isNull()) {
            QSizeF size = pixmap.deviceIndependentSize();
            // The proportions are kept: a 100 by 50 image in a 40 by 40 cell becomes 40 by 20 and
            // is centred.
            size.scale(r.size(), Qt::KeepAspectRatio);
            const QRectF target(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2, size.width(),
                                size.height());
            painter->drawPixmap(target, pixmap, QRectF(pixmap.rect()));
        }
    }
    painter->restore();
}
