#pragma once
// The one cell of the indicator settings outline's column: before each row
// is drawn the window hands it the row's controller and colours (through
// the outline's data source), and the cell has the controller draw the row
// in its rectangle. The cell draws nothing of its own and edits nothing.
//
// GUI thread.
#include <QStyledItemDelegate>

class ChartSettingCustomCellCtrl;
class ChartSettingOutlineDataSource;

class ChartSettingCustomCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ChartSettingCustomCell(ChartSettingOutlineDataSource *dataSource, QObject *parent = nullptr);

    // Whether a row may be edited in place; the rows carry no editor either way.
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }

    // The controller of the row about to be drawn (not owned).
    void setController(ChartSettingCustomCellCtrl *controller) { m_controller = controller; }
    ChartSettingCustomCellCtrl *controller() const { return m_controller; }
    // Passed on to the controller.
    void setBackgroundColor(const QColor &color);
    void setTextColor(const QColor &color);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }

private:
    ChartSettingOutlineDataSource *m_dataSource;
    ChartSettingCustomCellCtrl *m_controller = nullptr;
    bool m_editable = false;
};
