#pragma once
// The account family: the account services' windows other areas open (the
// account area answers). The base opens none (a fault: CVN_UNANSWERED) and
// finds none. GUI thread.
#include <QList>
#include <QString>
#include <memory>
#include "mainwindow/api/RequestFamily.h"

class QWidget;
struct PositionSearchDtos;

class AccountRequests
{
public:
    using PositionList = QList<std::shared_ptr<const PositionSearchDtos>>;

    virtual ~AccountRequests() = default;

    // The swap-point transfer window for the positions of a pair and side
    // (one in the whole program: the open one is kept); parentFrm is the
    // calling screen's type; and whether there is one (the position list's
    // button follows it).
    virtual void showSwapPointTransferDlg(const PositionList &positions, const QString &symbolCode, const QString &side,
                                          QWidget *sender, int parentFrm)
    {
        (void)positions, (void)symbolCode, (void)side, (void)sender, (void)parentFrm;
        CVN_UNANSWERED("showSwapPointTransferDlg");
    }
    virtual bool canShowSwapPointTransferDlg() const { return false; }
    // That window, or null.
    virtual QWidget *swapPointTransferDlgCtrl() { return nullptr; }
};

AccountRequests &accountRequests();
void setAccountRequests(AccountRequests *answer);
