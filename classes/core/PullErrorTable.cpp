/*
 * Sorts the service's result codes into those that get a localised text of the application's own
 * and those left alone, by exact match and by first letter.
 */
#include "core/PullErrorTable.h"

#include <QStringList>
#include "core/LocalizedText.h"
#include "platform/Format.h"

namespace {
const QString kInterceptorCode = QStringLiteral("ECDA_INTERCEPTOR_0000");
// This text key ends in three zeros and the code above in four, so one cannot stand in for the
// other.
const QString kInterceptorKey = QStringLiteral("ECDA_INTERCEPTOR_000");
const QString kServiceErrorKey = QStringLiteral("FRMA_ERMA_F_E");
const QString kCommonCode = QStringLiteral("WCDA_COMMON_0003");
const QString kSorryCode = QStringLiteral("WRMA_SORRY_0001");
} // namespace

OptionalText processPullError(const OptionalText &code)
{
    if (!code || code->isEmpty())
        return std::nullopt;
    // Tested before the first letter: this code begins with "E" too and would otherwise get the
    // common text.
    if (*code == kInterceptorCode)
        return platform::format(localizedString(kInterceptorKey), QStringLiteral("\n"));
    if (code->startsWith(QLatin1Char('E')) || code->startsWith(QLatin1Char('F')))
        return localizedString(kServiceErrorKey);
    // These two codes are their own text keys, so the code itself is looked up.
    if (*code == kCommonCode || *code == kSorryCode)
        return localizedString(*code);
    return std::nullopt;
}

QStringList pullErrorTextKeys()
{
    return {kInterceptorKey, kServiceErrorKey, kCommonCode, kSorryCode};
}

bool isHandledServerError(const OptionalText &code)
{
    if (!code || code->isEmpty())
        return false;
    if (*code == QLatin1String("ECDA_INTERCEPTOR_0000") || *code == QLatin1String("WCDA_COMMON_0003")
        || *code == QLatin1String("WRMA_SORRY_0001"))
        return true;
    const QChar first = code->at(0);
    return first == QLatin1Char('E') || first == QLatin1Char('F');
}
