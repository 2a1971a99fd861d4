/*
 * Puts a list of the package's positions where the settlement confirmation would show its one
 * position. The base class's hooks are overridden for this: one builds the list and sizes its
 * containers to it, another fills it from the rows the owner handed over, and a third words the
 * header by order type. The list pointer is null until the build hook has run, so filling has to
 * come after building.
 */
#include "settlement/bulk/PackageCloseOrderConfirmCtrl.h"

#include <QLabel>

#include "WebService/dto/PositionSearchDtos.h"
#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "settlement/bulk/PackageCloseOrderPositionListCtr.h"

PackageCloseOrderConfirmCtrl::PackageCloseOrderConfirmCtrl(QWidget *parent)
    : CloseOrderConfirmCtrl(parent)
{
    setObjectName(QStringLiteral("PackageCloseOrderConfirm"));
    setWindowTitle(localizedString(QStringLiteral("PCO_Confirm_Title")));
    lblHeaderOCO2()->setText(localizedString(QStringLiteral("PCO_Header_OCO2")));
}

PackageCloseOrderConfirmCtrl::~PackageCloseOrderConfirmCtrl() = default;

void PackageCloseOrderConfirmCtrl::buildPositionTable()
{
    // Confirm mode before the list is built: its rows are not ticked and
    // it follows no pushed positions.
    m_packageCloseOrderListCtrl = new PackageCloseOrderPositionListCtr(
        QLatin1String(PackageCloseOrderPositionListCtr::kConfirmNib), vTableView());
    vTableView()->setGeometry(0, 0, m_packageCloseOrderListCtrl->width(), m_packageCloseOrderListCtrl->height());
    vCommon()->resize(m_packageCloseOrderListCtrl->width(), m_packageCloseOrderListCtrl->height() + 4);
    setUpRows(10, 10, 50);
}

void PackageCloseOrderConfirmCtrl::loadPositionTable()
{
    // The pair's digits cut the average dealt price as the window shows it.
    m_packageCloseOrderListCtrl->setSymbolCode(posItem() ? textOrEmpty(posItem()->symbolCode) : QString());
    // Without a position both the pair and the side become empty text; they are set before the
    // rows go in.
    m_packageCloseOrderListCtrl->setSide(posItem() ? textOrEmpty(posItem()->side) : QString());
    m_packageCloseOrderListCtrl->loadDataSourceFromArray(m_posArray);
}

void PackageCloseOrderConfirmCtrl::viewDisplayed()
{
    lblHeaderNormal()->setText(localizedString(orderTypeValue() != 0 ? QStringLiteral("PCO_Header_OCO1")
                                                                     : QStringLiteral("PCO_Header_Normal")));
}

void PackageCloseOrderConfirmCtrl::reLocateWindow(const QRect &frame, QWidget *window)
{
    // An owner 800 wide and a confirmation 601 wide give 199, halved to 99; a confirmation wider
    // by 101 gives -50 and starts left of the owner.
    const int difference = int(frame.width() - frameGeometry().width());
    setAnchor(QPoint(frame.x() + difference / 2, frame.bottom()));
    if (window) {
        window->raise();
        window->activateWindow();
    }
}
