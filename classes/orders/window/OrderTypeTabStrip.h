#pragma once
// The strip of order-type tabs above an order window's page: one drawn tab
// per order type with its title label laid over it, left to right normal,
// time-specified, OCO, IFD, IFO, streaming. A tab whose type has no order
// page is disabled, its title in the disabled text colour; a window that
// offers fewer types (a change or a repeat window) disables the others
// itself. The window is the tabs' delegate and owns the selection (it deselects every
// tab, selects the chosen one and redraws its borders). GUI thread.
#include <QList>
#include <QWidget>

class CustomOrderTypeView;
class OrderTypeViewDelegate;
class QLabel;

class OrderTypeTabStrip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTabHeight = 28;

    explicit OrderTypeTabStrip(QWidget *parent = nullptr);

    void setDelegate(OrderTypeViewDelegate *delegate);

    // The tab and its label by order type (0 to 5), or null.
    CustomOrderTypeView *orderTypeViewWithTag(int tag) const;
    QLabel *labelWithTag(int tag) const;
    // All six, left to right.
    const QList<CustomOrderTypeView *> &orderTypeViews() const { return m_tabs; }

    CustomOrderTypeView *normalOrderTypeView() const { return orderTypeViewWithTag(0); }
    CustomOrderTypeView *ocoOrderTypeView() const { return orderTypeViewWithTag(1); }
    CustomOrderTypeView *ifDoneOrderTypeView() const { return orderTypeViewWithTag(2); }
    CustomOrderTypeView *ifOcoOrderTypeView() const { return orderTypeViewWithTag(3); }
    CustomOrderTypeView *streamingOrderTypeView() const { return orderTypeViewWithTag(4); }
    CustomOrderTypeView *timeOrderTypeView() const { return orderTypeViewWithTag(5); }
    QLabel *labelNormalOrderType() const { return labelWithTag(0); }
    QLabel *labelOcoOrderType() const { return labelWithTag(1); }
    QLabel *labelIfDoneOrderType() const { return labelWithTag(2); }
    QLabel *labelIfOcoOrderType() const { return labelWithTag(3); }
    QLabel *labelStreamingOrderType() const { return labelWithTag(4); }
    QLabel *labelTimeOrderType() const { return labelWithTag(5); }

    // Disables the tabs of the types without a page, and colours the titles
    // (the theme's label colour, or its disabled colour).
    void refreshEnabledTabs();
    // Retitles the labels (the language may have changed).
    void setLabelTitles();
    // Only the tab of the type shows (a window of one order type), at the
    // left, twice as wide as in the full strip; -1 shows all six again.
    void showOnlyTab(int tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutTabs();

    QList<CustomOrderTypeView *> m_tabs;
    QList<QLabel *> m_labels;
    int m_onlyTag = -1;
};
