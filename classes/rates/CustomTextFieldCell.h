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
#include <vector>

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
    // The same from the plain look the option gives.
    Look lookOf(Look plain, const QModelIndex &index) const;
    // What of a cell at `bounds` must be drawn again when its text changes
    // from `painted` to `now` and its look stays, `font` being the font as
    // the painter holds it: nothing for the same text; from the ink of the
    // first character the texts differ in to the cell's right edge where the
    // characters before it keep their places (texts laid out from the
    // font's glyph table, neither elided, of one width unless aligned left);
    // else the whole cell.
    QRect changedPart(const QRect &bounds, Qt::Alignment alignment, const QString &painted, const QString &now,
                      const QFont &font) const;

    // What a cell showed when it was drawn last: its rectangle, look and
    // text; null before its first drawing and after forgetPainted.
    struct Painted
    {
        QRect rect;
        Look look;
        QString text;
    };
    const Painted *paintedAt(int row, int column) const;
    void forgetPainted() { m_painted.clear(); }

private:
    WillDisplayCell m_willDisplay;
    // The cells' texts, laid out once each.
    mutable TextLineCache m_lines;
    // By row and column (m_paintedColumns a row); a cell not drawn yet has
    // no rectangle.
    mutable std::vector<Painted> m_painted;
    mutable int m_paintedColumns = 0;
};
