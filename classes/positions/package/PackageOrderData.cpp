/*
 * Makes the rows of the package order table and runs their rate flash. The init methods build a
 * fresh row from a chosen pair, a pushed rate or a saved setting, with the pair and rates filled
 * in before the spread that may be worked out from them. Current rates and default lots are found
 * through the pair's symbol code, so a pair unknown to the lookup gets neither. The flash steps a
 * counter owned by the row, timed by the delegate's clock.
 */
#include "positions/package/PackageOrderData.h"

#include <cmath>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/PackageOrderSetting.h"
#include "platform/Format.h"
#include "push/cache/DataProvider.h"
#include "ui/kit/RateFlashClock.h"
#include "ui/theme/RatePanelThemeManager.h"

namespace {

QString codeOfText(const QString &symbolText)
{
    return marketConditionLookup()->searchSymbolCodeFromText(symbolText).value_or(QString());
}

// Null when the pair has no code or there is no rate cache; the callers then leave bid, ask and
// unit empty.
push::RateRow currentRateOf(const QString &symbolText)
{
    const QString code = codeOfText(symbolText);
    DataProvider *cache = dataProvider();
    return code.isEmpty() || !cache ? nullptr : cache->getRateBySymbolCode(code, false);
}

// The lot the per-pair lot settings give the pair; empty when none.
QString defaultLotOf(const QString &symbolText)
{
    const QString code = codeOfText(symbolText);
    if (code.isEmpty())
        return QString();
    const auto settings = OrderSettings::getOrderSettings();
    const auto row = settings ? settings->getSettingsWithCurrencyCode(code) : nullptr;
    return row ? row->lotNum.value : QString();
}

// The lot input's text after its text and then its number were set.
QString lotAsInputWritesIt(const QString &text)
{
    const int number = leadingInt(text);
    return number == -1 ? QString() : QString::number(number);
}

bool isAbsentOrEmpty(const OptionalText &text)
{
    return !text || text->isEmpty();
}

} // namespace

// The counter runs from the start, yet a new row draws plain: m_shownFlashing stays false until
// doAnimation records a frame.
PackageOrderData::PackageOrderData()
    : m_animation(RatePanelThemeManager::getThemeManager()->bgAnimationFrame())
{
    m_animation.start();
}

PackageOrderData::Ptr PackageOrderData::initWithDefault()
{
    return std::make_shared<PackageOrderData>();
}

PackageOrderData::Ptr PackageOrderData::initWithSymbolText(const QString &symbolText, const Ptr &oldModel)
{
    auto row = std::make_shared<PackageOrderData>();
    row->isCheck = true;
    row->symbolText = symbolText;
    if (const push::RateRow rate = currentRateOf(symbolText)) {
        row->bid = rate->bidRate;
        row->ask = rate->askRate;
        row->tradeUnit = textOrEmpty(rate->strUnit);
    }
    row->spread = calculationSpreadFromBid(row->bid, row->ask, symbolText);
    // The lot must hold a text before setLotValue, which does nothing while it is absent; without
    // this line the default lot would be lost.
    row->lot = QString();
    row->setLotValue(defaultLotOf(symbolText));
    if (oldModel && !isAbsentOrEmpty(oldModel->straddle)) {
        row->straddle = oldModel->straddle;
    } else {
        const auto initial = OrderSettings::getOrderSettings()->orderInitial();
        row->straddle = platform::format(QStringLiteral("%d"), initial ? initial->crossOrder : 0);
    }
    row->side = oldModel && !isAbsentOrEmpty(oldModel->side) ? oldModel->side : OptionalText(QStringLiteral("2"));
    return row;
}

PackageOrderData::Ptr PackageOrderData::initWithData(const push::RateRow &rate, const Ptr &oldPod)
{
    auto row = std::make_shared<PackageOrderData>();
    if (oldPod)
        row->isCheck = oldPod->isCheck;
    QString text;
    if (rate) {
        if (const auto pair = marketConditionLookup()->searchMarketConditionFromCode(textOrEmpty(rate->symbolCode)))
            text = textOrEmpty(pair->symbolText);
        row->bid = rate->bidRate;
        row->ask = rate->askRate;
        row->tradeUnit = textOrEmpty(rate->strUnit);
    }
    // The text found from the record's code wins, and the old row's text is the fallback. The
    // spread comes after this line because its digits depend on the pair.
    row->symbolText = !text.isEmpty() || !oldPod ? text : oldPod->symbolText;
    row->spread = calculationSpreadFromBid(row->bid, row->ask, row->symbolText);
    // Without an old row that has a pair, the lot stays absent and the new row has no lot input.
    if (oldPod && oldPod->hasPair()) {
        row->lot = QString();
        row->setLotValue(oldPod->lot ? *oldPod->lot : defaultLotOf(row->symbolText));
    }
    row->straddle = oldPod && oldPod->straddle ? oldPod->straddle : OptionalText(QStringLiteral("1"));
    row->side = oldPod && oldPod->side ? oldPod->side : OptionalText(QStringLiteral("2"));
    return row;
}

PackageOrderData::Ptr PackageOrderData::initWithPODForSetting(const PackageOrderDataForSetting &saved)
{
    auto row = std::make_shared<PackageOrderData>();
    row->isCheck = saved.isCheck;
    row->symbolText = textOrEmpty(saved.symbolText);
    if (const push::RateRow rate = currentRateOf(row->symbolText)) {
        row->bid = rate->bidRate;
        row->ask = rate->askRate;
        row->tradeUnit = textOrEmpty(rate->strUnit);
    }
    // The saved spread stands beside the current bid and ask until a pushed rate builds the next
    // row and works it out again.
    row->spread = textOrEmpty(saved.spread);
    if (row->hasPair()) {
        row->lot = QString();
        row->setLotValue(textOrEmpty(saved.lot));
    }
    row->straddle = saved.straddle;
    row->side = saved.side;
    return row;
}

// Bid, ask and unit are written too, but initWithPODForSetting takes those three from the rate
// cache.
std::shared_ptr<PackageOrderDataForSetting> PackageOrderData::forSetting() const
{
    auto saved = std::make_shared<PackageOrderDataForSetting>();
    saved->isCheck = isCheck;
    saved->symbolText = symbolText;
    saved->bid = bid;
    saved->ask = ask;
    saved->spread = spread;
    saved->lot = lot;
    saved->tradeUnit = tradeUnit;
    saved->straddle = straddle;
    saved->side = side;
    return saved;
}

QString PackageOrderData::calculationSpreadFromBid(const OptionalText &bid, const OptionalText &ask,
                                                   const QString &symbolText)
{
    const double bidValue = leadingDouble(bid);
    const double askValue = leadingDouble(ask);
    if (float(askValue) - float(bidValue) == 0.0f)
        return QStringLiteral("0.0");
    const auto pair = marketConditionLookup()->searchMarketConditionFromText(symbolText);
    const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
    // One pip is ten units of the last digit. With five digits, bid 1.10000 and ask 1.10012 give
    // 0.00012 x 100000 / 10 = "1.2". For an unknown pair digits is 0, so the gap is just divided
    // by 10.
    const double pips = (askValue - bidValue) * std::pow(10.0, digits) / 10.0;
    return enUSLocale().toString(pips, 'f', 1);
}

void PackageOrderData::setLotValue(const QString &text)
{
    if (lot)
        lot = lotAsInputWritesIt(text);
}

int PackageOrderData::lotNum() const
{
    return leadingInt(lot);
}

// ---------------------------------------------------------------- the flash

void PackageOrderData::doFlash(PackageOrderFlashDelegate &delegate)
{
    // Restarts a flash still in progress. The first frame is drawn within this call, and the clock
    // is started only if frames remain after it.
    m_animation.start();
    if (doAnimation(delegate))
        delegate.flashClock().start(flashKey());
}

bool PackageOrderData::doAnimation(PackageOrderFlashDelegate &delegate)
{
    // The frame is copied before the redraw, because painting reads the copies and may happen
    // after the counter has moved on.
    m_shownFlashing = m_animation.isAnimating();
    m_shownAlpha = m_animation.getAlphaOfColor();
    delegate.refreshRowWithModel(*this);
    return m_animation.processAnimation();
}

void PackageOrderData::stopFlash(PackageOrderFlashDelegate &delegate)
{
    // The clock is keyed by the pair, which a row and its successor share, so the old row must be
    // stopped before the new one starts.
    m_animation.stop();
    m_shownFlashing = false;
    delegate.flashClock().stop(flashKey());
}
