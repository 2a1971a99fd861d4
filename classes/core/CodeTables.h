#pragma once
// Code-to-text tables: the service sends enumerations as numeric codes in
// text form; these give the texts shown in lists, tooltips, CSV files and
// prints. Every function reads the code's leading integer ("1.0" is 1, a text
// without a leading number is 0). Nothing (std::nullopt) is "no text", which
// differs from the empty text some tables answer.
#include <QStringList>
#include <optional>
#include "platform/Types.h"

// Buy for 1, sell for 2 (the texts of "CODE_SIDE_1" and "CODE_SIDE_2").
OptionalText sideText(const OptionalText &code);
// Which image of the theme's buy/sell image set a side code shows: true for
// buy (1), false for sell (2), nothing for other codes. The theme layer turns
// it into the image.
std::optional<bool> sideImageIsBuy(const OptionalText &code);
// Condition of a target-rate mail; nothing for an empty code text too.
OptionalText rateAlertConditionText(const OptionalText &code);
// Order type; the empty text for a code not in the table.
OptionalText orderTypeText(const OptionalText &code);
// Order type on chart order lines (limit and stop kinds only); the empty
// text for a code not in the table.
OptionalText chartOrderTypeText(const OptionalText &code);
OptionalText orderSubIdText(const OptionalText &code);
OptionalText orderDivisionText(const OptionalText &code);
OptionalText orderStatusText(const OptionalText &code);
// An order is open (still working: counted in the margins, drawn on the
// charts) while its status is 3, 9, 23, 24, 25 or 26.
bool isOpenOrderStatus(const OptionalText &orderStatus);
OptionalText expiryTypeText(const OptionalText &code);
OptionalText executionKindText(const OptionalText &code);
OptionalText yesNoText(const OptionalText &code);
// Localised texts of cash-flow subjects and statuses.
OptionalText cashFlowSubjectKey(const OptionalText &code);
OptionalText cashFlowStatusKey(const OptionalText &code);
// Kind 1: subject, kind 2: status; nothing for other kinds.
OptionalText cashFlowKeyForType(const OptionalText &code, int kind);

// The text of one list cell by its column type (2 leg kind, 4 and 26 date
// and time, 7 side, 9 order status, 11 order type, 12 and 19 amounts,
// 13 order division, 16 expiry, 22 yes/no, 25 execution kind). Type 8 is the
// side image column: it has no text here (see sideImageIsBuy). Other types:
// nothing.
OptionalText columnCellText(const OptionalText &value, int columnType);

// The keys of the localised texts the tables above look up.
QStringList codeTableTextKeys();
