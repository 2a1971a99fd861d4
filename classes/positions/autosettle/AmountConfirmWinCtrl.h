#pragma once
// The confirmation of an automatic-settlement setting before it is sent: a
// read-only summary (the basis, the upper and lower amounts, whether pending
// new orders are cancelled, whether locked positions are included, the date
// and time, and the time settlement's order cancellation) with OK and
// Cancel. buttonResult is 1 after OK, 2 after Cancel, 3 when closed
// otherwise. Modal. GUI thread.
#include <QLabel>
#include "ui/dialogs/ConfirmDlgCtrl.h"

class AmountConfirmWinCtrl : public ConfirmDlgCtrl
{
    Q_OBJECT
public:
    // The ten texts: the flag of the setting in force, the basis tag, the
    // order-cancel flag, the upper and lower amounts ("" when off), the time
    // flag, the date "yyyy/MM/dd", the time "HH:mm", the time order-cancel
    // flag, and the locked-positions value ("2" included, "1" not).
    AmountConfirmWinCtrl(const QString &flag, const QString &criterion, const QString &orderDelete,
                         const QString &upperAmount, const QString &lowerAmount, const QString &timeFlg,
                         const QString &specifiedDate, const QString &specifiedTime, const QString &timeDeleteFlg,
                         const QString &lockPosition);

    QLabel *titleAmountConfirmWinCtrl() const { return m_title; }
    QLabel *upperAmountLbl() const { return m_upperAmount; }
    QLabel *upperYenLbl() const { return m_upperYen; }
    QLabel *lowerAmountLbl() const { return m_lowerAmount; }
    QLabel *lowerYenLbl() const { return m_lowerYen; }
    QLabel *orderDeleteLbl() const { return m_orderDelete; }
    QLabel *includeLockPositionLbl() const { return m_includeLock; }
    QLabel *dateTimeAutoSettlementValue() const { return m_dateTimeValue; }
    QLabel *timeOrderDeleteFlgLbl() const { return m_timeOrderDelete; }

protected:
    void windowDidLoad() override;

private:
    QString m_flag, m_criterion, m_orderDeleteFlag, m_upperAmountText, m_lowerAmountText, m_timeFlg, m_specifiedDate,
        m_specifiedTime, m_timeDeleteFlg, m_lockPosition;
    QLabel *m_title = nullptr;
    QLabel *m_upperAmount = nullptr;
    QLabel *m_upperYen = nullptr;
    QLabel *m_lowerAmount = nullptr;
    QLabel *m_lowerYen = nullptr;
    QLabel *m_orderDelete = nullptr;
    QLabel *m_includeLock = nullptr;
    QLabel *m_dateTimeValue = nullptr;
    QLabel *m_timeOrderDelete = nullptr;
};
