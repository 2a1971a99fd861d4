#pragma once
// The order confirmation dialog: what is about to be ordered, row by row,
// with Order (send) and Back (return to the input). It knows nothing of
// orders: the order page on show builds it, fills its rows and hands it to
// its window, which places it, runs it modally and reads isCancelClick
// afterwards. Two columns for the two orders of an OCO pair: the right
// column starts beside leftView.
//
// Building (by the page): make the dialog, append each row's view() to
// viewList() (the row's data set first), for two columns setLeftView and
// setRightViews; hand it over unloaded. GUI thread only.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>

class DynamicWindow;
struct OrderConfirmDlgRows;
class QPushButton;

// The window that receives the dialog's outcome.
class OrderConfirmDelegate
{
public:
    virtual ~OrderConfirmDelegate() = default;
    // Order was clicked: send the order (before the modal run has returned).
    virtual void orderProcessing() = 0;
    // Back was clicked.
    virtual void clickBackOrderConfirm() {}
    // Whether clickBackOrderConfirm is answered (an optional operation).
    virtual bool respondsToClickBackOrderConfirm() const { return true; }
};

class OrderConfirmDlg : public QObject
{
    Q_OBJECT
public:
    static constexpr double kTopPading = 10;
    static constexpr double kLeftPading = 10;
    static constexpr double kBottomPading = 45;

    explicit OrderConfirmDlg(const QString &windowNibName = QStringLiteral("OrderConfirmDlg"));
    ~OrderConfirmDlg() override;
    // A dialog of the rows a page listed, not yet loaded.
    static std::unique_ptr<OrderConfirmDlg> withRows(const OrderConfirmDlgRows &rows);

    // ---- Building ----
    QList<QWidget *> &viewList() { return m_viewList; }
    void setViewList(const QList<QWidget *> &rows) { m_viewList = rows; }
    QWidget *leftView() const { return m_leftView; }
    void setLeftView(QWidget *row) { m_leftView = row; }
    QList<QWidget *> &rightViews() { return m_rightViews; }
    void setRightViews(const QList<QWidget *> &rows) { m_rightViews = rows; }

    // ---- Showing ----
    OrderConfirmDelegate *orderConfirmDelegate() const { return m_delegate; }
    void setOrderConfirmDelegate(OrderConfirmDelegate *d) { m_delegate = d; }
    // The dialog's window, built on first request (awakeFromNib).
    DynamicWindow *dynamicWindow();
    DynamicWindow *window() { return dynamicWindow(); }
    bool isWindowLoaded() const { return m_window != nullptr; }
    // Moves the dialog's window so that its centre lies on the rectangle's
    // centre (keeping its size); then the given window is made active and
    // brought to the front.
    void reLocateWindow(const QRect &rect, QWidget *child);
    // Runs the window modally above the parent; returns once it has closed.
    void showModalWindowWithParentWindow(QWidget *parent);

    // YES from loading until Order is clicked.
    bool isCancelClick() const { return m_isCancelClick; }
    QPushButton *btnOrder() const { return m_btnOrder; }
    QPushButton *btnBack() const { return m_btnBack; }

    // The buttons' actions.
    void clickOrderButton();
    void clickBackButton();
    // Re-applies the buttons' tooltips (on "changeTooltip" while open).
    void setToolTipOrdConfirmDlg();

private:
    void awakeFromNib();
    void windowWillClose();

    QList<QWidget *> m_viewList;
    QPointer<QWidget> m_leftView;
    QList<QWidget *> m_rightViews;
    OrderConfirmDelegate *m_delegate = nullptr;
    std::unique_ptr<DynamicWindow> m_window;
    QPushButton *m_btnOrder = nullptr;
    QPushButton *m_btnBack = nullptr;
    bool m_isCancelClick = true;
    bool m_closing = false;
};
