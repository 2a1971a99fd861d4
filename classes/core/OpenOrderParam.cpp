/*
 * Builds opening parameters from a saved window record, where any side but 2 becomes 1 and the
 * proposed price is always 0.
 */
#include "core/OpenOrderParam.h"

#include "core/settings/OrderParamSetting.h"

OpenOrderParam OpenOrderParam::initWithParamSetting(const OrderParamSetting &setting)
{
    OpenOrderParam p;
    p.orderType = setting.orderMethod;
    p.orderLotNumber = setting.lotNumber;
    p.orderBuySell = setting.sellBuy1 == 2 ? 2 : 1;
    p.orderCondition = setting.executeCondition1;
    p.currencyPair = setting.currencyPair;
    p.rateIndicate = 0;
    return p;
}
