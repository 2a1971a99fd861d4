#pragma once
// One drawn tab of an order-type strip: a shape with rounded top corners,
// raised and hollow while it is the page on show, filled and 5 points lower
// otherwise. A click on a tab that is not selected and not disabled is
// reported to the delegate; the window then changes the selection. The tab's
// title is a label of the window laid over it.
#include <QColor>
#include <QPointF>
#include <QWidget>

class OrderTypeViewDelegate;

class CustomOrderTypeView : public QWidget
{
    Q_OBJECT
public:
    explicit CustomOrderTypeView(QWidget *parent = nullptr);

    // The order type the tab stands for: 0 normal, 1 OCO, 2 IFD, 3 IFO,
    // 4 streaming, 5 time-specified.
    int tagName() const { return m_tagName; }
    void setTagName(int tag) { m_tagName = tag; }
    bool isSelected() const { return m_isSelected; }
    // Redisplays only when the value changes.
    void setIsSelected(bool selected);
    bool isDisableView() const { return m_isDisableView; }
    void setIsDisableView(bool disabled);
    OrderTypeViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(OrderTypeViewDelegate *delegate) { m_delegate = delegate; }
    const QColor &borderColor() const { return m_borderColor; }

    // The click rule (the mouse button's press).
    void mouseDown();

    // The point rotated about the centre by the angle in radians (sine and
    // cosine in single precision).
    QPointF translateFromPoint(const QPointF &point, const QPointF &center, double angle) const;

    static constexpr double kCornerRadius = 17.6;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_tagName = 0;
    bool m_isSelected = false;
    bool m_isDisableView = false;
    OrderTypeViewDelegate *m_delegate = nullptr;
    QColor m_borderColor;
};
