#pragma once
// The bulk change of the currency-pair page (and of the single-window
// dialog): one value per column for every pair at once: lot, slippage,
// allowable spread, the rate differences of new limit and stop-loss orders
// and of settlement limit and stop-loss orders (tags 1 to 7). An empty
// field leaves its column as it is, except the allowable spread, which the
// page applies also when empty (see CurencyPairSettingViewCtrl::actChange).
#include "settings/PackageChangeDialogBase.h"

class PackageChangeDlgCtrl : public PackageChangeDialogBase
{
    Q_OBJECT
public:
    enum Tag { LotNum = 1, Slip, AllowableSpread, Limit, Stoploss, CloseLimit, CloseStoploss };

    explicit PackageChangeDlgCtrl(QWidget *parent = nullptr);

    QString strLotnum() const { return strOf(LotNum); }
    void setStrLotnum(const OptionalText &t) { setStrOf(LotNum, t); }
    QString strSlip() const { return strOf(Slip); }
    void setStrSlip(const OptionalText &t) { setStrOf(Slip, t); }
    QString strAllowableSpread() const { return strOf(AllowableSpread); }
    void setStrAllowableSpread(const OptionalText &t) { setStrOf(AllowableSpread, t); }
    QString strLimit() const { return strOf(Limit); }
    void setStrLimit(const OptionalText &t) { setStrOf(Limit, t); }
    QString strStoploss() const { return strOf(Stoploss); }
    void setStrStoploss(const OptionalText &t) { setStrOf(Stoploss, t); }
    QString strCloseLimit() const { return strOf(CloseLimit); }
    void setStrCloseLimit(const OptionalText &t) { setStrOf(CloseLimit, t); }
    QString strCloseStoploss() const { return strOf(CloseStoploss); }
    void setStrCloseStoploss(const OptionalText &t) { setStrOf(CloseStoploss, t); }
    // The allowable spread's row is hidden where a dialog does not offer it.
    void hideAllowableSpread();
};
