// Settings records from arbitrary archives: the root record of any class the
// program knows, the user settings root and the order settings by name, and
// that a record read is archived again and read back without drifting.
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
    const platform::ObjectPtr copy = root->copy();
    FUZZ_CHECK(copy && KeyedArchiver::archivedDataWithRootObject(*copy) == archived);

    // Saved and read again, a record keeps its class. Reading may settle a
    // value once (a player state read back as stopped, a missing volume as
    // the default); after that, saving and reading changes nothing.
    const platform::ObjectPtr again = KeyedUnarchiver::unarchiveObjectWithData(archived);
    FUZZ_CHECK(again && again->className() == root->className());
    const QByteArray settled = KeyedArchiver::archivedDataWithRootObject(*again);
    const platform::ObjectPtr third = KeyedUnarchiver::unarchiveObjectWithData(settled);
    FUZZ_CHECK(third && third->className() == root->className());
    FUZZ_CHECK(KeyedArchiver::archivedDataWithRootObject(*third) == settled);
    return 0;
}
