/*
 * Shows the rows about to be settled as plain text and records whether the user confirmed them.
 * The constructor fills the table once from the owner's rows, and each button sets the answer
 * before ending the dialog. The owner runs it modally and reads isWindowClose() afterwards;
 * nothing is sent from here. While it stands it listens for tooltip changes, and it stops
 * listening as soon as it ends.
 */
#include "settlement/bulk/CloseOrderFromPostionGatherConfirmDlg.h"

#include <QPushButton>
#include <QTableWidget>

#include "core/LocalizedText.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "settlement/common/SettlementUi.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"

namespace {

constexpr int kMargin = 10;

} // namespace

CloseOrderFromPostionGatherConfirmDlg::CloseOrderFromPostionGatherConfirmDlg(
    const QList<CloseOrderFromPositionGatherModel> &dataList, QWidget *parent)
    : WindowOrderedModal(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("CloseOrderFromPostionGatherConfirmDlg"));
    setWindowTitle(localizedString(QStringLiteral("COC_Win_Title")));
    const gathertable::Content content = gathertable::buildContent(this, gathertable::Kind::Confirmation);
    m_orderDataTable = content.table;
    content.view->move(kMargin, kMargin);
    // The lots are read from the owner's steppers now and kept as text. The list itself is not
    // stored, so later changes of the owner's rows do not show here.
    gathertable::fillTable(m_orderDataTable, gathertable::Kind::Confirmation, dataList);
    const int w = content.view->width() + 2 * kMargin;
    // Needs the view already moved to its margin. With a view 235 high at 10, bottom() is 244, the
    // buttons stand at 254 and the window becomes 254 + 28 + 10 = 292 high.
    const int y = content.view->geometry().bottom() + 10;
    m_btnCancel = new QPushButton(localizedString(QStringLiteral("COC_Btn_Back")), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnOrder = new QPushButton(localizedString(QStringLiteral("CO_btnOrder")), this);
    m_btnOrder->setObjectName(QStringLiteral("btnOrder"));
    m_btnOrder->setDefault(true);
    for (QPushButton *b : {m_btnCancel, m_btnOrder})
        b->resize(110, 28);
    settlementui::placeConfirmationButtons(m_btnCancel, m_btnOrder, w - kMargin, y);
    setFixedSize(w, y + 28 + kMargin);
    settlementui::paintBackground(this, ColorDataBases::colorTheme());
    for (QPushButton *b : {m_btnOrder, m_btnCancel})
        settlementui::paintButton(b);
    connect(m_btnOrder, &QPushButton::clicked, this, &CloseOrderFromPostionGatherConfirmDlg::clickOrder);
    connect(m_btnCancel, &QPushButton::clicked, this, &CloseOrderFromPostionGatherConfirmDlg::clickBack);
    // A QPointer and not a bare this, because the dialog may be gone by the time the call runs on
    // the main thread; it is tested there, right before use.
    QPointer<CloseOrderFromPostionGatherConfirmDlg> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, TooltipSetting::kChangeTooltipNotification,
                                                              [self](const platform::Notification &) {
                                                                  platform::runOnMain(self.data(), [self] {
                                                                      if (self)
                                                                          self->changeToolTip();
                                                                  });
                                                              });
    changeToolTip();
}

// done() removes the observer as well; this covers a dialog destroyed without having been ended.
CloseOrderFromPostionGatherConfirmDlg::~CloseOrderFromPostionGatherConfirmDlg()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void CloseOrderFromPostionGatherConfirmDlg::changeToolTip()
{
    m_btnOrder->setToolTip(settlementui::tooltip("CO_Tooltip_btnOrder"));
    m_btnCancel->setToolTip(settlementui::tooltip("CO_Tooltip_btnCancel"));
}

// The answer is set before done(), since that ends the modal run after which the owner reads it.
void CloseOrderFromPostionGatherConfirmDlg::clickOrder()
{
    m_isWindowClose = true;
    done(QDialog::Accepted);
}

void CloseOrderFromPostionGatherConfirmDlg::clickBack()
{
    m_isWindowClose = false;
    done(QDialog::Rejected);
}

// Both buttons end here. An ending through neither of them leaves m_isWindowClose at its initial
// false, so it counts as going back.
void CloseOrderFromPostionGatherConfirmDlg::done(int result)
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    WindowOrderedModal::done(result);
}
