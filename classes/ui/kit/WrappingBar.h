#pragma once
// The layout of a screen's bar of controls: the leading controls from the
// left, the trailing ones at the right end, in one row while the bar is
// wide enough and wrapped onto more rows when it is not (the trailing ones
// then go right-aligned onto a row of their own), so that no control is
// squeezed below the width its text needs. The bar's height follows its
// width (heightForWidth).
//
// GUI thread.
#include <QLayout>
#include <QList>

class WrappingBar : public QLayout
{
public:
    explicit WrappingBar(QWidget *parent = nullptr);
    ~WrappingBar() override;

    void addLeading(QWidget *widget);
    void addTrailing(QWidget *widget);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

    // The height of the bar (a widget laid out by a WrappingBar) at the
    // width; its one-row height while it has no width yet.
    static int heightOf(const QWidget *bar, int width);

private:
    // Places the items in the rect (only measures when not placing); the
    // height taken.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    int m_leading = 0; // the first m_leading items lead, the rest trail
};
