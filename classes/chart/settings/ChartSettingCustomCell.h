#pragma once
// The one cell of the indicator settings outline's column: before each row
// is drawn the window hands it the row's controller and colours (through
// the outline's data source), and the cell has the controller draw the row
// in its rectangle (the outline kit's OutlineRowCell). The cell draws
// nothing of its own and edits nothing.
//
// GUI thread.
#include "ui/kit/OutlineRowCell.h"

class ChartSettingCustomCellCtrl;
class ChartSettingOutlineDataSource;

class ChartSettingCustomCell : public OutlineRowCell
{
    Q_OBJECT
public:
    explicit ChartSettingCustomCell(ChartSettingOutlineDataSource *dataSource, QObject *parent = nullptr);

    // Whether a row may be edited in place; the rows carry no editor either way.
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }

    // The controller of the row about to be drawn (not owned).
    void setController(ChartSettingCustomCellCtrl *controller);
    ChartSettingCustomCellCtrl *controller() const;

protected:
    void prepareRow(const QModelIndex &index) override;
    double rowHeight(const QModelIndex &index) const override;

private:
    ChartSettingOutlineDataSource *m_dataSource;
    bool m_editable = false;
};
