/*
 * Draws one outline row from its ChartSettingTreeNode and turns the space key into a change of
 * that node followed by a call to the delegate. The node is the only row state used, so drawing
 * after a change shows the new value. Without a node nothing is drawn or reported.
 */
#include "chart/settings/ChartSettingCustomCellCtrl.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

constexpr int kButtonLeft = 2;
constexpr int kTextGap = 4;
// Headings are drawn in black on any background.
const QColor kHeadingColor = Qt::black;

} // namespace

ChartSettingCustomCellCtrl::ChartSettingCustomCellCtrl(std::shared_ptr<ChartSettingTreeNode> node)
    : m_node(std::move(node))
{
}

QRect ChartSettingCustomCellCtrl::buttonRect(const QRect &frame, const QStyle *style)
{
    const int side = style ? style->pixelMetric(QStyle::PM_IndicatorWidth) : 13;
    // Centres the square vertically: in a row 17 high with a side of 13, it starts (17 - 13) / 2 =
    // 2 below the top.
    return QRect(frame.left() + kButtonLeft, frame.top() + (frame.height() - side) / 2, side, side);
}

void ChartSettingCustomCellCtrl::showViews(QPainter *painter, const QRect &frame, bool highlight,
                                           const QWidget *view) const
{
    Q_UNUSED(highlight);
    if (!painter || !m_node)
        return;
    const quint64 kind = m_node->viewType();
    // Kinds up to RadioItem that are neither check box nor radio fall through to the heading
    // branch below.
    if (kind > ChartSettingTreeNode::RadioItem)
        return;
    RowPainter row(*this, painter, frame, view);
    QRect textRect = frame.adjusted(kButtonLeft, 0, 0, 0);
    if (kind == ChartSettingTreeNode::CheckItem || kind == ChartSettingTreeNode::RadioItem) {
        QStyleOptionButton button;
        button.rect = buttonRect(frame, row.style());
        button.state = QStyle::State_Enabled | (m_node->boolValue() ? QStyle::State_On : QStyle::State_Off);
        button.palette = view ? view->palette() : QApplication::palette();
        row.style()->drawPrimitive(kind == ChartSettingTreeNode::CheckItem ? QStyle::PE_IndicatorCheckBox
                                                                           : QStyle::PE_IndicatorRadioButton,
                                   &button, painter, view);
        // QRect::right() is the last pixel inside, hence the + 1. With a side of 13 the text
        // starts 2 + 13 + 4 = 19 from the frame's left.
        textRect.setLeft(button.rect.right() + 1 + kTextGap);
        row.drawText(textRect, m_node->description());
    } else {
        row.drawText(textRect, m_node->description(), kHeadingColor, true);
    }
}

void ChartSettingCustomCellCtrl::checkOnRadioBtn()
{
    if (m_delegate && m_node)
        m_delegate->radioBtnClickedAt(qint32(m_node->index()), qint32(m_node->groupIndex()));
}

void ChartSettingCustomCellCtrl::checkOnCheckBox()
{
    if (m_delegate && m_node)
        m_delegate->checkBoxClickedAt(qint32(m_node->index()), qint32(m_node->groupIndex()));
}

void ChartSettingCustomCellCtrl::spaceButtonDown()
{
    if (!m_node)
        return;
    switch (m_node->viewType()) {
    case ChartSettingTreeNode::CheckItem:
        // The node changes before the report, so the delegate already finds the new value in it.
        m_node->setBoolValue(!m_node->boolValue());
        checkOnCheckBox();
        break;
    case ChartSettingTreeNode::RadioItem:
        // Set, not toggled: a second press leaves the button on but reports again. Other nodes of
        // the group are not touched here.
        m_node->setBoolValue(true);
        checkOnRadioBtn();
        break;
    default:
        break;
    }
}
