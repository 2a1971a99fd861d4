/*
 * Builds a dialog with two list pages in a tab view above a close button. Both pages receive the
 * sender and belong to the dialog, which deletes them with itself. The button and the
 * closeRequested signal of either page end in the same reject, which closes the modal run begun by
 * showModalWindowWithParentWindow.
 */
#include "chart/alerts/OtherChartDataDlgCtrl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include "chart/alerts/ChartDataListPages.h"
#include "chart/alerts/ChartDataWindows.h"
#include "core/LocalizedText.h"
#include "ui/kit/TooltipSetting.h"

OtherChartDataDlgCtrl::OtherChartDataDlgCtrl(int tabIndex, int selectedIndex, ChartDataSender *sender, QWidget *parent)
    : QDialog(parent),
      m_chartSender(sender)
{
    setObjectName(QStringLiteral("OtherChartDataDlgCtrl"));
    // The selection goes only to the page of the requested tab. With tabIndex 0 and selectedIndex
    // 3, the comment list gets 3 and the alert list gets -1.
    m_commentListView = new CommentListView(tabIndex == 0 ? selectedIndex : -1, sender, this);
    m_alertListView = new AlertListView(tabIndex != 0 ? selectedIndex : -1, sender, this);
    m_tabView = new QTabWidget(this);
    m_tabView->setObjectName(QStringLiteral("tabView"));
    m_tabView->addTab(m_commentListView, localizedString(QStringLiteral("OCDD_COMMENT_TITLE")));
    m_tabView->addTab(m_alertListView, localizedString(QStringLiteral("OCDD_ALERT_TITLE")));
    // Without a chart screen every tab but the comments tab.
    m_tabView->setTabEnabled(0, sender != nullptr);
    // A request for tab 0 without a sender opens tab 1 instead, since tab 0 has just been
    // disabled.
    m_tabView->setCurrentIndex(tabIndex == 0 && sender ? 0 : 1);
    m_closeBtn = new QPushButton(localizedString(QStringLiteral("OCDD_CLOSE")), this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    if (TooltipSetting::isShowTooltip())
        m_closeBtn->setToolTip(localizedString(QStringLiteral("OCDL_tt_closeButton")));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_closeBtn);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_tabView, 1);
    top->addLayout(buttons);
    setWindowTitle(localizedString(QStringLiteral("OCDD_WINDOW_TITLE")));
    ChartDataWindows::applyTheme(this, {});
    setMinimumSize(640, 360);

    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_commentListView, &ChartDataListPage::closeRequested, this, &QDialog::reject);
    connect(m_alertListView, &ChartDataListPage::closeRequested, this, &QDialog::reject);
}

OtherChartDataDlgCtrl::~OtherChartDataDlgCtrl() = default;

void OtherChartDataDlgCtrl::showModalWindowWithParentWindow(QWidget *parent)
{
    ChartDataWindows::runModal(this, parent);
}
