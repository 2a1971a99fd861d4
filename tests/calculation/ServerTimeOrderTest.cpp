// The order of two server times read as local times, in zones with a
// daylight-saving change: the hours skipped in spring are unreadable, the
// hour lived twice in autumn is read one way, and days next to a change
// compare like any others.
#include <gtest/gtest.h>
#include <QByteArray>
#include <ctime>
#include "calculation/CalculationSupport.h"

namespace {

// Puts the process into another time zone for as long as it lives, then restores the old one. The
// zone belongs to the whole process, so guards may nest but not overlap in another order.
class ZoneGuard
{
public:
    // Whether TZ was set is kept apart from its value, because an unset TZ and an empty one don't
    // mean the same zone.
    explicit ZoneGuard(const char *zone)
        : m_had(qEnvironmentVariableIsSet("TZ")),
          m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // tzset() reads TZ, so it comes after qputenv; calc is told last, when the C library
        // already works in the new zone.
        tzset();
        calc::localZoneChanged();
    }
    ~ZoneGuard()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        // The same two calls as on entry, whichever branch ran; without them the C library and
        // calc would go on in the test's zone.
        tzset();
        calc::localZoneChanged();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// Lies outside -1, 0 and 1, so a missing result can't pass for an order.
constexpr int Unreadable = 9;

struct Case
{
    const char *zone;
    const char *a;
    const char *b;
    int order; // -1, 0, 1 or Unreadable
};

// A null pointer becomes an unset text and "" a set but empty one; the table has a case for both.
OptionalText text(const char *t)
{
    return t ? OptionalText(QString::fromLatin1(t)) : std::nullopt;
}

// The times compare by their digits, with missing parts as zero: "2024.01.05" equals midnight, and
// dots may be doubled or left out, but "2024.1.5.10.0.0" has too few digits. In Berlin 02:00:00 to
// 02:59:59 on 31 March 2024 don't exist, so 02.30 is unreadable while 01.59.59 still comes before
// 03.00.00. Santiago skips the hour from midnight on 8 September 2024, so there the bare date is
// unreadable and "2024.09.08.01.00" is not.
TEST(ServerTimeOrder, AroundDaylightSavingChanges)
{
    const Case cases[] = {
        {"Europe/Berlin", "2024.01.05.10.00.00", "2024.01.05.10.00.01", -1},
        {"Europe/Berlin", "2024.01.05.10.00.01", "2024.01.05.10.00.00", 1},
        {"Europe/Berlin", "2024.01.05.10.00.00", "2024.01.05.10.00.00", 0},
        {"Europe/Berlin", "2024.01.05.10.00", "2024.01.05.10.00.00", 0},
        {"Europe/Berlin", "2024.01.05", "2024.01.04.23.59.59", 1},
        {"Europe/Berlin", "20240105100000", "2024.01.05.10.00.00", 0},
        {"Europe/Berlin", "2024.03.31.01.59.59", "2024.03.31.03.00.00", -1},
        {"Europe/Berlin", "2024.03.31.02.00.00", "2024.03.31.01.59.59", Unreadable},
        {"Europe/Berlin", "2024.03.31.02.30.00", "2024.03.31.03.10.00", Unreadable},
        {"Europe/Berlin", "2024.03.31.03.10.00", "2024.03.31.02.30.00", Unreadable},
        {"Europe/Berlin", "2024.03.31.02.59.59", "2024.03.31.03.00.00", Unreadable},
        {"Europe/Berlin", "2024.03.31.02.30", "2024.03.31.01.00", Unreadable},
        {"Europe/Berlin", "2024.03.31", "2024.03.30.23.59.59", 1},
        {"Europe/Berlin", "2024.03.30.23.59.59", "2024.03.31.00.00.00", -1},
        {"Europe/Berlin", "2024.04.01", "2024.03.31.23.59.59", 1},
        {"Europe/Berlin", "2024.10.27.02.30.00", "2024.10.27.02.10.00", 1},
        {"Europe/Berlin", "2024.10.27.01.59.59", "2024.10.27.02.00.00", -1},
        {"Europe/Berlin", "2024.10.27.02.59.59", "2024.10.27.03.00.00", -1},
        {"Europe/Berlin", "2024.10.27.03.00.00", "2024.10.27.02.00.00", 1},
        {"Europe/Berlin", "2024.10.26.23.59.59", "2024.10.27.00.00.00", -1},
        {"Europe/Berlin", "2024.10.27", "2024.10.26", 1},
        {"Europe/Berlin", "2024.10.28.00.00.00", "2024.10.27.23.59.59", 1},
        {"America/Santiago", "2024.09.08", "2024.09.07.23.59.59", Unreadable},
        {"America/Santiago", "2024.09.08.00.30.00", "2024.09.07.23.59.59", Unreadable},
        {"America/Santiago", "2024.09.08.01.00.00", "2024.09.08", Unreadable},
        {"America/Santiago", "2024.09.08.01.00", "2024.09.07", 1},
        {"America/Santiago", "2024.04.06.23.30.00", "2024.04.07", -1},
        {"America/Santiago", "2024.04.07", "2024.04.06.23.59.59", 1},
        {"America/Santiago", "2024.04.06", "2024.04.05", 1},
        {"UTC", "2024.02.30.10.00.00", "2024.01.05.10.00.00", Unreadable},
        {"UTC", "2024.13.01", "2024.01.05", Unreadable},
        {"UTC", "2024.01.05.24.00.00", "2024.01.05.10.00.00", Unreadable},
        {"UTC", "2024.01.05.10.60", "2024.01.05.10.00", Unreadable},
        {"UTC", "2024.01.05.10.00.60", "2024.01.05.10.00.00", Unreadable},
        {"UTC", "2024-01-05", "2024.01.05", Unreadable},
        {"UTC", "2024.01.05.1a.00.00", "2024.01.05.10.00.00", Unreadable},
        {"UTC", " 024.01.05", "2024.01.05", Unreadable},
        {"UTC", "2024.1.5.10.0.0", "2024.01.05.10.00.00", Unreadable},
        {"UTC", "2024.01.05.10.00.00.000", "2024.01.05", Unreadable},
        {"UTC", "0000.01.05", "2024.01.05", Unreadable},
        {"UTC", "1900.01.01", "2024.01.05", -1},
        {"UTC", "9999.12.31", "2024.01.05", 1},
        {"UTC", "2024.02.29", "2024.02.28.23.59.59", 1},
        {"UTC", "2023.02.29", "2023.02.28", Unreadable},
        {"UTC", "", "2024.01.05", Unreadable},
        {"UTC", nullptr, "2024.01.05", Unreadable},
        {"UTC", "2024..01.05", "2024.01.05", 0},
        {"UTC", ".2024.01.05.", "2024.01.05", 0},
        {"Asia/Tokyo", "2024.01.05.10.00.00", "2024.01.05.09.59.59", 1},
        {"Asia/Tokyo", "2024.01.05", "2024.01.05.00.00.00", 0},
        // The same day in a zone without and again in one with the change.
        {"UTC", "2024.03.31.02.30.00", "2024.03.31.03.10.00", -1},
        {"Europe/Berlin", "2024.03.31.02.30.00", "2024.03.31.03.10.00", Unreadable},
        {"UTC", "2024.03.31.02.30.00", "2024.03.31.03.10.00", -1},
    };
    for (const Case &c : cases) {
        // Built and destroyed per case, so the zone really changes between rows. The last three
        // rows go from UTC to Berlin and back with the same two times; a result remembered from
        // the former zone would fail there.
        ZoneGuard zone(c.zone);
        const auto order = calc::compareServerTimes(text(c.a), text(c.b));
        const int got = order ? *order : Unreadable;
        // A null char pointer must not be streamed, hence the "(unset)" in its place.
        EXPECT_EQ(got, c.order) << c.zone << ' ' << (c.a ? c.a : "(unset)") << ' ' << (c.b ? c.b : "(unset)");
        // Each time alone is readable exactly when it orders against itself.
        EXPECT_EQ(calc::isReadableServerTime(text(c.a)), calc::compareServerTimes(text(c.a), text(c.a)).has_value());
    }
}

} // namespace
