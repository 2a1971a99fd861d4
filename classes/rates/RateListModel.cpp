#include "rates/RateListModel.h"

#include "core/NumberText.h"
#include "core/settings/MarketCondition.h"
#include "ui/kit/RateFlashClock.h"
#include "ui/theme/RatePanelThemeManager.h"

OptionalText RateListModel::signedChange(const OptionalText &change)
{
    if (!change || change->isEmpty() || change->startsWith(QLatin1Char('-')))
        return change;
    return QStringLiteral("+") + *change;
}

OptionalText RateListModel::cutTime(const OptionalText &time)
{
    if (!time || time->size() <= 8)
        return time;
    // Without a time of day after the date part the text stays as it came.
    if (time->size() <= 11)
        return time;
    return time->mid(11);
}

OptionalText RateListModel::priceWithTime(const OptionalText &price, const OptionalText &cut)
{
    const QString p = price.value_or(QString());
    if (cut && !cut->isEmpty())
        return QStringLiteral("%1  (%2)").arg(p, QString(*cut).replace(QLatin1Char('.'), QLatin1Char(':')));
    return p;
}

namespace {

// The text cutTime makes of a time, without a copy.
std::optional<QStringView> cutTimeView(const OptionalText &time)
{
    if (!time)
        return std::nullopt;
    return time->size() <= 11 ? QStringView(*time) : QStringView(*time).mid(11);
}

bool sameText(const OptionalText &kept, const std::optional<QStringView> &made)
{
    return kept.has_value() == made.has_value() && (!kept || QStringView(*kept) == *made);
}

// The change text signedChange makes equals `kept`.
bool sameSignedChange(const OptionalText &kept, const OptionalText &change)
{
    if (!change || change->isEmpty() || change->startsWith(QLatin1Char('-')))
        return kept == change;
    return kept && kept->size() == change->size() + 1 && kept->startsWith(QLatin1Char('+'))
        && QStringView(*kept).mid(1) == QStringView(*change);
}

// The "price  (time)" text of a high or low from its price and cut time.
OptionalText priceAndTimeText(const OptionalText &price, const OptionalText &cut)
{
    return cut && !cut->isEmpty() ? RateListModel::priceWithTime(price, cut) : OptionalText(price.value_or(QString()));
}

} // namespace

std::optional<double> RateListModel::numberOf(const OptionalText &text)
{
    if (!text)
        return std::nullopt;
    if (const std::optional<double> plain = plainDecimal(*text))
        return plain;
    bool ok = false;
    const double v = text->trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

bool RateListModel::sameNumber(const OptionalText &a, const std::optional<double> &aValue, const OptionalText &b,
                               const std::optional<double> &bValue)
{
    if (aValue && bValue)
        return *aValue == *bValue;
    return a.value_or(QString()) == b.value_or(QString());
}

std::shared_ptr<RateListModel> RateListModel::initFromService(const PriceAndQuotationDtos &rate,
                                                              const MarketCondition &pair,
                                                              const RateListModel *previous)
{
    auto row = std::make_shared<RateListModel>();
    remakeFromService(*row, rate, pair, previous);
    return row;
}

void RateListModel::remakeFromService(RateListModel &made, const PriceAndQuotationDtos &rate,
                                      const MarketCondition &pair, const RateListModel *previous)
{
    RateListModel *const row = &made;
    // What a new row leaves unset.
    row->bidColor.reset();
    row->askColor.reset();
    row->changeColor.reset();
    row->viewCtrl.clear();
    row->currpairText = pair.symbolText;
    row->symbolCode = rate.symbolCode;
    row->seq = rate.seq;
    // The texts made from the rate row's are the previous row's when they
    // come out the same (a rate moves the prices; the high, the low, their
    // times and the time of day change far less often).
    if (previous && sameSignedChange(previous->changeRatio, rate.changeRatio)) {
        row->changeRatio = previous->changeRatio;
        row->changeValue = previous->changeValue;
    } else {
        row->changeRatio = signedChange(rate.changeRatio);
        row->changeValue = numberOf(row->changeRatio);
    }
    row->previousClosePrice = rate.previousClosePrice;
    row->strUnit = rate.strUnit;
    row->lot = rate.lot;
    row->bidRate = rate.bidRate;
    row->askRate = rate.askRate;
    row->bidValue = previous && previous->bidRate == rate.bidRate ? previous->bidValue : numberOf(rate.bidRate);
    row->askValue = previous && previous->askRate == rate.askRate ? previous->askValue : numberOf(rate.askRate);
    row->openPrice = rate.openPrice;
    row->highPrice = rate.highPrice;
    row->lowPrice = rate.lowPrice;
    row->closePrice = rate.closePrice;
    const bool sameHighTime = previous && sameText(previous->highTime, cutTimeView(rate.highTime));
    const bool sameLowTime = previous && sameText(previous->lowTime, cutTimeView(rate.lowTime));
    const bool sameCalcTime = previous && sameText(previous->calcTime, cutTimeView(rate.calcTime));
    row->highTime = sameHighTime ? previous->highTime : cutTime(rate.highTime);
    row->lowTime = sameLowTime ? previous->lowTime : cutTime(rate.lowTime);
    row->calcTime = sameCalcTime ? previous->calcTime : cutTime(rate.calcTime);
    // The display columns: "price  (time)" when the rate row has a time (a
    // time of no characters cuts to none).
    row->strRateTimeHigh = sameHighTime && previous->highPrice == rate.highPrice
        ? previous->strRateTimeHigh
        : priceAndTimeText(rate.highPrice, row->highTime);
    row->strRateTimeLow = sameLowTime && previous->lowPrice == rate.lowPrice
        ? previous->strRateTimeLow
        : priceAndTimeText(rate.lowPrice, row->lowTime);
    if (sameCalcTime)
        row->strTimeCal = previous->strTimeCal;
    else
        row->strTimeCal = row->calcTime
            ? OptionalText(QString(*row->calcTime).replace(QLatin1Char('.'), QLatin1Char(':')))
            : OptionalText();
    // Stopped at frame 0 until the screen flashes the row: a row that is
    // built but not flashed (a rebuild of the list) shows no change colours.
    // A flash held by this row alone is set back rather than made anew.
    const QList<double> &frames = RatePanelThemeManager::getThemeManager()->bgAnimationFrame();
    if (row->animation && row->animation.use_count() == 1)
        *row->animation = AlphaAnimation(frames);
    else
        row->animation = std::make_shared<AlphaAnimation>(frames);
}

void RateListModel::doFlash(RateListFlashDelegate &delegate) const
{
    if (!animation)
        return;
    animation->blink();
    delegate.refreshRowWithModel(*this);
    delegate.flashClock().start(flashKey());
}

bool RateListModel::doAnimation(RateListFlashDelegate &delegate) const
{
    const double alpha = animation ? animation->getAlphaOfColor() : 0.0;
    if (!animation || !animation->processAnimation())
        return false;
    // A frame of the alpha the row shows already looks the same: the cells
    // are not redrawn for it.
    if (!animation->isAnimating() || animation->getAlphaOfColor() != alpha)
        delegate.refreshRowWithModel(*this);
    // After the last frame the row has had its redraw in the plain colours.
    return animation->isAnimating();
}

void RateListModel::stopFlash(RateListFlashDelegate &delegate) const
{
    if (animation)
        animation->stop();
    delegate.flashClock().stop(flashKey());
}
