#pragma once
// A split view that stacks its subviews from the top with horizontal
// dividers, and tells its delegate after it resized them: when it was
// resized itself and when the user dragged a divider (subviewsResized). Its
// dividers keep the arrow cursor over views that are not its own.
#include <QSplitter>

class CVNSplitView : public QSplitter
{
    Q_OBJECT
public:
    static constexpr int kDividerThickness = 3;

    explicit CVNSplitView(QWidget *parent = nullptr);

    double dividerThickness() const { return handleWidth(); }
    // The subviews' heights, from the top.
    QList<int> subviewHeights() const { return sizes(); }
    // Puts divider `index` at `position` from the top (the views above and
    // below it share the change).
    void setPosition(int position, int index);
    // Lays the subviews out again to fill the view, keeping their shares.
    void adjustSubviews();

signals:
    void subviewsResized(CVNSplitView *splitView);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
