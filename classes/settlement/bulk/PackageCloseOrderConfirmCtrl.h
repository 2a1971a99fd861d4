#pragma once
// The confirmation of a package settlement ("PCO_Confirm_Title") of normal
// or OCO type: the order's conditions as the settlement confirmation shows
// them, and instead of its one position row the positions being settled,
// each with the lots that will be sent and its expected profit or loss
// (a read-only PackageCloseOrderPositionListCtr; pushed positions do not
// change it). It stands over the foot of the package window, centred on
// it. OK closes it and tells the owner to send; Back closes it. GUI thread.
#include "settlement/views/CloseOrderConfirmCtrl.h"
#include "settlement/common/PackagePosListModel.h"

class PackageCloseOrderPositionListCtr;

class PackageCloseOrderConfirmCtrl : public CloseOrderConfirmCtrl
{
    Q_OBJECT
public:
    explicit PackageCloseOrderConfirmCtrl(QWidget *parent = nullptr);
    ~PackageCloseOrderConfirmCtrl() override;

    // The owner's ticked rows, their lots as they will be sent.
    void setPosArray(const QList<PackagePosListModel> &rows) { m_posArray = rows; }
    const QList<PackagePosListModel> &posArray() const { return m_posArray; }
    PackageCloseOrderPositionListCtr *packageCloseOrderListCtrl() const { return m_packageCloseOrderListCtrl; }

    // Centred on the owner's frame (the width difference cut to a whole
    // number and halved toward zero), its bottom edge on the owner's.
    void reLocateWindow(const QRect &frame, QWidget *window) override;

protected:
    void buildPositionTable() override;
    void loadPositionTable() override;
    void viewDisplayed() override;

private:
    QList<PackagePosListModel> m_posArray;
    PackageCloseOrderPositionListCtr *m_packageCloseOrderListCtrl = nullptr;
};
