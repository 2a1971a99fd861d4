#pragma once
// Switches for how ordering and settlement behave.
#include "platform/KeyedArchive.h"

class OrderOperationSettings : public platform::ArchivedObject
{
    CVN_ARCHIVED(OrderOperationSettings)
public:
    static std::shared_ptr<OrderOperationSettings> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    bool orderDlg = false;
    bool orderDlgStreaming = false;
    bool confirmScreen = false;
    bool confirmAllClose = false;
    bool confirmScreenStreaming = false;
    bool dealAcceptance = false;
    bool dealAcceptancePackageOrder = false;
    bool oneClick = false;
    bool oneClickDotenOrder = false;
    bool positionLock = false;
    bool allowableSpread = false;
    bool notDisplayAllowableSpreadAlert = false;
    bool notDisplayRepeatDesignatedAlert = false;
    bool notDisplayOver8ChartWarning = false;
    bool bidAskStopLoss = false;
    bool swapPointTransfer = false;
    qint32 singleClose = 0;   // 1 current rate, 2 dealt price
    qint32 closeSeq = 0;      // 1 FIFO, 2 LIFO, 3 income less, 4 income more
    qint32 closeOption = 0;   // 1 no response, 2 response
    qint32 linkSetting = 0;   // 0 none, 1 charts, 2 charts and quick orders
};
CVN_REGISTER_ARCHIVED(OrderOperationSettings)
