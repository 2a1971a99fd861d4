#pragma once
// A list cell that shows the index's image, or a text in its place. The list
// sets the fields in its will-display step; the text colour lasts one drawing.
#include <QColor>
#include <optional>
#include "platform/Types.h"
#include "ui/widgets/TableCellDelegate.h"

class ImageCellCustom : public TableCellDelegate
{
    Q_OBJECT
public:
    using TableCellDelegate::TableCellDelegate;

    // When set, drawn instead of the image.
    OptionalText string;
    std::optional<QColor> colorBackGround;
    // The text colour of the next drawing only (white otherwise).
    std::optional<QColor> txtColor;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
