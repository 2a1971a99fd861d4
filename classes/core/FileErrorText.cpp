#include "core/FileErrorText.h"
#include "core/LocalizedText.h"

QString fileErrorReason(QFileDevice::FileError kind)
{
    switch (kind) {
    case QFileDevice::ResourceError:
        return localizedString(QStringLiteral("CSV_ERR_DISK_FULL"));
    case QFileDevice::PermissionsError:
        return localizedString(QStringLiteral("CSV_ERR_NOT_PERMITTED"));
    case QFileDevice::OpenError:
        return localizedString(QStringLiteral("CSV_ERR_CANNOT_OPEN"));
    default:
        return QString();
    }
}
