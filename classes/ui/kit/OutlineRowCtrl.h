#pragma once
// The controller of one row of an outline whose rows are drawn by one
// shared cell (OutlineRowCell): before a row is drawn, its window hands the
// cell the row's controller and the row's colours, and the cell has the
// controller draw the row in the row's rectangle. The rows are drawn, not
// made of child widgets, so a row that closes with its folder leaves nothing
// behind.
//
// What every such row shares is here: the two colours the window sets
// (setRowSelected gives a selected and an unselected row theirs) and the
// drawing set-up of a row (RowPainter: the painter kept, the row filled, the
// view's font, one line of text in the row's colour).
//
//     void MyRowCtrl::showViews(QPainter *painter, const QRect &frame, bool, const QWidget *view) const
//     {
//         RowPainter row(*this, painter, frame, view);
//         row.drawText(frame.adjusted(4, 0, 0, 0), m_node->name());
//     }
//
// GUI thread.
#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;
class QString;
class QStyle;
class QWidget;

class OutlineRowCtrl
{
public:
    virtual ~OutlineRowCtrl() = default;

    // The fill behind the row (transparent: none) and the colour of its text.
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor textColor() const { return m_textColor; }

    // The colours of a selected row: the theme's selection background
    // (colorHightLightOddEvenList), white text on the blue theme and black
    // on the white one; of any other row: no fill, black text (the outlines
    // are white in both themes).
    static QColor selectedBackground();
    static QColor selectedText();
    void setRowSelected(bool selected);

    // Draws the row in the rectangle of the view (the outline). The highlight
    // flag is the view's own selection state; the colours set before say how
    // the row looks.
    virtual void showViews(QPainter *painter, const QRect &frame, bool highlight, const QWidget *view) const = 0;

protected:
    // The drawing set-up of one row: the painter's state kept until the end,
    // the row filled with the background colour, the view's font.
    class RowPainter
    {
    public:
        RowPainter(const OutlineRowCtrl &row, QPainter *painter, const QRect &frame, const QWidget *view);
        ~RowPainter();
        RowPainter(const RowPainter &) = delete;
        RowPainter &operator=(const RowPainter &) = delete;

        QPainter *painter() const { return m_painter; }
        const QStyle *style() const;
        const QWidget *view() const { return m_view; }
        QFont font() const { return m_font; }
        // One line of text, left-aligned and centred in the rectangle's
        // height, in the row's text colour or the one given.
        void drawText(const QRect &rect, const QString &text, const QColor &color = QColor(), bool bold = false);

    private:
        const OutlineRowCtrl &m_row;
        QPainter *m_painter;
        const QWidget *m_view;
        QFont m_font;
    };

private:
    QColor m_backgroundColor = Qt::transparent;
    QColor m_textColor = Qt::black;
};
