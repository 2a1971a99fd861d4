// The main window's answers to the window requests for the dialogs of which
// only one may exist: MainWinDialogs keeps them.
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWinDialogs.h"

// Passes each call straight to m_dialogs with its arguments unchanged and in the same order, and
// holds no dialog state here. The getters return whatever pointer m_dialogs gives, and the openers
// return nothing. m_dialogs starts out null and is used without a check, so it must be set before
// any of these calls.
QWidget *MainWinCtr::closeOrderDialog()
{
    return m_dialogs->closeOrderDialog();
}

QWidget *MainWinCtr::closeOrderFromPosDlg()
{
    return m_dialogs->closeOrderFromPosDlg();
}

QWidget *MainWinCtr::packCloseOrderDlg()
{
    return m_dialogs->packCloseOrderDlg();
}

QWidget *MainWinCtr::allCloseOrerDlgCtrl()
{
    return m_dialogs->allCloseOrerDlgCtrl();
}

QWidget *MainWinCtr::swapPointTransferDlgCtrl()
{
    return m_dialogs->swapPointTransferDlgCtrl();
}

// closeType is not checked here; an out-of-range value reaches MainWinDialogs as given.
void MainWinCtr::openCloseOrderWithType(int closeType, const PositionRow &positionItem, QWidget *window)
{
    m_dialogs->openCloseOrderWithType(closeType, positionItem, window);
}

void MainWinCtr::showCloseOrderFromPosition(const PositionList &positions, QWidget *sender, int parentFrm)
{
    m_dialogs->showCloseOrderFromPosition(positions, sender, parentFrm);
}

void MainWinCtr::showPackageCloseOrderDlg(const QString &symbolCode, const QString &side, const PositionList &posItem,
                                          const RateRow &rateItem, int showWith, QWidget *window,
                                          bool callFromPositionList)
{
    // symbolCode and side are both QString, so swapping them would still compile.
    m_dialogs->showPackageCloseOrderDlg(symbolCode, side, posItem, rateItem, showWith, window, callFromPositionList);
}

void MainWinCtr::showAllCloseOrderDlg(QWidget *window)
{
    m_dialogs->showAllCloseOrderDlg(window);
}

// The positions come first here, whereas showPackageCloseOrderDlg takes them after symbolCode and
// side.
void MainWinCtr::showSwapPointTransferDlg(const PositionList &positions, const QString &symbolCode,
                                          const QString &side, QWidget *sender, int parentFrm)
{
    m_dialogs->showSwapPointTransferDlg(positions, symbolCode, side, sender, parentFrm);
}
