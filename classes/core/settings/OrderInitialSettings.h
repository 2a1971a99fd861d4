#pragma once
// The choices a new-order or settlement window starts with: order type,
// execution condition, expiry and the hedging choices.
#include "platform/KeyedArchive.h"

class OrderInitialSettings : public platform::ArchivedObject
{
    CVN_ARCHIVED(OrderInitialSettings)
public:
    static std::shared_ptr<OrderInitialSettings> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    qint32 crossOrder = 0;           // hedging of normal, OCO, streaming, time-specified: 1 yes, 2 no
    qint32 expiration = 0;           // 3 GTC, 1 day, 8 date, 6 date and time
    qint32 openExeType = 0;          // execution condition of a new order
    qint32 closeExeType = 0;         // execution condition of a settlement
    qint32 ifDoneOCOCrossOrder = 0;  // hedging of IFD and IFO: 1 yes, 2 no
    qint32 pipcrossOrder = 0;        // hedging of one-click orders: 1 yes, 2 no
    qint32 openMethod = 0;           // 0 normal, 1 OCO, 2 IFD, 3 IFO, 4 streaming
    qint32 closeMethod = 0;          // 0 normal, 1 OCO, 2 streaming
};
CVN_REGISTER_ARCHIVED(OrderInitialSettings)
