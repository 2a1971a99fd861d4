#pragma once
// The alert and comment lists window: the comments on tab 0 and the price
// alerts on tab 1, whatever their pair. Opened from a chart screen (which
// may then show one comment or alert) or, without one, from the rate
// screens, order and quick-order windows on the alerts tab; without a
// chart screen the comments tab cannot be chosen. Modal; GUI thread.
#include <QDialog>

class AlertListView;
class ChartDataSender;
class CommentListView;
class QPushButton;
class QTabWidget;

class OtherChartDataDlgCtrl : public QDialog
{
    Q_OBJECT
public:
    // tabIndex 0 comments, 1 alerts; selectedIndex the list position to
    // preselect on that tab (-1 none); sender the chart screen or none.
    OtherChartDataDlgCtrl(int tabIndex, int selectedIndex, ChartDataSender *sender, QWidget *parent = nullptr);
    ~OtherChartDataDlgCtrl() override;

    // Centred over the parent and modal above it until it closes.
    void showModalWindowWithParentWindow(QWidget *parent);

    QTabWidget *tabView() const { return m_tabView; }
    QPushButton *closeBtn() const { return m_closeBtn; }
    CommentListView *commentListView() const { return m_commentListView; }
    AlertListView *alertListView() const { return m_alertListView; }

private:
    ChartDataSender *m_chartSender = nullptr;
    QTabWidget *m_tabView = nullptr;
    QPushButton *m_closeBtn = nullptr;
    CommentListView *m_commentListView = nullptr;
    AlertListView *m_alertListView = nullptr;
};
