#include "rates/RatePanelViewCellModel.h"

#include <cmath>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/Configuration.h"
#include "core/NumberText.h"
#include "core/settings/MarketCondition.h"

RatePanelViewCellModel::RateParts RatePanelViewCellModel::makeRateParts(const QString &rate)
{
    RateParts parts;
    if (rate.isEmpty())
        return parts;
    const qsizetype n = rate.size();
    parts.e = rate.right(1);
    // Texts of one or two characters: the pips take what there is.
    const qsizetype middleStart = std::max<qsizetype>(0, n - 3);
    parts.c = rate.mid(middleStart, n - 1 - middleStart);
    parts.w = rate.left(middleStart);
    return parts;
}

std::optional<double> RatePanelViewCellModel::numberOf(const QString &text)
{
    if (const std::optional<double> plain = plainDecimal(text))
        return plain;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

int RatePanelViewCellModel::priceStatus(const QString &previous, const QString &current)
{
    if (previous.isEmpty() || current.isEmpty())
        return Unchanged;
    const std::optional<double> p = numberOf(previous);
    const std::optional<double> c = numberOf(current);
    if (!p || !c)
        return Unchanged;
    if (*p > *c)
        return Fell;
    if (*p < *c)
        return Rose;
    return Unchanged;
}

QString RatePanelViewCellModel::spreadText(const QString &ask, const QString &bid, const OptionalText &decimalDigits)
{
    if (ask.isEmpty() || bid.isEmpty())
        return QString();
    const std::optional<double> askValue = numberOf(ask);
    const std::optional<double> bidValue = numberOf(bid);
    if (!askValue || !bidValue)
        return QString();
    const double a = *askValue, b = *bidValue;
    const int digits = decimalDigits ? decimalDigits->trimmed().toInt() : 0;
    const double spread = (a - b) * std::pow(10.0, digits) / 10.0;
    // Rounded at the tenth from the nearest decimal, so 0.4999999 (binary
    // noise of 0.5) reads 0.5.
    const double tenths = std::round(spread * 10.0 + (spread >= 0 ? 1e-7 : -1e-7));
    return QString::number(tenths / 10.0, 'f', 1);
}

std::shared_ptr<RatePanelViewCellModel> RatePanelViewCellModel::initFromServiceWithRateData(
    const PriceAndQuotationDtos &rate, const MarketCondition &pair,
    const std::shared_ptr<const RatePanelViewCellModel> &oldData)
{
    auto model = std::make_shared<RatePanelViewCellModel>();
    model->tradeUnit = pair.lotAmount;
    model->symbolText = pair.symbolText.value_or(QString());
    const QString ask = rate.askRate.value_or(QString());
    const QString bid = rate.bidRate.value_or(QString());
    const RateParts askParts = makeRateParts(ask);
    const RateParts bidParts = makeRateParts(bid);
    model->askWRate = askParts.w;
    model->askCRate = askParts.c;
    model->askERate = askParts.e;
    model->bidWRate = bidParts.w;
    model->bidCRate = bidParts.c;
    model->bidERate = bidParts.e;
    model->spreadRate = spreadText(ask, bid, pair.decimalEffectiveDigit);
    if (oldData) {
        model->askStatus = priceStatus(oldData->askRate(), ask);
        model->bidStatus = priceStatus(oldData->bidRate(), bid);
    }
    if (const std::optional<QStringList> hidden = Configuration::getConfiguration().getInvisibleSpreadList())
        model->isSpreadVisible = !hidden->contains(model->symbolText);
    model->lot = QString();
    return model;
}
