// Settings records from arbitrary archives: the root record of any class the
// program knows, the user settings root and the order settings by name, and
// that a record read is archived again and read back the same.
#include "FuzzSupport.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/SettingsRecordsRegistry.h"
#include "core/settings/UserSetting.h"
#include "platform/KeyedArchive.h"

using platform::KeyedArchiver;
using platform::KeyedUnarchiver;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    ensureSettingsRecordsRegistered();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const platform::ObjectPtr root = KeyedUnarchiver::unarchiveObjectWithData(bytes);
    (void)KeyedUnarchiver::unarchive<UserSetting>(bytes);
    (void)KeyedUnarchiver::unarchive<OrderSettings>(bytes);
    if (!root)
        return 0;
    const QByteArray archived = KeyedArchiver::archivedDataWithRootObject(*root);
    const platform::ObjectPtr again = KeyedUnarchiver::unarchiveObjectWithData(archived);
    FUZZ_CHECK(again && again->className() == root->className());
    FUZZ_CHECK(KeyedArchiver::archivedDataWithRootObject(*again) == archived);
    const platform::ObjectPtr copy = root->copy();
    FUZZ_CHECK(copy && KeyedArchiver::archivedDataWithRootObject(*copy) == archived);
    return 0;
}
