/*
 * Holds how the chart line limit is handled as one number, stored under a single key, with
 * DeleteNothing both as the default and as the fallback on reading.
 */
#include "core/settings/DeleteTrendlineSetting.h"

namespace {
const QString kDeleteMethod = QStringLiteral("deleteMethodKey");
}

std::shared_ptr<DeleteTrendlineSetting> DeleteTrendlineSetting::initWithDefault()
{
    auto s = std::make_shared<DeleteTrendlineSetting>();
    s->deleteMethod = DeleteNothing;
    return s;
}

void DeleteTrendlineSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeInt32(deleteMethod, kDeleteMethod);
}

void DeleteTrendlineSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // Without the key the result is 3, never the member's initial 0, which is no Method value.
    deleteMethod = coder.containsValueForKey(kDeleteMethod) ? coder.decodeInt32ForKey(kDeleteMethod)
                                                            : qint32(DeleteNothing);
}
