/*
 * Turns a rate row and the pair's market condition into the texts and numbers a cell shows.
 * initFromServiceWithRateData cuts both prices, reads each as a number once, and derives the
 * spread and the rise or fall from those numbers. The numbers stay in the model so that the next
 * one can compare without reading texts again. A missing or unreadable price is no error: it ends
 * as an absent number, an empty spread and an Unchanged status.
 */
#include "rates/RatePanelViewCellModel.h"

#include <array>
#include <cmath>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/Configuration.h"
#include "core/NumberText.h"
#include "core/settings/MarketCondition.h"

namespace {

// The cut of makeRateParts into the three texts; a part the same as the
// previous model's is that model's text again (a price moves a digit or two:
// the big figure, often the pips, stay).
void cutRate(const QString &rate, QString &w, QString &c, QString &e, const std::array<const QString *, 3> &previous)
{
    if (rate.isEmpty()) {
        w = c = e = QString();
        return;
    }
    const qsizetype n = rate.size();
    // Texts of one or two characters: the pips take what there is.
    const qsizetype middleStart = std::max<qsizetype>(0, n - 3);
    // The fraction is served first, then the pips: "12" gives an empty big figure, "1" and "2",
    // and "5" gives only a fraction.
    const QStringView cuts[] = {QStringView(rate).left(middleStart),
                                QStringView(rate).mid(middleStart, n - 1 - middleStart), QStringView(rate).right(1)};
    QString *parts[] = {&w, &c, &e};
    // Assigning the previous QString shares its buffer, so an unchanged part costs no allocation.
    // A null pointer means there is no previous text.
    for (int i = 0; i < 3; ++i)
        *parts[i] = previous[size_t(i)] && *previous[size_t(i)] == cuts[i] ? *previous[size_t(i)] : cuts[i].toString();
}

} // namespace

RatePanelViewCellModel::RateParts RatePanelViewCellModel::makeRateParts(const QString &rate)
{
    RateParts parts;
    cutRate(rate, parts.w, parts.c, parts.e, {});
    return parts;
}

std::optional<double> RatePanelViewCellModel::numberOf(const QString &text)
{
    // Text the plain reader declines, such as one with an exponent, gets a second try. Failure is
    // returned as nothing, not 0, so it can't pass for a price.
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
    return priceStatus(numberOf(previous), numberOf(current));
}

int RatePanelViewCellModel::priceStatus(std::optional<double> p, std::optional<double> c)
{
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
    return spreadText(numberOf(ask), numberOf(bid), decimalDigits);
}

QString RatePanelViewCellModel::spreadText(std::optional<double> askValue, std::optional<double> bidValue,
                                           const OptionalText &decimalDigits)
{
    if (!askValue || !bidValue)
        return QString();
    const double a = *askValue, b = *bidValue;
    // Missing or unreadable digits count as 0, which leaves a tenth of the plain price difference.
    const int digits = decimalDigits ? decimalDigits->trimmed().toInt() : 0;
    // With 3 digits, 110.126 and 110.123 give 0.003 x 1000 / 10 = 0.3. The nudge below points away
    // from zero for either sign, so a negative spread rounds like a positive one.
    const double spread = (a - b) * std::pow(10.0, digits) / 10.0;
    // Rounded at the tenth from the nearest decimal, so 0.4999999 (binary
    // noise of 0.5) reads 0.5.
    const double tenths = std::round(spread * 10.0 + (spread >= 0 ? 1e-7 : -1e-7));
    // The same correctly rounded digits the general formatter writes.
    return std::isfinite(tenths) ? formatFixed(1, tenths / 10.0) : QString::number(tenths / 10.0, 'f', 1);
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
    const RatePanelViewCellModel *old = oldData.get();
    cutRate(ask, model->askWRate, model->askCRate, model->askERate,
            old ? std::array{&old->askWRate, &old->askCRate, &old->askERate} : std::array<const QString *, 3>{});
    cutRate(bid, model->bidWRate, model->bidCRate, model->bidERate,
            old ? std::array{&old->bidWRate, &old->bidCRate, &old->bidERate} : std::array<const QString *, 3>{});
    if (!ask.isEmpty())
        model->askNumber = numberOf(ask);
    if (!bid.isEmpty())
        model->bidNumber = numberOf(bid);
    model->spreadRate = spreadText(model->askNumber, model->bidNumber, pair.decimalEffectiveDigit);
    // Compares numbers, not texts, so going from "110.10" to "110.1" counts as unchanged.
    if (oldData) {
        model->askStatus = priceStatus(oldData->askNumber, model->askNumber);
        model->bidStatus = priceStatus(oldData->bidNumber, model->bidNumber);
    }
    // Without a configured list the spread stays visible, which is the model's default. The pair
    // must match an entry exactly, including case.
    if (const std::optional<QStringList> hidden = Configuration::getConfiguration().getInvisibleSpreadList())
        model->isSpreadVisible = !hidden->contains(model->symbolText);
    // Replaces the default "0", so a new model does not carry a lot of its own.
    model->lot = QString();
    return model;
}
