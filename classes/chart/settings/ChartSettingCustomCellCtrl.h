#pragma once
// One controller per row of the indicator settings outline: it draws the
// row (a check box for an overlay, a radio button for a technical slot's
// choice, a heading otherwise) and turns a click or the space key on the
// row into a call to the window (ChartSettingRadioBtnDelegate).
//
// The rows are drawn, not made of child widgets: the outline's one cell
// (ChartSettingCustomCell) asks the row's controller to draw the row at the
// row's rectangle, in the colours the window set for it (the outline kit's
// OutlineRowCtrl).
//
// GUI thread.
#include <QRect>
#include <memory>
#include "chart/settings/ChartSettingTreeNode.h"
#include "ui/kit/OutlineRowCtrl.h"

class QPainter;
class QStyle;
class QWidget;

// What the rows report to the window: the row's index and its group's
// index (ChartSettingTreeNode::index and groupIndex).
class ChartSettingRadioBtnDelegate
{
public:
    virtual ~ChartSettingRadioBtnDelegate() = default;
    virtual void radioBtnClickedAt(qint32 index, qint32 group) = 0;
    virtual void checkBoxClickedAt(qint32 index, qint32 group) = 0;
};

class ChartSettingCustomCellCtrl : public OutlineRowCtrl
{
public:
    explicit ChartSettingCustomCellCtrl(std::shared_ptr<ChartSettingTreeNode> node);

    const std::shared_ptr<ChartSettingTreeNode> &node() const { return m_node; }
    void setNode(const std::shared_ptr<ChartSettingTreeNode> &node) { m_node = node; }
    ChartSettingRadioBtnDelegate *delegate() const { return m_delegate; }
    // Not owned.
    void setDelegate(ChartSettingRadioBtnDelegate *delegate) { m_delegate = delegate; }

    // Draws the row of the node's kind in the rectangle (nothing for an
    // unknown kind): the colours (setRowSelected) are those of a check-box
    // or radio row; a heading keeps its black text on the row's fill. The
    // highlight flag does not change the drawing.
    void showViews(QPainter *painter, const QRect &frame, bool highlight, const QWidget *view) const override;
    // Where the row's check box or radio button is drawn in the rectangle.
    static QRect buttonRect(const QRect &frame, const QStyle *style);

    void checkOnRadioBtn();
    void checkOnCheckBox();
    // The space key on the row: a check box turns over and reports a
    // check-box click, a radio button turns on and reports a radio click,
    // a heading does nothing.
    void spaceButtonDown();

private:
    std::shared_ptr<ChartSettingTreeNode> m_node;
    ChartSettingRadioBtnDelegate *m_delegate = nullptr;
};
