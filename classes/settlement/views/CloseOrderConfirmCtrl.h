#pragma once
// The confirmation of a settlement order (and of a settlement order's
// change): the order's summary (type, side, execution, price or trail
// width, activation price, expiry; the second leg of an OCO order to the
// right) above a one-row table of the position. OK ("CLF_Button_Order")
// closes it and then tells the owner to send; Back closes it and nothing is
// sent. A stacked window that grows and shrinks with the rows shown; the
// owner runs it modally. GUI thread (refreshPosList from any).
#include <QDateTime>
#include <QPointer>
#include <memory>
#include <optional>
#include "WebService/dto/PositionSearchDtos.h"
#include "ui/kit/DynamicWindow.h"

class CloseOrderListCtrl;
class ConfirmCloseOrderDelegate;
class QLabel;
class QPushButton;

class CloseOrderConfirmCtrl : public DynamicWindow
{
    Q_OBJECT
public:
    explicit CloseOrderConfirmCtrl(QWidget *parent = nullptr);
    ~CloseOrderConfirmCtrl() override;

    // ---- Set by the owner before the set-up ----
    void setDelegate(ConfirmCloseOrderDelegate *delegate) { m_delegate = delegate; }
    // The position and its pair's display text.
    void setPosItem(const std::shared_ptr<const PositionSearchDtos> &posItem, const QString &pairText);
    void setRateNormalStr(const QString &text) { m_rateNormalStr = text; }
    void setRateOCOStr(const QString &text) { m_rateOCOStr = text; }
    void setTrailMarginValue(const QString &text) { m_trailMarginValue = text; }
    void setTrailMarginOCOValue(const QString &text) { m_trailMarginOCOValue = text; }
    void setDateNormal(const std::optional<QDateTime> &date) { m_dateNormal = date; }
    void setDateMargin(const std::optional<QDateTime> &date) { m_dateMargin = date; }
    void setHourString(const QString &text) { m_hourString = text; }
    void setExcutionStr(const QString &text) { m_excutionStr = text; }
    void setActivateStr(const QString &text) { m_activateStr = text; }

    // The codes (page, first execution, expiry, second execution) and the
    // lots; without a position nothing happens.
    void setUpViewWithOrderType(qint64 orderType, qint64 excutionType, qint64 timeLimitValue, qint64 excutionOCO,
                                const QString &lotNumber);
    // Over the owner: the window's origin at the rectangle's, their
    // bottom-left corners (again when the window shows, its frame known).
    virtual void reLocateWindow(const QRect &frame, QWidget *window);
    // Runs modally above the parent; returns when it has closed.
    void showModalWindowWithParentWindow(QWidget *parent);
    // A pushed record of the position while the window is open.
    void refreshPosList(const PositionSearchDtos &record);

    // ---- OK and Back ----
    void clickConfirm();
    void clickCancel();
    // 1 after OK, 2 after Back, 0 while open.
    int buttonResult() const { return m_buttonResult; }

    // ---- What it shows ----
    DynamicWindow *dynamicWin() { return this; }
    QWidget *vCommon() const { return m_vCommon; }
    QWidget *vNormal() const { return m_vNormal; }
    QWidget *vActiveRate() const { return m_vActiveRate; }
    QWidget *vRateNormal() const { return m_vRateNormal; }
    QWidget *vTimeLimit() const { return m_vTimeLimit; }
    QWidget *vTimeSpec() const { return m_vTimeSpec; }
    QWidget *vOCO2() const { return m_vOCO2; }
    QLabel *lblHeaderNormal() const { return m_lblHeaderNormal; }
    QLabel *lblMethodValue() const { return m_lblMethodValue; }
    QLabel *lblSellBuyNormalValue() const { return m_lblSellBuyNormalValue; }
    QLabel *lblExcutionNormalValue() const { return m_lblExcutionNormalValue; }
    QLabel *lblRateNormal() const { return m_lblRateNormal; }
    QLabel *lblRateNormalValue() const { return m_lblRateNormalValue; }
    QLabel *lblActivateValue() const { return m_lblActivateValue; }
    QLabel *lblTimeLimitNormalValue() const { return m_lblTimeLimitNormalValue; }
    QLabel *lblTimeSpecValueDate() const { return m_lblTimeSpecValueDate; }
    QLabel *lblTimeSpecValueHour() const { return m_lblTimeSpecValueHour; }
    QLabel *lblExcutionOCOValue() const { return m_lblExcutionOCOValue; }
    QLabel *lblRateOCO() const { return m_lblRateOCO; }
    QLabel *lblRateOCOValue() const { return m_lblRateOCOValue; }
    QLabel *lblHeaderOCO2() const { return m_lblHeaderOCO2; }
    QPushButton *btnConfirm() const { return m_btnConfirm; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    CloseOrderListCtrl *closeOrderListCtrl() const { return m_closeOrderListCtrl; }
    bool isRowShown(const QWidget *row) const;

protected:
    // The position part of the window, made once (before the first fill):
    // the one-row table of the position in the table area, the rows' stack
    // set up with margins of 0 (top), 5 (left) and 50 (bottom).
    virtual void buildPositionTable();
    // Fills the position part for the lots given.
    virtual void loadPositionTable();
    // After the rows are filled.
    virtual void viewDisplayed() {}
    // The stack: the common part alone with the margins, as wide as it,
    // the first leg's rows below it.
    void setUpRows(double top, double left, double bottom);
    QWidget *vTableView() const { return m_vTableView; }
    const std::shared_ptr<const PositionSearchDtos> &posItem() const { return m_posItem; }
    qint64 orderTypeValue() const { return m_orderTypeValue; }
    // Where the bottom-left corner of the frame goes.
    void setAnchor(const QPoint &bottomLeft);
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void moveToAnchor();
    void buildRows();
    void displayView();
    void doChangeExcution();
    void doChangeExcutionOCO();
    void showValue();
    void displayRateOrTrail();
    void displayTimeNormal();
    void displayTimeSpec();
    void changeToolTip();
    void loadRow(const PositionSearchDtos &record);
    QString dateText(const std::optional<QDateTime> &date) const;

    ConfirmCloseOrderDelegate *m_delegate = nullptr;
    std::shared_ptr<const PositionSearchDtos> m_posItem;
    QString m_pairText;
    QString m_rateNormalStr;
    QString m_rateOCOStr;
    QString m_trailMarginValue;
    QString m_trailMarginOCOValue;
    std::optional<QDateTime> m_dateNormal;
    std::optional<QDateTime> m_dateMargin;
    QString m_hourString;
    QString m_excutionStr;
    QString m_activateStr;
    qint64 m_orderTypeValue = 0;
    qint64 m_excutionConditionValue = 0;
    qint64 m_timeLimitValue = 0;
    qint64 m_excutionValue2 = 0;
    QString m_currentLot;
    int m_buttonResult = 0;
    bool m_built = false;
    bool m_inModalRun = false;
    // The owner's bottom-left corner the frame's is put at.
    std::optional<QPoint> m_anchor;
    bool m_confirmPending = false;

    CloseOrderListCtrl *m_closeOrderListCtrl = nullptr;
    QWidget *m_vCommon = nullptr;
    QWidget *m_vTableView = nullptr;
    QWidget *m_vNormal = nullptr;
    QWidget *m_vActiveRate = nullptr;
    QWidget *m_vRateNormal = nullptr;
    QWidget *m_vTimeLimit = nullptr;
    QWidget *m_vTimeSpec = nullptr;
    QWidget *m_vOCO2 = nullptr;
    QLabel *m_lblBGNormal = nullptr;
    QLabel *m_lblBGOCO = nullptr;
    QLabel *m_lblHeaderNormal = nullptr;
    QLabel *m_lblMethod = nullptr;
    QLabel *m_lblMethodValue = nullptr;
    QLabel *m_lblSellBuyNormal = nullptr;
    QLabel *m_lblSellBuyNormalValue = nullptr;
    QLabel *m_imgSellBuyNormalValue = nullptr;
    QLabel *m_lblExcutionNormal = nullptr;
    QLabel *m_lblExcutionNormalValue = nullptr;
    QLabel *m_lblRateNormal = nullptr;
    QLabel *m_lblRateNormalValue = nullptr;
    QLabel *m_lblActivate = nullptr;
    QLabel *m_lblActivateValue = nullptr;
    QLabel *m_lblTimeLimitNormal = nullptr;
    QLabel *m_lblTimeLimitNormalValue = nullptr;
    QLabel *m_lblTimeSpec = nullptr;
    QLabel *m_lblTimeSpecValueDate = nullptr;
    QLabel *m_lblTimeSpecValueHour = nullptr;
    QLabel *m_lblHeaderOCO2 = nullptr;
    QLabel *m_lblSellBuyOCO = nullptr;
    QLabel *m_lblSellBuyOCOValue = nullptr;
    QLabel *m_imgSellBuyOCOValue = nullptr;
    QLabel *m_lblExcutionOCO = nullptr;
    QLabel *m_lblExcutionOCOValue = nullptr;
    QLabel *m_lblRateOCO = nullptr;
    QLabel *m_lblRateOCOValue = nullptr;
    QLabel *m_lblTimeLimitOCO = nullptr;
    QLabel *m_lblTimeLimitOCOValue = nullptr;
    QPushButton *m_btnConfirm = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
