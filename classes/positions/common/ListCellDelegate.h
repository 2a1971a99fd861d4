#pragma once
// How every cell of the order and position lists and of the package order
// table is drawn: the row's background (the theme's highlight for a
// selected row, else the colour the model answers, else its colour for even
// or odd rows), then a text in the colour the model answers (the list's
// common text colour otherwise), a badge image centred, the pieces of a
// settlement column (each in its own colour, right-aligned), or, in the
// check-box column, a check box ticked as the model's check state says, or
// while the row is selected when the model keeps none. A cell's text is
// laid out once and kept (TextLineCache), so a repaint of the figures a
// tick changed shapes no text it drew before, and a number none.
//
// GUI thread.
#include <QColor>
#include <QSet>
#include "ui/kit/TextLineCache.h"
#include "ui/widgets/TableCellDelegate.h"

class ListCellDelegate : public TableCellDelegate
{
    Q_OBJECT
public:
    // The pieces of a cell drawn one after the other: a QVariantList of
    // QVariantLists {text, QColor or nothing for the common colour}.
    static constexpr int RunsRole = Qt::UserRole + 20;

    using TableCellDelegate::TableCellDelegate;

    // The model columns drawn as check boxes.
    void setCheckColumns(const QSet<int> &columns) { m_checkColumns = columns; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The background of a row (rows counted from 0).
    static QColor rowBackground(int row, bool selected);
    // The design's list colours: common text, pair text, and the colour of a
    // value's sign (plus above 0, zero at 0, minus below 0).
    static QColor commonTextColor();
    static QColor pairTextColor();
    static QColor signColor(double value);

private:
    QSet<int> m_checkColumns;
    mutable TextLineCache m_lines;
};
