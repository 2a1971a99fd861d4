/*
 * Paints a table cell from the model's roles in layers: the background, then either a check box,
 * which ends the painting, or a decoration image with the text over it. Pieces from RunsRole take
 * the place of the display text, and only the display text goes through the line cache. The colour
 * helpers fall back step by step to a constant, so a missing design or theme entry still gives a
 * colour. The painter's state is saved at the start and restored on both ways out.
 */
#include "positions/common/ListCellDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include "ui/design/DesignSettingData.h"
#include "ui/theme/ColorDataBases.h"

QColor ListCellDelegate::rowBackground(int row, bool selected)
{
    if (selected)
        return ColorDataBases::colorHightLightOddEvenList().value_or(QColor(0x3875d7));
    // Rows 0, 2 and 4 pass true, rows 1 and 3 false.
    return ColorDataBases::colorRowOddEvenList(row % 2 == 0).value_or(QColor(Qt::white));
}

namespace {

QColor designColor(const OptionalColor &(DesignSettingData::*getter)() const, const QColor &fallback)
{
    // A missing design object and a colour the design leaves unset both end in the fallback.
    const auto design = DesignSettingData::getDesignSettingData();
    const OptionalColor c = design ? ((*design).*getter)() : std::nullopt;
    return c.value_or(fallback);
}

} // namespace

QColor ListCellDelegate::commonTextColor()
{
    return designColor(&DesignSettingData::list_commonTextColor,
                       ColorDataBases::colorString().value_or(QColor(Qt::black)));
}

QColor ListCellDelegate::pairTextColor()
{
    return designColor(&DesignSettingData::list_currencyPairTextColor, commonTextColor());
}

// A NaN fails both comparisons and takes the zero colour.
QColor ListCellDelegate::signColor(double value)
{
    if (value > 0)
        return designColor(&DesignSettingData::list_plusValueTextColor, QColor(0x1e, 0x6f, 0xd0));
    if (value < 0)
        return designColor(&DesignSettingData::list_minusValueTextColor, QColor(0xd0, 0x30, 0x30));
    return designColor(&DesignSettingData::list_zeroValueTextColor, commonTextColor());
}

void ListCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    willDisplay(index);
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->fillRect(option.rect,
                      !selected && background.canConvert<QColor>() ? background.value<QColor>()
                                                                   : rowBackground(index.row(), selected));

    if (m_checkColumns.contains(index.column())) {
        // Ticked as the model says, else while the row is selected.
        const QVariant state = index.data(Qt::CheckStateRole);
        const bool ticked = state.isValid() ? state.toInt() == Qt::Checked : selected;
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, widget);
        // Moves the indicator so that its centre falls on the cell's centre: one of 13 by 13 at
        // (0, 0) has its centre at (6, 6), so in a cell centred on (50, 10) its top left corner
        // comes to (44, 4).
        box.rect = QRect(option.rect.center() - indicator.center() + indicator.topLeft(), indicator.size());
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
        painter->restore();
        return;
    }

    const QRect room = option.rect.adjusted(3, 0, -3, 0);
    const QFont font = cellFont().value_or(option.font);
    painter->setFont(font);
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.canConvert<QImage>() || decoration.canConvert<QPixmap>()) {
        // canConvert also holds for types that merely convert to a pixmap, so the type id decides
        // whether the value is one already or has to go through QImage.
        const QPixmap pixmap = decoration.canConvert<QPixmap>() && decoration.typeId() == QMetaType::QPixmap
            ? decoration.value<QPixmap>()
            : QPixmap::fromImage(decoration.value<QImage>());
        if (!pixmap.isNull()) {
            // Pixels become logical units before the height is compared: an image of 36 by 36
            // pixels at ratio 2 counts as 18 by 18, and in a row 16 high it is scaled down to 14
            // by 14. Smaller images are not enlarged.
            QSize size = pixmap.size() / pixmap.devicePixelRatio();
            if (size.height() > option.rect.height() - 2)
                size.scale(option.rect.width(), option.rect.height() - 2, Qt::KeepAspectRatio);
            QRect target(QPoint(0, 0), size);
            target.moveCenter(option.rect.center());
            painter->drawPixmap(target, pixmap);
        }
    }

    const QVariant runs = index.data(RunsRole);
    const Qt::Alignment align = index.data(Qt::TextAlignmentRole).isValid()
        ? Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt())
        : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QFontMetrics metrics(font);
    if (runs.isValid()) {
        // Right-aligned pieces, each in its colour.
        const QVariantList pieces = runs.toList();
        // The widths are summed first because the start of the first piece depends on the total.
        int width = 0;
        for (const QVariant &piece : pieces)
            width += metrics.horizontalAdvance(piece.toList().value(0).toString());
        // QRect::right() is the last column inside the rectangle, hence the + 1: in a cell 100
        // wide at x 0 the room spans 3 to 96, and pieces 40 wide start at 57 and fill 57 to 96.
        int x = room.right() - width + 1;
        for (const QVariant &piece : pieces) {
            const QVariantList p = piece.toList();
            const QString text = p.value(0).toString();
            const QVariant colour = p.value(1);
            painter->setPen(colour.isValid() ? colour.value<QColor>() : textColor.value_or(commonTextColor()));
            const QRect at(x, room.top(), metrics.horizontalAdvance(text), room.height());
            painter->drawText(at, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), text);
            x += at.width();
        }
    } else {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            const QVariant fg = index.data(Qt::ForegroundRole);
            painter->setPen(fg.isValid() ? fg.value<QColor>() : textColor.value_or(commonTextColor()));
            m_lines.draw(*painter, QRectF(room), align, text, true);
        }
    }
    painter->restore();
}
