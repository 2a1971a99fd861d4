#pragma once
// The own settings of one rate panel, kept in the panel's placement record
// and saved with the window layout: the pairs it shows and in which order,
// how its cells are laid out and how a price change is animated, and its
// order method (whose source of truth is the rate-panel part of the order
// settings, RateOrderMethod.h).
//
// Archive keys: "corvane.ratepanel.displaymethod",
// "corvane.ratepanel.animatemethod", "corvane.ratepanel.ordermethod"
// (integers) and "corvane.ratepanel.currencypairlist" (data: the pair list
// archived on its own). A missing integer reads as 0; a missing or
// unreadable pair list reads as the empty list (the panel then starts from
// the configured pairs).
#include <QList>
#include <memory>
#include "core/settings/LocalScreenSetting.h"

class MarketCondition;

class RatePanelViewCtrSetting : public LocalScreenSetting
{
    CVN_ARCHIVED(RatePanelViewCtrSetting)
public:
    using PairList = QList<std::shared_ptr<MarketCondition>>;

    enum DisplayMode : qint16 { PricesOnly = 1, WithLot = 2, WithHighLowChange = 3, WithLotAndHighLowChange = 4 };
    enum AnimateMethod : qint16 { BackgroundAnimation = 1, IconAnimation = 2 };

    // Display mode 2, background animation, the order method derived from
    // the order settings, no pairs.
    RatePanelViewCtrSetting();
    static std::shared_ptr<RatePanelViewCtrSetting> initWithDefault()
    { return std::make_shared<RatePanelViewCtrSetting>(); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    // The three codes and the same pair records (the list is not copied
    // item by item; a new list given to either record leaves the other's).
    std::shared_ptr<RatePanelViewCtrSetting> copyValues() const
    { return std::make_shared<RatePanelViewCtrSetting>(*this); }

    // The panel's order method derived from the order settings'
    // ratePanelSetting (RateOrderMethod::getOrderMethodFromOrderSetting).
    static qint16 getOrderMethodFromOrderSetting();

    qint16 displayMode = WithLot;
    qint16 orderMethod = 1;
    qint16 animateMethod = BackgroundAnimation;
    PairList listOfCurrencyPairs;
};
CVN_REGISTER_ARCHIVED(RatePanelViewCtrSetting)
