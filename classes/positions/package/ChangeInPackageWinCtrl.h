#pragma once
// The change window of the package order table: one cross flag, one side
// and one lot, handed back as a ChangeInPackgeObj that the table gives to
// every row holding a pair. The package table makes it on first use and
// keeps it; each opening reloads its inputs from the record the table
// passes, so nothing typed in a cancelled opening survives. It sets no bound on the
// lot (the table refuses lots below 1 and above the pair's maximum when the
// package is sent).
//
// OK hands the record to the delegate and closes; Cancel and the close box
// only close; closing by any means ends the modal run.
//
// GUI thread.
#include <memory>
#include "ui/kit/WindowOrderedModal.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class ArrowStepper;
class ChangeInPackgeObj;
class QComboBox;
class QLabel;
class QPushButton;

class ChangeInPackageWinCtrlDelegate
{
public:
    virtual ~ChangeInPackageWinCtrlDelegate() = default;
    virtual void changeInPackageWithObject(const ChangeInPackgeObj &change) { (void)change; }
};

class ChangeInPackageWinCtrl : public WindowOrderedModal, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    // Its texts are built at once.
    explicit ChangeInPackageWinCtrl(QWidget *parent = nullptr);

    ChangeInPackageWinCtrlDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChangeInPackageWinCtrlDelegate *delegate) { m_delegate = delegate; }

    // Fills the inputs from the record: cross 1 item 0, 2 item 1; side 2
    // item 0 (sell), 1 item 1 (buy); any other value leaves that pop-up as
    // it was; the lot. Without a record: the initial cross-order setting,
    // sell, lot 1.
    void loadWithChangeObj(const ChangeInPackgeObj *change);

    qint64 lotNum() const { return m_lotNum; }
    void incrementLot();
    void decrementLot();
    void actLot();
    void actOkBtn();
    void actCancelBtn();

    QComboBox *cbStraddle() const { return m_cbStraddle; }
    QComboBox *cbSellBuy() const { return m_cbSellBuy; }
    TextFieldCatchScrollWheel *tfLot() const { return m_tfLot; }
    ArrowStepper *spLot() const { return m_spLot; }
    QPushButton *okBtn() const { return m_okBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }

    // The scroll wheel over the lot field: one step per event, up for a
    // negative vertical delta.
    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

private:
    void buildUIFirstLoad();
    void showLot();
    void controlTextDidChange();

    ChangeInPackageWinCtrlDelegate *m_delegate = nullptr;
    qint64 m_lotNum = 1;
    QLabel *m_lblStraddle = nullptr;
    QLabel *m_lblSellBuy = nullptr;
    QLabel *m_lblLot = nullptr;
    QComboBox *m_cbStraddle = nullptr;
    QComboBox *m_cbSellBuy = nullptr;
    TextFieldCatchScrollWheel *m_tfLot = nullptr;
    ArrowStepper *m_spLot = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
