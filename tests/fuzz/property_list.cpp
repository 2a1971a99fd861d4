// The XML property-list reader, and that what it read is written back and
// read again without change.
#include "FuzzSupport.h"
#include "platform/PropertyList.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const std::optional<QVariant> value = platform::PropertyList::read(fuzzBytes(data, size), &error);
    if (!value) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const QByteArray written = platform::PropertyList::write(*value);
    const std::optional<QVariant> again = platform::PropertyList::read(written, &error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(platform::PropertyList::write(*again) == written);
    return 0;
}
