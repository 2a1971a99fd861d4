#pragma once
// The change side of an order-type page: a change panel is the page of its
// order type (its layout, sections, sub-views, checks, legs and
// confirmation rows) with this added, by deriving from both. The window
// that changes a pending order (the change-order window, and the change
// window of repeat orders) drives it through the page's template operations
// and these:
//   loadInputMultiOrderDto   the legs of the order into the controls (the
//                            panel's own form: the order's values, not the
//                            new-order defaults)
//   disableComponents        locks what a change may not alter: the pair,
//                            the sides, the cross order, the conditions
//   checkContentIsModified   whether an input differs from the legs as
//                            loaded (BaseChangeOrderViewCtrlDelegate)
//   isHaveInputOrderDto...   which legs the order has: a leg it does not
//                            have goes out with an empty order id
// A panel reaches its window through its page's delegate, which answers
// the change protocol too (changeDelegate).
//
// What every change panel does alike is here, as helpers on the sub-views:
// the pair and lot loaded and locked, a rate or a trail width loaded and
// compared, a second-leg rate (by rate or by pips) loaded, locked to its
// mode and compared, the expiry compared, the activation rate loaded,
// locked and compared. Comparisons take each value as the value it is
// (core/ChangeCheck.h). GUI thread.
#include <QDateTime>
#include <optional>
#include "WebService/dto/InputOrderDto.h"
#include "platform/Types.h"

class BaseChangeOrderViewCtrlDelegate;
class BaseOrderTypeViewCtrl;
class ContainerViewBackGround;
class ExpirationOrderViewCtrl;
class OrderRateView2Ctrl;
class OrderRateViewCtrl;
class QWidget;
class RadioMatrix;
class RateTrailOpenOrderVC;

class BaseChangeOrderViewCtrl
{
public:
    virtual ~BaseChangeOrderViewCtrl();

    // The panel as its window drives it: the page it is.
    virtual BaseOrderTypeViewCtrl *page() = 0;
    // The change panel a page is, or null.
    static BaseChangeOrderViewCtrl *of(BaseOrderTypeViewCtrl *page);

    // ---- Template operations of a change ----
    // An input differs from the order as loaded; false in the base.
    virtual bool checkContentIsModified() { return false; }
    bool isHaveInputOrderDtoFirst() const { return true; }
    // By the page's settlement legs, on a page with them: a settlement leg
    // ticked (the second), both (the third); false on the others.
    virtual bool isHaveInputOrderDtoSecond() const;
    virtual bool isHaveInputOrderDtoThird() const;

protected:
    // The window's side of the change; null before a window hosts the panel.
    BaseChangeOrderViewCtrlDelegate *changeDelegate();
    // The legs as loaded (empty legs without a window).
    const InputMultiOrderDto &firstForCheck();
    const InputMultiOrderDto &secondForCheck();
    const InputMultiOrderDto &thirdForCheck();

    // ---- The pair and the lot ----
    // The first leg's pair, side, cross order and lot into the pair
    // sub-view; a pair its pop-up does not offer (not among the pairs the
    // user shows) is added to it, so that the order's own pair is on show.
    void loadPairAndLot(const InputMultiOrderDto &first);
    // The pair pop-up, the side and the cross order locked (the lot stays).
    void lockPairSideAndCrossOrder();
    // The lot on show against the first leg as loaded.
    bool lotDiffers();
    // A labelled radio block locked: its boxes drawn without border, the radio disabled.
    static void lockRadioBlock(ContainerViewBackGround *labelBox, QWidget *radio, ContainerViewBackGround *radioBox);

    // ---- A leg's rate or trail width ----
    // The rate of a leg by rate (mode 10): the loaded text's value, written
    // in the pair's format.
    static void loadRate(OrderRateViewCtrl *view, const OptionalText &rate, const QString &format);
    // The leg's value on show against the leg as loaded, by its condition:
    // the rate against the price (2) or the trigger price (3, 17, and the
    // stop of a time-specified order, 12; its limit, 11, against the
    // price), the trail width against adjPrice (9); nothing for a market leg.
    static bool legValueDiffers(int condition, const OrderRateViewCtrl *rate, const RateTrailOpenOrderVC *trail,
                                const InputMultiOrderDto &loaded, int digits);

    // ---- A first leg at a moment (the time-specified and repeat panels) ----
    // The first leg's condition selected (as the user would), then for a
    // limit (2, 11) its price, for a stop (3, 12, 17) its trigger price,
    // into the page's rate sub-view by rate.
    void loadCondition(RadioMatrix *condition, const InputMultiOrderDto &first);
    // The first leg on show against the order as loaded: the size, the date
    // (when the loaded one reads as a date), the hour and minute, the rate
    // of a limit or stop condition.
    bool timedLegDiffers(const std::optional<QDateTime> &date, const QString &hour, const QString &minute,
                         int condition);

    // ---- A second-leg rate (a settlement leg, by rate or by pips) ----
    // The loaded leg in its mode: by rate (10) when it has a price and no pip
    // distance, else by pips (11); both values set.
    static void loadLegRate(OrderRateView2Ctrl *view, const OptionalText &price, const OptionalText &pipSpread);
    // The mode it was loaded in stays: the other one is disabled.
    static void lockLegRateMode(OrderRateView2Ctrl *view);
    // By rate its price against the loaded price, by pips its distance
    // against the loaded pip distance.
    static bool legRateDiffers(const OrderRateView2Ctrl *view, const OptionalText &price, const OptionalText &pipSpread,
                               int digits);

    // ---- The expiry ----
    // The expiry on show against the leg as loaded: its kind, for 8 its
    // date, for 6 its date, hour and minute.
    static bool expiryDiffers(const ExpirationOrderViewCtrl *expiry, const InputMultiOrderDto &loaded);

    // ---- The activation rate (the window's sub-view) ----
    // An order with an activation rate above 0 shows it, its box ticked.
    void loadActivation(const InputMultiOrderDto &first);
    // The box locked; the rate too once the order was activated (it carries
    // an activation time).
    void lockActivation(const InputMultiOrderDto &first);
    // With an activation rate (the leg's type 14 or 15), that rate on show
    // against the loaded one.
    bool activationDiffers(const InputMultiOrderDto &working);
};
