#pragma once
// The price of a limit or stop settlement order for one position: the rate
// input of the settlement pages (RateStepperController) with its buttons,
// the current rate and +/-100 beside the rate, the default beside the
// profit, the default and +/-100 beside the pips; only the chosen input's
// buttons are enabled. The pages take the order price from rateValue /
// rateValueStr; the OCO pages hold two. GUI thread.
#include "settlement/views/RateStepperController.h"

class QPushButton;

class CloseProfitLimitStopLossViewCtrl : public RateStepperController
{
    Q_OBJECT
public:
    explicit CloseProfitLimitStopLossViewCtrl(QWidget *parent = nullptr);
    ~CloseProfitLimitStopLossViewCtrl() override;

    // ---- The buttons' actions ----
    void actCurrentRate();
    void actPlus100Rate();
    void actMinus100Rate();
    void actDefaultProfit();
    void actDefaultRateDiff();
    void actPlus100RateDiff();
    void actMinus100RateDiff();

    QPushButton *btnCurrentRate() const { return m_btnCurrentRate; }
    QPushButton *btnDefaultProfit() const { return m_btnDefaultProfit; }
    QPushButton *btnDefaultRateDiff() const { return m_btnDefaultRateDiff; }

protected:
    void loadView() override;
    void awakeFromNib() override;
    void choiceChanged(int choice) override;

private:
    int m_defaultProfitX = 0;
    QPushButton *m_btnCurrentRate = nullptr;
    QPushButton *m_btnPlus100Rate = nullptr;
    QPushButton *m_btnMinus100Rate = nullptr;
    QPushButton *m_btnDefaultProfit = nullptr;
    QPushButton *m_btnDefaultRateDiff = nullptr;
    QPushButton *m_btnPlus100RateDiff = nullptr;
    QPushButton *m_btnMinus100RateDiff = nullptr;
};
