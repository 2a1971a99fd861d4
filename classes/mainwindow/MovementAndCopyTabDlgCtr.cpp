/*
 * Builds the dialog on first showing from the tab list, source position and chart counts set
 * beforehand, and turns the answer into one call on the delegate. Showing runs windowDidLoad,
 * which computes the rows and the state of the copy box a single time, so values set afterwards do
 * not change them. Ticking the box goes through the chart limit check, and OK reads the selected
 * row and the box. A row number is used directly as the destination position, so the rows must
 * stay in the order of m_arrayTabEnable.
 */
#include "mainwindow/MovementAndCopyTabDlgCtr.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/LocalizedText.h"
#include "mainwindow/CustomTab.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/kit/ModalWindow.h"

MovementAndCopyTabDlgCtr::MovementAndCopyTabDlgCtr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MovementAndCopyTabDlgCtr"));
}

MovementAndCopyTabDlgCtr::~MovementAndCopyTabDlgCtr() = default;

void MovementAndCopyTabDlgCtr::windowDidLoad()
{
    // A second run would create another set of widgets and connect the buttons again, so a later
    // call leaves the built window as it is.
    if (m_loaded)
        return;
    m_loaded = true;

    m_lblTitle1 = new QLabel(this);
    m_lblTitle2 = new QLabel(this);
    m_tableView = new QTableWidget(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_cbConfirmCopy = new QCheckBox(this);
    m_cbConfirmCopy->setObjectName(QStringLiteral("cbConfirmCopy"));
    m_cbConfirmLbl = new QLabel(this);
    m_btnOK = new QPushButton(this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));

    // One column of names, rows chosen whole, nothing edited.
    m_tableView->setColumnCount(1);
    m_tableView->setHorizontalHeaderLabels({QStringLiteral("name")});
    m_tableView->horizontalHeader()->hide();
    m_tableView->verticalHeader()->hide();
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With 3 tabs this gives 4 rows: rows 0 to 2 stand for the tabs and row 3 for the end.
    const int rows = numberOfRowsInTableView();
    m_tableView->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        m_tableView->setItem(row, 0, new QTableWidgetItem(tableView(row)));
    // No row starts out chosen, which btnYesClicked relies on to tell "nothing picked" from a real
    // destination.
    m_tableView->clearSelection();
    m_tableView->setCurrentItem(nullptr);

    auto *copyRow = new QHBoxLayout;
    copyRow->addWidget(m_cbConfirmCopy);
    copyRow->addWidget(m_cbConfirmLbl);
    copyRow->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnOK);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_lblTitle1);
    top->addWidget(m_lblTitle2);
    top->addWidget(m_tableView, 1);
    top->addLayout(copyRow);
    top->addLayout(buttons);
    resize(340, 320);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogThemeColors::colorTheme());
    setPalette(pal);
    setAutoFillBackground(true);
    for (QWidget *w : {static_cast<QWidget *>(m_lblTitle1), static_cast<QWidget *>(m_lblTitle2),
                       static_cast<QWidget *>(m_cbConfirmCopy)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, DialogThemeColors::colorString());
        w->setPalette(p);
    }
    // This label takes over the caption of the copy box when the box is disabled, hence its own
    // grey colour.
    QPalette grey = m_cbConfirmLbl->palette();
    grey.setColor(QPalette::WindowText, QColor(Qt::lightGray));
    m_cbConfirmLbl->setPalette(grey);

    setWindowTitle(localizedString(QStringLiteral("NW_movementCopy_dialog_window_title")));
    m_lblTitle1->setText(localizedString(QStringLiteral("NW_movementCopy_dialog_title1")));
    m_lblTitle2->setText(localizedString(QStringLiteral("NW_movementCopy_dialog_title2")));
    const QString copyText = localizedString(QStringLiteral("NW_movementCopy_dialog_confirm_copy"));
    m_cbConfirmCopy->setChecked(false);
    m_cbConfirmLbl->setText(copyText);
    m_btnOK->setText(localizedString(QStringLiteral("NW_movementCopy_dialog_OK")));
    m_btnCancel->setText(localizedString(QStringLiteral("NW_movementCopy_dialog_Cancel")));

    // A copy needs a free slot: with 8 tabs in use the box is greyed.
    if (m_arrayTabEnable.size() > kMaxTabs - 1) {
        // 8 tabs land here (8 > 7), 7 tabs in the other branch. The caption moves between the box
        // and the grey label, so it is shown by one of them and not twice.
        m_cbConfirmCopy->setEnabled(false);
        m_cbConfirmCopy->setText(QString());
        m_cbConfirmLbl->show();
    } else {
        m_cbConfirmCopy->setEnabled(true);
        m_cbConfirmCopy->setText(copyText);
        m_cbConfirmLbl->hide();
    }

    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &MovementAndCopyTabDlgCtr::btnYesClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &MovementAndCopyTabDlgCtr::btnCancelClicked);
    // clicked, unlike toggled, is not emitted by setChecked, so the handler can untick the box
    // without calling itself again.
    connect(m_cbConfirmCopy, &QCheckBox::clicked, this, &MovementAndCopyTabDlgCtr::actCbConfirmCopyChecked);
}

void MovementAndCopyTabDlgCtr::showModalWindowWithParentWindow(QWidget *parent)
{
    // Built first, because the window gets its size of 340 by 320 there and centring comes after.
    windowDidLoad();
    if (parent)
        attachWindowAboveParent(this, parent);
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

int MovementAndCopyTabDlgCtr::numberOfRowsInTableView() const
{
    return m_arrayTabEnable.isEmpty() ? 0 : int(m_arrayTabEnable.size()) + 1;
}

QString MovementAndCopyTabDlgCtr::tableView(int row) const
{
    // A null entry keeps its row with an empty text, so the rows after it still match their
    // positions in the list.
    if (row >= 0 && row < m_arrayTabEnable.size())
        return m_arrayTabEnable[row] ? m_arrayTabEnable[row]->getLabel() : QString();
    // Reached by the index just past the tabs, and also by a negative or larger one.
    return localizedString(QStringLiteral("NW_movementCopy_dialog_lastTab"));
}

void MovementAndCopyTabDlgCtr::actCbConfirmCopyChecked()
{
    // Unticking needs no check, as a move adds no charts.
    if (!m_cbConfirmCopy || !m_cbConfirmCopy->isChecked())
        return;
    // A count function that is not set contributes 0, so the limit is then judged on the other
    // count alone.
    const int all = m_chartCounts.getNumberOfChartAllTabs ? m_chartCounts.getNumberOfChartAllTabs() : 0;
    const int source = m_chartCounts.getNumberOfChartAtTabIndex ? m_chartCounts.getNumberOfChartAtTabIndex(m_fromIndex)
                                                                : 0;
    // The copy adds the source's charts a second time. With 60 charts in all, a source tab of 4
    // gives 64 and is allowed, one of 5 gives 65 and is refused.
    if (all + source > kMaxChartsInAllTabs) {
        if (m_chartCounts.alertOver64ChartWhenCopyTab)
            m_chartCounts.alertOver64ChartWhenCopyTab();
        m_cbConfirmCopy->setChecked(false);
    }
}

void MovementAndCopyTabDlgCtr::btnYesClicked()
{
    // Starts as the source, so OK with no row chosen reports the same position twice; the call to
    // the delegate is still made.
    qint64 destination = m_fromIndex;
    if (m_tableView) {
        // One column and single selection mean at most one item here. With 3 tabs the last row
        // yields 3, one past the last tab position.
        const QList<QTableWidgetItem *> chosen = m_tableView->selectedItems();
        if (!chosen.isEmpty())
            destination = chosen.first()->row();
    }
    const bool copy = m_cbConfirmCopy && m_cbConfirmCopy->isChecked();
    // The dialog is accepted before the delegate acts, so the tab change does not happen under an
    // open dialog.
    accept();
    if (!m_delegate)
        return;
    if (copy)
        m_delegate->copyTabFromIndex(m_fromIndex, destination);
    else
        m_delegate->movementTabFromIndex(m_fromIndex, destination);
}

// The delegate hears nothing on cancel.
void MovementAndCopyTabDlgCtr::btnCancelClicked() { reject(); }
