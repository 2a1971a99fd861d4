#pragma once
// The family of list cells that host a whole view inside a row (a stepper,
// a row button, a row of the design settings). The list sets the hosted view
// (and the background) in its will-display step; on drawing, a view not yet
// in a view moves into the list. Copies share the hosted view.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <optional>
#include "ui/widgets/TableCellDelegate.h"

class ViewHostingCell : public TableCellDelegate
{
    Q_OBJECT
public:
    QPointer<QWidget> extView;
    std::optional<QColor> bgColor;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The title rectangle: 2 points in, 4 points narrower, centred vertically.
    QRectF titleRectForBounds(const QRectF &bounds, const QFont &font) const;
    // Accepted and ignored.
    void setVerticalCentering(bool) {}

protected:
    struct Behaviour
    {
        bool hiddenWhenAdded;       // the owner shows it while editing
        bool frameEveryDrawing;     // the view follows the cell on every drawing
        bool fillsBackground;       // bgColor over the whole cell first
        bool interiorFromBgColor;   // else the cell's own background colour
    };
    ViewHostingCell(const Behaviour &behaviour, QObject *parent) : TableCellDelegate(parent), m_behaviour(behaviour) {}
    // Copies carry the fields and share the hosted view.
    void copyFieldsFrom(const ViewHostingCell &other)
    {
        extView = other.extView;
        bgColor = other.bgColor;
    }

private:
    Behaviour m_behaviour;
};
