#include "rates/RateListModel.h"

#include "core/settings/MarketCondition.h"
#include "rates/RateFlashClock.h"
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

std::shared_ptr<RateListModel> RateListModel::initFromService(const PriceAndQuotationDtos &rate,
                                                              const MarketCondition &pair)
{
    auto row = std::make_shared<RateListModel>();
    row->currpairText = pair.symbolText;
    row->symbolCode = rate.symbolCode;
    row->seq = rate.seq;
    row->changeRatio = signedChange(rate.changeRatio);
    row->previousClosePrice = rate.previousClosePrice;
    row->strUnit = rate.strUnit;
    row->lot = rate.lot;
    row->bidRate = rate.bidRate;
    row->askRate = rate.askRate;
    row->openPrice = rate.openPrice;
    row->highPrice = rate.highPrice;
    row->lowPrice = rate.lowPrice;
    row->closePrice = rate.closePrice;
    row->highTime = cutTime(rate.highTime);
    row->lowTime = cutTime(rate.lowTime);
    row->calcTime = cutTime(rate.calcTime);
    // The display columns: "price  (time)" when the rate row has a time.
    row->strRateTimeHigh = rate.highTime && !rate.highTime->isEmpty()
                               ? priceWithTime(rate.highPrice, row->highTime)
                               : OptionalText(rate.highPrice.value_or(QString()));
    row->strRateTimeLow = rate.lowTime && !rate.lowTime->isEmpty()
                              ? priceWithTime(rate.lowPrice, row->lowTime)
                              : OptionalText(rate.lowPrice.value_or(QString()));
    row->strTimeCal = row->calcTime ? OptionalText(QString(*row->calcTime).replace(QLatin1Char('.'), QLatin1Char(':')))
                                    : OptionalText();
    // Stopped at frame 0 until the screen flashes the row: a row that is
    // built but not flashed (a rebuild of the list) shows no change colours.
    row->animation = std::make_shared<AlphaAnimation>(RatePanelThemeManager::getThemeManager()->bgAnimationFrame());
    return row;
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
