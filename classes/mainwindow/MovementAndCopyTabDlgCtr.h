#pragma once
// The move/copy dialog of the tab strip: where the selected tab goes, and
// whether it is moved or copied. The list offers one row per tab in use
// (the place in front of that tab) and a last row (the end of the row). The
// copy box is offered only while fewer than 8 tabs are in use, and ticking
// it is refused with the 64-chart alert when the copy would bring the charts
// of all tabs above 64. OK reports the source and destination positions to
// the delegate (no row chosen: the destination is the source). Modal; GUI
// thread only.
#include <QDialog>
#include <QList>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class CustomTab;

class MovementAndCopyTabDlgCtrDelegate
{
public:
    virtual ~MovementAndCopyTabDlgCtrDelegate() = default;
    virtual void movementTabFromIndex(qint64 fromIndex, qint64 toIndex) = 0;
    virtual void copyTabFromIndex(qint64 fromIndex, qint64 toIndex) = 0;
};

class MovementAndCopyTabDlgCtr : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxTabs = 8;
    static constexpr int kMaxChartsInAllTabs = 64;

    // What the dialog asks of the main window before it allows a copy:
    // the charts of all tabs, the charts of the tab at a position, and the
    // alert of the 64-chart limit for copies. Unset: no charts, no alert.
    struct ChartCounts
    {
        std::function<int()> getNumberOfChartAllTabs;
        std::function<int(qint64 position)> getNumberOfChartAtTabIndex;
        std::function<void()> alertOver64ChartWhenCopyTab;
    };

    explicit MovementAndCopyTabDlgCtr(QWidget *parent = nullptr);
    ~MovementAndCopyTabDlgCtr() override;

    // Before the window is shown.
    void setArrayTabEnable(const QList<CustomTab *> &tabs) { m_arrayTabEnable = tabs; }
    const QList<CustomTab *> &arrayTabEnable() const { return m_arrayTabEnable; }
    void setFromIndex(qint64 index) { m_fromIndex = index; }
    qint64 fromIndex() const { return m_fromIndex; }
    void setChartCounts(ChartCounts counts) { m_chartCounts = std::move(counts); }
    MovementAndCopyTabDlgCtrDelegate *delegate() const { return m_delegate; }
    void setDelegate(MovementAndCopyTabDlgCtrDelegate *delegate) { m_delegate = delegate; }

    // Builds and fills the window (once; showing does it too).
    void windowDidLoad();
    // Centred over the parent, run modally above it; returns when closed.
    void showModalWindowWithParentWindow(QWidget *parent);

    // Table data source: one row per tab in use plus the end of the row
    // (none when no list was given).
    int numberOfRowsInTableView() const;
    QString tableView(int row) const;

    void btnYesClicked();
    void btnCancelClicked();
    void actCbConfirmCopyChecked();

    QLabel *lblTitle1() const { return m_lblTitle1; }
    QLabel *lblTitle2() const { return m_lblTitle2; }
    QCheckBox *cbConfirmCopy() const { return m_cbConfirmCopy; }
    QLabel *cbConfirmLbl() const { return m_cbConfirmLbl; }
    QTableWidget *tableWidget() const { return m_tableView; }
    QPushButton *btnOK() const { return m_btnOK; }
    QPushButton *btnCancel() const { return m_btnCancel; }

private:
    QList<CustomTab *> m_arrayTabEnable;
    qint64 m_fromIndex = 0;
    ChartCounts m_chartCounts;
    MovementAndCopyTabDlgCtrDelegate *m_delegate = nullptr;
    bool m_loaded = false;
    QLabel *m_lblTitle1 = nullptr;
    QLabel *m_lblTitle2 = nullptr;
    QCheckBox *m_cbConfirmCopy = nullptr;
    QLabel *m_cbConfirmLbl = nullptr;
    QTableWidget *m_tableView = nullptr;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
