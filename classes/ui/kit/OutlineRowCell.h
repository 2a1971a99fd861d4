#pragma once
// The one cell of an outline whose rows are drawn by their controllers
// (OutlineRowCtrl): before each row is drawn it asks its window to prepare
// the row (prepareRow: the row's controller and colours, through
// setController and setRowSelected or the two colour setters), then has the
// controller draw the row in the row's rectangle. The cell draws nothing of
// its own; with no controller the row stays empty. It gives no editor
// unless a subclass does.
//
//     void MyCell::prepareRow(const QModelIndex &index)
//     {
//         setController(m_window->controllerOf(index));
//         setRowSelected(m_window->isSelected(index));
//     }
//
// GUI thread.
#include <QStyledItemDelegate>

class OutlineRowCtrl;

class OutlineRowCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit OutlineRowCell(QObject *parent = nullptr);

    // The controller of the row about to be drawn (not owned).
    void setController(OutlineRowCtrl *controller) { m_controller = controller; }
    OutlineRowCtrl *controller() const { return m_controller; }
    // Passed on to the controller.
    void setBackgroundColor(const QColor &color);
    void setTextColor(const QColor &color);
    void setRowSelected(bool selected);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The window's part before a row is drawn: the controller and colours.
    virtual void prepareRow(const QModelIndex &index) = 0;
    // The row's height in points.
    virtual double rowHeight(const QModelIndex &index) const = 0;

private:
    OutlineRowCtrl *m_controller = nullptr;
};
