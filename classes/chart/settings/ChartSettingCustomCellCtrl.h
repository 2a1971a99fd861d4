#pragma once
// One controller per row of the indicator settings outline: it draws the
// row (a check box for an overlay, a radio button for a technical slot's
// choice, a heading otherwise) and turns a click or the space key on the
// row into a call to the window (ChartSettingRadioBtnDelegate).
//
// The rows are drawn, not made of child widgets: the outline's one cell
// (ChartSettingCustomCell) asks the row's controller to draw the row at the
// row's rectangle, in the colours the window set for it.
//
// GUI thread.
#include <QColor>
#include <QRect>
#include <memory>
#include "chart/settings/ChartSettingTreeNode.h"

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

class ChartSettingCustomCellCtrl
{
public:
    explicit ChartSettingCustomCellCtrl(std::shared_ptr<ChartSettingTreeNode> node);

    const std::shared_ptr<ChartSettingTreeNode> &node() const { return m_node; }
    void setNode(const std::shared_ptr<ChartSettingTreeNode> &node) { m_node = node; }
    ChartSettingRadioBtnDelegate *delegate() const { return m_delegate; }
    // Not owned.
    void setDelegate(ChartSettingRadioBtnDelegate *delegate) { m_delegate = delegate; }

    // The colours of a check-box or radio row (the headings keep theirs): the
    // fill behind the row (a transparent colour: none) and its text.
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor textColor() const { return m_textColor; }

    // Draws the row of the node's kind in the rectangle (nothing for an
    // unknown kind). The highlight flag does not change the drawing: the
    // window's colours say whether the row is selected.
    void showViews(QPainter *painter, const QRect &frame, bool highlight, const QWidget *view) const;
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
    QColor m_backgroundColor = Qt::transparent;
    QColor m_textColor = Qt::black;
};
