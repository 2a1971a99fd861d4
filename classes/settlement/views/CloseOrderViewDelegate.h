#pragma once
// What a page of the settlement window, or of the change-settlement window,
// asks of its window, and what the sub-views ask of their page.
//
// The change window answers the same operations as the settlement window
// less two: it keeps no copy of the order settings (its pages read the
// shared ones) and no live position record (its pages show no expected
// profit or loss). ChangeCloseOrderViewDelegate fixes those two answers.
// GUI thread.
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

class OrderSettings;
struct ExitOrderDtos;
struct PositionSearchDtos;
struct PriceAndQuotationDtos;

class CloseOrderViewDelegate
{
public:
    virtual ~CloseOrderViewDelegate() = default;

    // The latest record of the settled position (the position table's);
    // nothing when the window keeps none.
    virtual std::optional<PositionSearchDtos> getCurrentPositionSearchDtos() = 0;
    // The page's view has a new height: the window resizes around it.
    virtual void relayoutWindowWithViewHeight(double height) = 0;
    // The settlement request in preparation (its two legs).
    virtual ExitOrderDtos &exitDto() = 0;
    // The current rate row of the pair (null before the first one).
    virtual std::shared_ptr<const PriceAndQuotationDtos> pDto() = 0;
    // The position being settled, and its pair's display text.
    virtual std::shared_ptr<const PositionSearchDtos> posItem() = 0;
    virtual QString symbolCodeString() = 0;
    // The page's lot to settle, the one it sends, as it shows it: after the
    // page set its lot block up and after every change there.
    virtual void lotToSettleShown(qint64 lot) = 0;
    virtual bool isTriggerMode() = 0;
    virtual void setIsTriggerMode(bool triggerMode) = 0;
    // The window's copy of the order settings; null: the shared ones.
    virtual std::shared_ptr<OrderSettings> localOrderSettings() = 0;
    // The streaming page places its order now.
    virtual void closeOrderStreaming() {}
};

class ChangeCloseOrderViewDelegate : public CloseOrderViewDelegate
{
public:
    std::optional<PositionSearchDtos> getCurrentPositionSearchDtos() final;
    std::shared_ptr<OrderSettings> localOrderSettings() final { return nullptr; }
};

// The page that holds a close-lot sub-view.
class CloseLotViewDelegate
{
public:
    virtual ~CloseLotViewDelegate() = default;
    // After every change of the lot made in the sub-view.
    virtual void onLotValueChange(qint32 lot) = 0;
    // The lot the sub-view holds now: after its set-up and after every
    // change, the host's own included.
    virtual void onLotShown(qint32 lot) = 0;
};

// The page that holds an expiry sub-view.
class CloseExpireViewDelegate
{
public:
    virtual ~CloseExpireViewDelegate() = default;
    // The sub-view changed its height.
    virtual void resizeLayoutExpireViewCtrl() = 0;
};

// The owner of a confirmation window: its OK was pressed (the window has
// closed).
class ConfirmCloseOrderDelegate
{
public:
    virtual ~ConfirmCloseOrderDelegate() = default;
    virtual void clickConfirmBtn() = 0;
};
