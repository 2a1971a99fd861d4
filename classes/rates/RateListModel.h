#pragma once
// One row of the rate list: the pair's rate record made for display from its
// current rate row and the pair's record, with the display texts of the high,
// low and time columns, the row's lot and the state of its flash.
//
// A row is never changed while anything but the rate list's list of replaced
// rows holds it: each rate of a pair gives a new row, which takes over the
// old row's lot stepper, unit text and lot, and the old row is kept beside it
// for the change colours. The row two rates old, once nothing else holds it
// (no cell, menu or drag), is made again in place as the pair's new row
// (remakeFromService) instead of being freed. Only the flash state (the
// animation the row points to) moves, on the GUI thread.
//
// The flash: 12 frames of the theme's background sequence (1, 1, 1, 1, 0.7,
// 0.5, 0.3, 0.2, 0.15, 0.1, 0.05, 0), one every 0.0625 s, then one redraw in
// the plain colours (0.75 s in all). The frames are ticked by the screen's
// one flash clock (RateFlashClock) under the row's pair code; a new flash
// of the pair cancels the pending frame and starts over.
#include <QColor>
#include <QPointer>
#include <memory>
#include <optional>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "ui/theme/AlphaAnimation.h"

class MarketCondition;
class RateFlashClock;
class RateListModel;
class TextStepperViewForOrderSetting;

// The screen that redraws a row during its flash.
class RateListFlashDelegate
{
public:
    virtual ~RateListFlashDelegate() = default;
    // Redraws what the row's current frame colours (GUI thread).
    virtual void refreshRowWithModel(const RateListModel &row) = 0;
    // The view's clock the rows' frames are ticked on.
    virtual RateFlashClock &flashClock() = 0;
};

class RateListModel : public PriceAndQuotationDtos
{
public:
    using Ptr = std::shared_ptr<const RateListModel>;

    // The colour slots of the row: the rate list computes the colours when a
    // cell is drawn and leaves these unset.
    std::optional<QColor> bidColor;
    std::optional<QColor> askColor;
    std::optional<QColor> changeColor;
    // The row's lot stepper in the lot column (the table owns the widget;
    // the rows of one pair hand it on, so the user's entry survives rates).
    QPointer<TextStepperViewForOrderSetting> viewCtrl;
    // The row's flash (stopped at frame 0 until doFlash).
    std::shared_ptr<AlphaAnimation> animation;
    // The bid, the ask and the change (as shown, with its sign) read as
    // numbers, once, when the row is made; none for a text that is not a
    // number. The flash decision and the change colours compare these.
    std::optional<double> bidValue;
    std::optional<double> askValue;
    std::optional<double> changeValue;

    // A row from the pair's rate row and the pair's record (the entry of the
    // screen's shown-pair list). With `previous` (the pair's row before),
    // the display texts that come out the same as the previous row's are
    // that row's texts, shared, instead of being made again.
    static std::shared_ptr<RateListModel> initFromService(const PriceAndQuotationDtos &rate,
                                                          const MarketCondition &pair,
                                                          const RateListModel *previous = nullptr);
    // Makes `row` again as initFromService makes a new one: every field is
    // set (those a new row leaves unset are cleared), so nothing of what the
    // row held before remains; its flash is stopped at frame 0. Only for a
    // row nothing else holds (the rate list's row two rates old): a row
    // handed out never changes under its holder.
    static void remakeFromService(RateListModel &row, const PriceAndQuotationDtos &rate, const MarketCondition &pair,
                                  const RateListModel *previous = nullptr);
    // A text read as a number (blanks around it allowed); none when it is
    // not one.
    static std::optional<double> numberOf(const OptionalText &text);
    // Whether two texts show the same number (the same text when either is
    // not a number), given the numbers read from them.
    static bool sameNumber(const OptionalText &a, const std::optional<double> &aValue, const OptionalText &b,
                           const std::optional<double> &bValue);

    // The pair code the flash is ticked under.
    QString flashKey() const { return symbolCode.value_or(QString()); }
    // Starts the flash: frame 0 now, the next one tick later.
    void doFlash(RateListFlashDelegate &delegate) const;
    // One tick: the next frame, redrawn when its alpha differs from the
    // frame before (after the last, one redraw in the plain colours). False
    // once the flash has ended.
    bool doAnimation(RateListFlashDelegate &delegate) const;
    // Ends the flash and cancels its pending frame.
    void stopFlash(RateListFlashDelegate &delegate) const;
    bool isFlashing() const { return animation && animation->isAnimating(); }

    // The change text as the row shows it: "+" before a text that is not
    // empty and does not begin with "-".
    static OptionalText signedChange(const OptionalText &change);
    // A time text cut to its time of day: a text of more than 8 characters
    // keeps what follows its first 11 (date and blank); shorter ones, and
    // ones with nothing after the eleventh, stay whole.
    static OptionalText cutTime(const OptionalText &time);
    // "price  (hh:mm:ss)" with the time's "." made ":", or the price alone
    // without a time.
    static OptionalText priceWithTime(const OptionalText &price, const OptionalText &cutTime);
};
