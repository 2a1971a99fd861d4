#include "core/PullErrorTable.h"

#include <QStringList>
#include "core/LocalizedText.h"
#include "platform/Format.h"

namespace {
const QString kInterceptorCode = QStringLiteral("ECDA_INTERCEPTOR_0000");
const QString kInterceptorKey = QStringLiteral("ECDA_INTERCEPTOR_000");
const QString kServiceErrorKey = QStringLiteral("FRMA_ERMA_F_E");
const QString kCommonCode = QStringLiteral("WCDA_COMMON_0003");
const QString kSorryCode = QStringLiteral("WRMA_SORRY_0001");
} // namespace

OptionalText processPullError(const OptionalText &code)
{
    if (!code || code->isEmpty())
        return std::nullopt;
    if (*code == kInterceptorCode)
        return platform::format(localizedString(kInterceptorKey), QStringLiteral("\n"));
    if (code->startsWith(QLatin1Char('E')) || code->startsWith(QLatin1Char('F')))
        return localizedString(kServiceErrorKey);
    if (*code == kCommonCode || *code == kSorryCode)
        return localizedString(*code);
    return std::nullopt;
}

QStringList pullErrorTextKeys()
{
    return {kInterceptorKey, kServiceErrorKey, kCommonCode, kSorryCode};
}
