#pragma once
// The account family: the account services' windows other areas open (the
// account area answers). The base opens none and finds none. GUI thread.
#include <QList>
#include <QString>
#include <memory>

class QWidget;
struct PositionSearchDtos;

class AccountRequests
{
public:
    using PositionList = QList<std::shared_ptr<const PositionSearchDtos>>;

    virtual ~AccountRequests() = default;

    // The swap-point transfer window for the positions of a pair and side
    // (one in the whole program: the open one is kept); parentFrm is the
    // calling screen's type.
    virtual void showSwapPointTransferDlg(const PositionList &positions, const QString &symbolCode, const QString &side,
                                          QWidget *sender, int parentFrm)
    {
        (void)positions, (void)symbolCode, (void)side, (void)sender, (void)parentFrm;
    }
    // That window, or null.
    virtual QWidget *swapPointTransferDlgCtrl() { return nullptr; }
};

AccountRequests &accountRequests();
void setAccountRequests(AccountRequests *answer);
