#pragma once
// The texts of a search condition's codes in the language in force, as the
// history screens show them in their titles, condition lines, prints and
// CSV files ("-1" is all). A code outside the table keeps the model's text.
#include "core/settings/HistorySearchModel.h"

namespace historytexts {

QString currencyPairText(const HistorySearchModel &model);
QString sellBuyText(const HistorySearchModel &model);
QString dealingTypeText(const HistorySearchModel &model);
QString transferTypeText(const HistorySearchModel &model);
QString subjectText(const HistorySearchModel &model);

} // namespace historytexts
