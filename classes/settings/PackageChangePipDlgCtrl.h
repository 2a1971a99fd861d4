#pragma once
// The bulk change of the pip page: one settlement limit and one settlement
// stop-loss distance, in pips, for every pair at once (tags 1 and 2); an
// empty field leaves its column as it is. The trail is not part of it.
#include "settings/PackageChangeDialogBase.h"

class PackageChangePipDlgCtrl : public PackageChangeDialogBase
{
    Q_OBJECT
public:
    enum Tag { ClosePipLimit = 1, ClosePipStoploss };

    explicit PackageChangePipDlgCtrl(QWidget *parent = nullptr);

    QString strClosePipLimit() const { return strOf(ClosePipLimit); }
    void setStrClosePipLimit(const OptionalText &t) { setStrOf(ClosePipLimit, t); }
    QString strClosePipStoploss() const { return strOf(ClosePipStoploss); }
    void setStrClosePipStoploss(const OptionalText &t) { setStrOf(ClosePipStoploss, t); }
};
