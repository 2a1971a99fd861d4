// The string-table reader, as bytes (UTF-8 or UTF-16 with a byte-order mark)
// and as text.
#include "FuzzSupport.h"
#include "core/StringsTable.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    (void)StringsTable::parse(bytes);
    (void)StringsTable::parse(QString::fromUtf8(bytes));
    return 0;
}
