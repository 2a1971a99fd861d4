#pragma once
// The order side of a package settlement without its window: the inputs the
// dialog collects (PackageCloseOrderInput), their check (the first failing
// check's text, in a fixed order) and the request built from them, one
// settlement item per ticked position, each with its first leg and, on the
// OCO page, its second. The dialog fills the input from its controls and
// sends what this builds. Any thread (nothing is kept).
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include "WebService/dto/InputOrderDto.h"

// What the check and the request read of the dialog.
struct PackageCloseOrderInput
{
    // Order types (the pop-up's tags).
    enum OrderType : qint64 { Normal = 0, OCO = 1, Streaming = 2 };

    qint64 orderTypeValue = Normal;
    // Execution condition of the (first) order; on the OCO page limit (2).
    qint64 excutionConditionValue = 1;
    // Execution condition of the OCO second leg: 3 stop, 9 trail, 17 bid/ask stop.
    qint64 excutionValue2 = 3;
    // Expiry: 3 until cancelled, 1 the day, 8 a date, 6 a date and time.
    qint64 timeLimitValue = 3;
    // The package's pair and the side of its positions.
    QString symbolCode;
    QString posSide;

    // ---- Streaming ----
    qint64 allowedSlipValue = 0;
    QString allowedSlipValueStr;
    bool showAllowableSpread = false;
    QString allowableSpreadText;
    // The current prices and the pair's digits (the spread shown), and
    // whether the user turned the allowable-spread alert off.
    double bid = 0;
    double ask = 0;
    int decimalEffectiveDigit = 0;
    bool notDisplayAllowableSpreadAlert = false;
    // The price the streaming settlement is placed at (the rate panel's
    // bid for a buy package, its ask for a sell one).
    QString streamingPrice;

    // ---- Normal and OCO ----
    double rateValue = 0;
    QString rateValueStr;
    double rateOCOValue = 0;
    double activateValue = 0;
    QString activateValueStr;
    double normalTrialValue = 0;
    QString normalTrialValueStr;
    double trialOCOValue = 0;
    QString trialOCOValueStr;
    // The date of the date-only picker, of the date-and-time picker, the
    // hour and minute texts.
    std::optional<QDateTime> normalDate;
    std::optional<QDateTime> limitDate;
    QString hour;
    QString minute;

    // ---- The positions ----
    struct Row
    {
        QString positionId;
        bool check = false;
        // The lots to settle: the stepper's text and number.
        QString closeLot;
        int closeLotNum = 0;
        qint64 remainLot = 0;
    };
    QList<Row> rows;
    // The sum of the ticked rows' lots.
    qint64 totalLot = 0;

    bool isActivation() const
    {
        return excutionConditionValue == 14 || excutionConditionValue == 15 || excutionConditionValue == 16;
    }
};

class PackageCloseOrderRequest
{
public:
    // The first failing check (its localised text), or nothing. A streaming
    // spread below the one shown fails with
    // "ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_MESSAGE" and asks for the
    // main window's alert (spreadAlert), unless the user turned it off.
    struct Check
    {
        std::optional<QString> message;
        bool spreadAlert = false;
    };
    static Check validateData(const PackageCloseOrderInput &input);
    // The spread shown: |bid - ask| in pips, halves away from zero.
    static qint64 shownSpread(const PackageCloseOrderInput &input);

    // One settlement item per ticked row, in the rows' order.
    static QList<ExitOrderDtos> buildParamsForService(const PackageCloseOrderInput &input);
    static ExitOrderDtos buildUnitParam(const PackageCloseOrderInput &input, const PackageCloseOrderInput::Row &row);
};
