/*
 * Shows the rows of a package order in a read-only table and hands them to a delegate when the
 * user presses Order. The constructor builds the model, the table and the buttons; setOrderData
 * then stores the rows and gives the same shared objects to the model. The Order click passes on
 * the stored list, not the table's, so both are filled together in that one method.
 */
#include "positions/package/PackageOrderConfirmWinCtrl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "positions/common/ListCellDelegate.h"
#include "ui/kit/KeyedTableModel.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Answers the alignment role; for other roles the invalid QVariant leaves the choice to the view
// and its delegate.
QVariant centred(int role)
{
    return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignCenter)) : QVariant();
}

// An entry holds a title, a function for the shown text and one for the other roles. Order and
// number must agree with columnIdentifiers(), whose size drives the delegate and width loops in
// the constructor.
KeyedTableModel<PackageOrderData>::Columns confirmColumns()
{
    using Row = PackageOrderData;
    return {
        {text("POCWC_Symbol_Text_Header_Title"), [](const Row &r) { return r.symbolText; },
         [](const Row &, int role) -> QVariant {
             if (role == Qt::ForegroundRole)
                 return ListCellDelegate::pairTextColor();
             return centred(role);
         }},
        {text("POCWC_Lot_Header_Title"), [](const Row &r) { return textOrEmpty(r.lot); },
         [](const Row &, int role) -> QVariant {
             return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
         }},
        {text("POCWC_Straddle_Header_Title"),
         [](const Row &r) {
             // A leading number of 1 reads as cross and whatever else as no cross, so "2" and an
             // absent flag look alike here.
             return leadingInt(r.straddle) == 1 ? text("POS_ChangeInPackageWin_Straddle_Cross")
                                                : text("POS_ChangeInPackageWin_Straddle_NoCross");
         },
         [](const Row &, int role) { return centred(role); }},
        // A side that is absent or no number shows the sell badge.
        {text("POCWC_Sell_Buy_Header_Title"), [](const Row &) { return QVariant(); },
         [](const Row &r, int role) -> QVariant {
             // Side "1" (buy) takes badge type 3 and "2" (sell) type 2; the column has no display
             // text, so the badge stands alone.
             if (role == Qt::DecorationRole)
                 return ImageSellBuyManager::sharedInstance().pixmapWithType(leadingInt(r.side) == 1 ? 3 : 2);
             return QVariant();
         }},
    };
}

} // namespace

const QStringList &PackageOrderConfirmWinCtrl::columnIdentifiers()
{
    static const QStringList ids = {QStringLiteral("symbolText"), QStringLiteral("lot"), QStringLiteral("straddle"),
                                    QStringLiteral("side")};
    return ids;
}

PackageOrderConfirmWinCtrl::PackageOrderConfirmWinCtrl(QWidget *parent)
    : WindowOrderedModal(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("PackageOrderConfirmWinCtrl"));
    setWindowTitle(text("POCWC_Window_Confirm_Title"));
    setBackgroundColour(this, ColorDataBases::colorTheme());

    // Keyed by the pair: a pair stands in one row of the table.
    m_model = new KeyedTableModel<PackageOrderData>([](const PackageOrderData &r) { return r.symbolText; },
                                                    confirmColumns(), this);
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setModel(m_model);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setShowGrid(false);
    m_tableView->verticalHeader()->hide();
    // Fixed mode keeps the user from dragging rows away from the height set next.
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableView->verticalHeader()->setDefaultSectionSize(fixedRowHeight());
    auto *cells = new ListCellDelegate(m_tableView);
    m_tableView->setItemDelegate(cells);
    // One delegate for every column: the header's set-up gives it the font.
    for (int c = 0; c < columnIdentifiers().size(); ++c)
        m_tableView->setItemDelegateForColumn(c, cells);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    disableScrollElasticity(m_tableView);
    applyCustomHeaderCells(m_tableView);
    setupTableHeader(m_tableView);
    // The columns take 100 + 3 x 90 = 370. The window's 420 less two margins of 12 leaves 396, so
    // 26 remain for the frame and the scroll bar, which is always on.
    for (int c = 0; c < columnIdentifiers().size(); ++c)
        m_tableView->setColumnWidth(c, c == 0 ? 100 : 90);
    QPalette p = m_tableView->palette();
    p.setColor(QPalette::Base, ColorDataBases::colorTableBackground().value_or(QColor(Qt::white)));
    m_tableView->setPalette(p);

    m_packageOrderBtn = new QPushButton(text("POCWC_Packge_Order_Btn_Title"), this);
    m_packageOrderBtn->setObjectName(QStringLiteral("packageOrderBtn"));
    // As the dialog's default button, Order is what the Return key presses.
    m_packageOrderBtn->setDefault(true);
    m_cancelOrderBtn = new QPushButton(text("POCWC_Cancel_Order_Btn_Title"), this);
    m_cancelOrderBtn->setObjectName(QStringLiteral("cancelOrderBtn"));
    connect(m_packageOrderBtn, &QPushButton::clicked, this, &PackageOrderConfirmWinCtrl::clickPackageOrderBtn);
    connect(m_cancelOrderBtn, &QPushButton::clicked, this, &PackageOrderConfirmWinCtrl::clickCancelOrderBtn);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelOrderBtn);
    buttons->addWidget(m_packageOrderBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_tableView, 1);
    layout->addLayout(buttons);
    resize(420, 300);
}

PackageOrderConfirmWinCtrl::~PackageOrderConfirmWinCtrl() = default;

// Replaces the rows of an earlier call. The model wants pointers to const rows, so the list is
// converted entry by entry; the row objects themselves are shared, not copied.
void PackageOrderConfirmWinCtrl::setOrderData(const QList<PackageOrderData::Ptr> &rows)
{
    m_orderData = rows;
    QList<std::shared_ptr<const PackageOrderData>> shown;
    for (const PackageOrderData::Ptr &r : rows)
        shown.append(r);
    m_model->setRows(shown);
}

// The delegate is called before the window closes, so its work starts while the modal window is
// still up. Without a delegate the click just closes. The delegate is not owned and must outlive
// the window or be cleared with setDelegate.
void PackageOrderConfirmWinCtrl::clickPackageOrderBtn()
{
    if (m_delegate)
        m_delegate->clickPackageOrderWithData(m_orderData);
    close();
}

void PackageOrderConfirmWinCtrl::clickCancelOrderBtn()
{
    close();
}
