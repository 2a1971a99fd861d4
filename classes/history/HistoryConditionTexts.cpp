/*
 * Turns the codes of a search condition into localized texts through one shared lookup. Each
 * public function gives byCode two parallel lists, codes and localization keys, with the model's
 * present text as the fallback. No result is kept, so a call after a language change gives the new
 * text.
 */
#include "history/HistoryConditionTexts.h"

#include <QStringList>

#include "core/LocalizedText.h"

namespace historytexts {

namespace {

// The text of the key at the code's place in the codes, else the model's text.
QString byCode(const OptionalText &code, const QStringList &codes, const QStringList &keys, const OptionalText &kept)
{
    // Blanks around the code are ignored and a missing code counts as not found. The lists must be
    // equally long, as the position in one indexes the other.
    const qsizetype at = code ? codes.indexOf(code->trimmed()) : -1;
    return at >= 0 ? localizedString(keys.at(at)) : textOrEmpty(kept);
}

} // namespace

QString currencyPairText(const HistorySearchModel &model)
{
    // Only "all" has a key; a specific pair shows the text kept in the model.
    return byCode(model.currencyPairEnum, {QStringLiteral("-1")}, {QStringLiteral("HSC_compCurrent")},
                  model.currencyPair);
}

QString sellBuyText(const HistorySearchModel &model)
{
    // The key number follows the position, not the code: "2" gives HSC_sellBuyType2, but "1" gives
    // HSC_sellBuyType3.
    return byCode(
        model.sellBuyTypeEnum, {QStringLiteral("-1"), QStringLiteral("2"), QStringLiteral("1")},
        {QStringLiteral("HSC_sellBuyType1"), QStringLiteral("HSC_sellBuyType2"), QStringLiteral("HSC_sellBuyType3")},
        model.sellBuyType);
}

QString dealingTypeText(const HistorySearchModel &model)
{
    return byCode(
        model.dealingTypeEnum, {QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("2")},
        {QStringLiteral("HSC_dealingType1"), QStringLiteral("HSC_dealingType2"), QStringLiteral("HSC_dealingType3")},
        model.dealingType);
}

QString transferTypeText(const HistorySearchModel &model)
{
    // The codes are in display order, not sorted: "21" stands third and so gives HSC_transfer3.
    return byCode(model.recepTransferTypeEnum,
                  {QStringLiteral("-1"), QStringLiteral("4"), QStringLiteral("21"), QStringLiteral("1"),
                   QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("25")},
                  {QStringLiteral("HSC_transfer1"), QStringLiteral("HSC_transfer2"), QStringLiteral("HSC_transfer3"),
                   QStringLiteral("HSC_transfer4"), QStringLiteral("HSC_transfer5"), QStringLiteral("HSC_transfer6"),
                   QStringLiteral("HSC_transfer7")},
                  model.recepTransferType);
}

QString subjectText(const HistorySearchModel &model)
{
    // Code and key number are one apart: "1" gives HSC_subject2.
    return byCode(model.subjectEnum,
                  {QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                   QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
                  {QStringLiteral("HSC_subject1"), QStringLiteral("HSC_subject2"), QStringLiteral("HSC_subject3"),
                   QStringLiteral("HSC_subject4"), QStringLiteral("HSC_subject5"), QStringLiteral("HSC_subject6"),
                   QStringLiteral("HSC_subject7")},
                  model.subject);
}

} // namespace historytexts
