/*
 * Checks the inputs of a package settlement and turns them into service items, using nothing but
 * the input passed in. validateData first applies the checks that belong to the order type, then
 * walks the ticked rows, and returns at the first failure. buildParamsForService passes each
 * ticked row to buildUnitParam, which joins that row's position and lots to the prices and expiry
 * shared by the whole package. Building does no checking of its own, so a caller must validate
 * first.
 */
#include "settlement/bulk/PackageCloseOrderRequest.h"

#include <cmath>

#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "platform/Format.h"
#include "settlement/common/SettlementUi.h"

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

bool isOneOf(qint64 value, std::initializer_list<qint64> values)
{
    for (qint64 v : values)
        if (v == value)
            return true;
    return false;
}

// The executions whose expiry rows show (a rate, a stop, a trail, the
// activation ones and the bid/ask stop).
bool hasExpiry(qint64 execution)
{
    return isOneOf(execution, {2, 3, 9, 14, 15, 16, 17});
}

// These executions need a date and a time whatever timeLimitValue holds. None of them is in
// hasExpiry, so an execution falls under one of the two rules at most.
bool isTimeSpecified(qint64 execution)
{
    return isOneOf(execution, {10, 11, 12});
}

} // namespace

qint64 PackageCloseOrderRequest::shownSpread(const PackageCloseOrderInput &input)
{
    // Bid 1.2345 and ask 1.2348 with 4 digits give about 0.0003 * 10000, so 3. Rounding matters:
    // the product can land just under 3, and a plain cast would cut it to 2.
    const double pips = std::fabs(input.bid - input.ask) * std::pow(10.0, input.decimalEffectiveDigit);
    return qint64(std::round(pips));
}

PackageCloseOrderRequest::Check PackageCloseOrderRequest::validateData(const PackageCloseOrderInput &input)
{
    using In = PackageCloseOrderInput;
    const auto fail = [](const QString &message) { return Check{message, false}; };
    if (input.rows.isEmpty())
        return fail(text("PLO_ERR_NO_ITEM"));
    const qint64 type = input.orderTypeValue;
    // The first leg of an OCO order is a limit, so 2 is used here whatever excutionConditionValue
    // holds, and the expiry checks below apply to it.
    const qint64 execution = type == In::OCO ? 2 : input.excutionConditionValue;
    if (type == In::Streaming) {
        if (input.allowedSlipValueStr.isEmpty())
            return fail(text("ERR_SLIP_NUMBER_IS_0"));
        // 999 itself passes; 1000 is the first value refused.
        if (input.allowedSlipValue > 999)
            return fail(platform::format(text("ERR_ALLOWSLIP_NUMBER_ORVER_MAX"), 999, 999));
        if (input.showAllowableSpread) {
            const qint64 spread = leadingInt64(input.allowableSpreadText);
            if (spread > 999)
                return fail(platform::format(text("ERR_ALLOWABLE_SPREAD_NUMBER_MORE_THAN_MAX"), 999));
            // An empty text means no limit and skips the comparison. With 3 pips shown, a typed 2
            // raises the alert and a typed 3 passes.
            if (!input.allowableSpreadText.isEmpty() && spread < shownSpread(input)
                && !input.notDisplayAllowableSpreadAlert)
                return Check{text("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_MESSAGE"), true};
        }
    } else {
        if (input.isActivation() && type == In::Normal && input.activateValue <= 0)
            return fail(text("TRIGGER_IS_WRONG"));
        if (hasExpiry(execution) && input.timeLimitValue == 8 && !input.normalDate)
            return fail(text("ERR_BLANK_DATE_INPUT"));
        // Expiry 6 and the time-specified executions both read limitDate with the hour and minute,
        // while expiry 8 reads normalDate. The two dates are checked apart for that reason.
        const bool dateAndTime =
            (hasExpiry(execution) && input.timeLimitValue == 6) || (type == In::Normal && isTimeSpecified(execution));
        if (dateAndTime && !input.limitDate)
            return fail(text("ERR_BLANK_DATE_INPUT"));
        if (dateAndTime && (input.hour.isEmpty() || input.minute.isEmpty()))
            return fail(text("ERR_BLANK_TIME_INPUT"));
        if (type == In::Normal && execution == 9 && input.normalTrialValue <= 0)
            return fail(text("ERR_IFOCO_TRAIL_EMPTY"));
        if (type == In::OCO && input.excutionValue2 == 9 && input.trialOCOValue <= 0)
            return fail(text("ERR_IFOCO_TRAIL_EMPTY"));
        // 14 and 15 are listed beside 2 and 3 because buildUnitParam sends them as those types,
        // with the same rate text.
        if (type == In::Normal && isOneOf(execution, {2, 3, 11, 12, 14, 15, 17}) && input.rateValue <= 0)
            return fail(text("CLO_ERR_RATE_INPUT_NORMAL"));
        if (type == In::OCO && input.rateValue <= 0)
            return fail(text("CLO_ERR_RATE_INPUT_OCO1"));
        // A trailing second leg (9) sends its trail instead of a rate, so its rateOCOValue may
        // stay 0.
        if (type == In::OCO && input.excutionValue2 != 9 && input.rateOCOValue <= 0)
            return fail(text("CLO_ERR_RATE_INPUT_OCO2"));
    }
    bool anyTicked = false;
    for (const In::Row &row : input.rows) {
        // Rows without a tick are skipped before their lots are read, so a bad lot number there
        // does not block the order.
        if (!row.check)
            continue;
        if (row.closeLotNum == 0)
            return fail(text("CLO_ERR_LOT_NUMBER_IS_0"));
        // Settling everything is allowed: with 5 lots left, 5 passes and 6 is refused.
        if (row.remainLot < row.closeLotNum)
            return fail(text("ERR_LOT_NUMBER_ORVER_MAX"));
        anyTicked = true;
    }
    // totalLot is supplied by the caller and not summed here, so it is tested besides the ticks.
    if (!anyTicked || input.totalLot == 0)
        return fail(text("PLO_ERR_NO_ONE_CHECKED"));
    return {};
}

QList<ExitOrderDtos> PackageCloseOrderRequest::buildParamsForService(const PackageCloseOrderInput &input)
{
    QList<ExitOrderDtos> out;
    for (const PackageCloseOrderInput::Row &row : input.rows)
        if (row.check)
            out.append(buildUnitParam(input, row));
    return out;
}

ExitOrderDtos PackageCloseOrderRequest::buildUnitParam(const PackageCloseOrderInput &input,
                                                       const PackageCloseOrderInput::Row &row)
{
    using In = PackageCloseOrderInput;
    // Outside the OCO page this leg keeps its default values.
    InputCloseOrderDto second = InputCloseOrderDto::initWithDefaultValue();
    if (input.orderTypeValue == In::OCO) {
        second.orderSubId = QStringLiteral("12");
        second.orderType = platform::format(QStringLiteral("%d"), input.excutionValue2);
        if (input.excutionValue2 == 3 || input.excutionValue2 == 17)
            second.triggerPrice = platform::format(QStringLiteral("%f"), input.rateOCOValue);
        else if (input.excutionValue2 == 9)
            second.adjPrice = input.trialOCOValueStr;
    }

    InputCloseOrderDto first = InputCloseOrderDto::initWithDefaultValue();
    first.orderQty = row.closeLot;
    first.symbolCode = input.symbolCode;
    first.posSide = input.posSide;
    // Writes straight into first. Expiry types other than 6 and 8 send the type alone, without a
    // date.
    const auto byExpiry = [&input, &first] {
        first.orderExpireType = platform::format(QStringLiteral("%ld"), input.timeLimitValue);
        if (input.timeLimitValue == 6) {
            first.orderExpireDate = settlementui::dateText(input.limitDate);
            first.orderExpireTime = settlementui::timeText(input.hour, input.minute);
        } else if (input.timeLimitValue == 8) {
            first.orderExpireDate = settlementui::dateText(input.normalDate);
        }
    };
    // Leaves orderExpireType at its default, unlike byExpiry.
    const auto timeSpecified = [&input, &first] {
        first.orderExpireDate = settlementui::dateText(input.limitDate);
        first.orderExpireTime = settlementui::timeText(input.hour, input.minute);
    };
    if (input.orderTypeValue == In::Streaming) {
        first.orderSubId = QStringLiteral("2");
        first.orderType = QStringLiteral("2");
        first.price = input.streamingPrice;
        first.slippagePrice = platform::format(QStringLiteral("%ld"), input.allowedSlipValue);
        first.acceptSpread = input.showAllowableSpread ? input.allowableSpreadText : QString();
    } else if (input.orderTypeValue == In::OCO) {
        first.orderSubId = QStringLiteral("11");
        first.orderType = QStringLiteral("2");
        first.price = input.rateValueStr;
        byExpiry();
    } else {
        first.orderSubId = QStringLiteral("1");
        const qint64 e = input.excutionConditionValue;
        // The activation executions go out as their base types with the
        // activation price (the service client renames them).
        const qint64 base = e == 14 ? 2 : e == 15 ? 3 : e == 16 ? 9 : e;
        // Execution 15, for example, goes out as 3 with its rate in triggerPrice. The price field
        // is chosen by base, so the activation forms need no branches of their own.
        first.orderType = platform::format(QStringLiteral("%ld"), base);
        if (base == 2 || base == 11)
            first.price = input.rateValueStr;
        else if (base == 3 || base == 17 || base == 12)
            first.triggerPrice = input.rateValueStr;
        else if (base == 9)
            first.adjPrice = input.normalTrialValueStr;
        // Tests the execution the user chose, not base, because after the mapping 14 and 2 look
        // alike.
        if (input.isActivation())
            first.activatePrice = input.activateValueStr;
        // Execution 1 takes neither branch and sends no expiry.
        if (isTimeSpecified(e))
            timeSpecified();
        else if (e != 1)
            byExpiry();
    }
    return ExitOrderDtos::initWithData(row.positionId, first, second);
}
