#pragma once
// The text cells of the rate list: vertically centred text, inset 3 points
// left and right, on the cell's background; a bordered cell is framed with a
// 1-point line in the theme's rollover colour (the price under the pointer).
// What a cell looks like is asked of the owner for each cell as it is drawn
// (the rate list's willDisplayCell): background, text colour, border.
// GUI thread.
#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

#include "ui/kit/TextLineCache.h"

class CustomTextFieldCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Look
    {
        QColor background;
        QColor text;
        bool bordered = false;
    };
    using WillDisplayCell = std::function<void(Look &look, const QModelIndex &index)>;

    explicit CustomTextFieldCell(QObject *parent = nullptr);
    void setWillDisplayCell(WillDisplayCell willDisplay) { m_willDisplay = std::move(willDisplay); }

    // The look of a cell before the owner changes it: the view's base and
    // text colours, no border.
    static Look plainLook(const QStyleOptionViewItem &option);
    // The rectangle the text is drawn in: inset 3 points left and right.
    static QRect titleRectForBounds(const QRect &bounds);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // What paint draws, on a painter whose pen and brush it leaves changed
    // (paint saves and restores them); with `fontSet` the painter's font is
    // the option's already (a table drawing many cells sets it once).
    void drawCell(QPainter &painter, const QStyleOptionViewItem &option, const QModelIndex &index, bool fontSet) const;
    // The look the cell is drawn with (tests and the gallery check it).
    Look lookOf(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    WillDisplayCell m_willDisplay;
    // The cells' texts, laid out once each: a few times the lines a list of
    // every pair shows (prices that moved on are seldom drawn again).
    mutable TextLineCache m_lines{512};
};
