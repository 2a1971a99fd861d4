#pragma once
// One column header of a list, drawn by CVNTableHeaderView in place of the
// standard section. Title, font and colour belong to the cell.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;
class QWidget;

class TableHeaderCell
{
public:
    virtual ~TableHeaderCell() = default;

    QString title;
    std::optional<QFont> font;          // nothing: the header view's font
    std::optional<QColor> textColor;    // nothing: the theme's text colour
    Qt::Alignment alignment = Qt::AlignCenter;

    // Draws as not highlighted / with the given flag.
    void drawWithFrame(QPainter *painter, const QRectF &frame, QWidget *view) { drawWithFrame(painter, frame, false, view); }
    void highlight(bool flag, QPainter *painter, const QRectF &frame, QWidget *view) { drawWithFrame(painter, frame, flag, view); }
    virtual void drawWithFrame(QPainter *painter, const QRectF &frame, bool highlighted, QWidget *view) = 0;
    // The rectangle the title is drawn in.
    virtual QRectF drawingRectForBounds(const QRectF &bounds, QWidget *view) const = 0;
    // The size of a section that shows the title whole where the cell draws
    // it: its line with the cell's margins, lowered by titleOffset.
    QSize neededSize(QWidget *view) const;
    // How far the title is moved down from the section's middle.
    virtual double titleOffset() const { return 0; }

protected:
    QFont effectiveFont(QWidget *view) const;
    // Title colour, eliding at the tail, no wrapping.
    void drawTitle(QPainter *painter, const QRectF &rect, QWidget *view) const;
};
