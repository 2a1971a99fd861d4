#pragma once
// The lot block at the top of every settlement and change-settlement page:
// a caption, the lot field with its stepper, the badge of the closing
// order's side, an optional line with the expected profit or loss of
// settling the entered lots, and a thin divider. The lot stays within the
// position's remaining lots; every change made here is told to the host
// page (not the set-up's), and the lot it holds after each (the set-up's
// too) is shown to it. The host makes one, sets itself as delegate and
// sets it up each time it loads its data. GUI thread.
#include <optional>
#include "WebService/dto/PositionSearchDtos.h"
#include "platform/Types.h"
#include "ui/kit/ViewController.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

class ArrowStepper;
class CloseLotViewDelegate;
class QLabel;
class ValidateWithCustomeFormat;

class CloseLotViewCtrl : public ViewController, public TextFieldCatchScrollWheelDelegate
{
    Q_OBJECT
public:
    explicit CloseLotViewCtrl(QWidget *parent = nullptr);
    ~CloseLotViewCtrl() override;

    CloseLotViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CloseLotViewDelegate *delegate) { m_delegate = delegate; }

    // Position side (the closing order takes the other), the lot text and
    // the remaining lots: the lot shown is the smaller of the two.
    void setupViewWithSellBuyType(qint64 sellBuyType, const OptionalText &lotNumber, const OptionalText &remainLot);
    // The dealt price and pair text the expected profit or loss needs; shows
    // its line.
    void setupExpectedProfitLoss(double dealPrice, const QString &currencyPairText);
    void updateExpectedProfitLossWithPositionSearchDtos(const std::optional<PositionSearchDtos> &dtos);
    void setHiddenExprectdProfitLoss(bool hidden);
    void setHiddenLine(bool hidden);

    // The lot text and number (the field and the stepper show them).
    const QString &lotNumberStr() const { return m_lotNumberStr; }
    qint32 lotNumberValue() const { return m_lotNumberValue; }
    void setLotNumberStr(const QString &text);
    void setLotNumberValue(qint32 value);
    qint64 standardLot() const { return m_standardLot; }
    qint32 closeSellBuy() const { return m_closeSellBuy; }

    // The stepper's action and the end of every step: text from the number,
    // the expected profit or loss again, the host told.
    void lotStepperChange();
    void doIncrementStepper();
    void doDecrementStepper();

    // ---- Controls ----
    TextFieldCatchScrollWheel *txtLotNumber() const { return m_txtLotNumber; }
    ArrowStepper *stpLotNumber() const { return m_stpLotNumber; }
    QLabel *lblLotNumber() const { return m_lblLotNumber; }
    QLabel *imSellBuyIcon() const { return m_imSellBuyIcon; }
    QWidget *vProfitLoss() const { return m_vProfitLoss; }
    QLabel *lblExpectedProfitLossTitle() const { return m_lblExpectedProfitLossTitle; }
    QLabel *lblExpectedProfitLossValue() const { return m_lblExpectedProfitLossValue; }
    QWidget *horizontalLine() const { return m_horizontalLine; }

    bool onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender) override;

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    void refreshExpectedProfitLoss();
    void textDidChange();
    void editingDidEnd();
    void tellHost();

    CloseLotViewDelegate *m_delegate = nullptr;
    QString m_lotNumberStr;
    qint32 m_lotNumberValue = 0;
    qint64 m_standardLot = 0;
    qint32 m_closeSellBuy = 1;
    std::optional<PositionSearchDtos> m_currentDtos;
    QString m_tempLot;
    bool m_hasTempLot = false;
    double m_currentDealPrice = 0;
    QString m_cpText;

    TextFieldCatchScrollWheel *m_txtLotNumber = nullptr;
    ArrowStepper *m_stpLotNumber = nullptr;
    QLabel *m_lblLotNumber = nullptr;
    QLabel *m_imSellBuyIcon = nullptr;
    QWidget *m_vProfitLoss = nullptr;
    QLabel *m_lblExpectedProfitLossTitle = nullptr;
    QLabel *m_lblExpectedProfitLossValue = nullptr;
    ValidateWithCustomeFormat *m_lotNumberValidation = nullptr;
    QWidget *m_horizontalLine = nullptr;
};
