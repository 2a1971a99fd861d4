#pragma once
// The page of a normal order (order type 0): one new order at market, as a
// limit, a stop, a trailing stop or a stop-loss judged on the other side of
// the market (bid/ask stop-loss), a limit or stop possibly waiting for an
// activation rate (OpeningOrderTypeViewCtrl: its sections, checks, leg,
// confirmation rows and memory). Its leg is the first and only one, sub id
// "1". GUI thread.
#include "orders/pages/OpeningOrderTypeViewCtrl.h"

class NormalOrderTypeViewCtrl : public OpeningOrderTypeViewCtrl
{
    Q_OBJECT
public:
    explicit NormalOrderTypeViewCtrl(QWidget *parent = nullptr);
    ~NormalOrderTypeViewCtrl() override;

protected:
    QString headerKey() const override { return QStringLiteral("OPE_NORMAL_Header"); }
    QString firstLegSubId() const override { return QStringLiteral("1"); }
    QString confirmMethodKey() const override { return QStringLiteral("OPE_NORMAL_Confirm"); }
};
