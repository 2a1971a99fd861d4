#pragma once
// A price alert of one pair and side: the rate the user wants to be told
// about. Kept in the user settings' alert list (as archived records); the
// price pane draws the alerts of its pair as bells. The process-wide list of
// the alerts loads from the settings store on first use.
//
// Threads: the editors, the list window, the panes and saving run on the
// main thread; the alert check reads the list and disarms fired alerts on
// the push-processing queue. One lock guards the list and the fields of its
// records that the check reads (snapshotForCheck, disarmFired, withLock);
// the armed flag itself is atomic, so main-thread readers need no lock.
#include <QList>
#include <atomic>
#include <functional>
#include "core/settings/UserSetting.h"
#include "platform/KeyedArchive.h"
#include "core/Notifications.h"
#include "platform/Types.h"

// A flag written on one thread and read on another; copied by value.
class AtomicFlag
{
public:
    AtomicFlag(bool value = false)
        : m_value(value)
    {
    }
    AtomicFlag(const AtomicFlag &other)
        : m_value(other.m_value.load())
    {
    }
    AtomicFlag &operator=(const AtomicFlag &other)
    {
        m_value.store(other.m_value.load());
        return *this;
    }
    AtomicFlag &operator=(bool value)
    {
        m_value.store(value);
        return *this;
    }
    operator bool() const { return m_value.load(); }

private:
    std::atomic<bool> m_value;
};

class ChartAlertData : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartAlertData)
public:
    // Zero values (decoding starts here: a missing key reads 0, off or none).
    ChartAlertData() = default;
    // A new alert with the defaults.
    static std::shared_ptr<ChartAlertData> init();
    // A copy with all eight fields.
    std::shared_ptr<ChartAlertData> copyWithZone() const { return std::make_shared<ChartAlertData>(*this); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // --- the shared alert list -------------------------------------------
    using List = QList<std::shared_ptr<ChartAlertData>>;
    // The records themselves, not copies: the stored list, or a new empty one.
    static List getDataAlert();
    // The saved records in range: an alert whose rate is not a price (not
    // finite, negative or above the largest rate) is dropped, a bell place
    // outside 0 to 1 becomes the default place; each with a log line.
    static List fromStored(const ArchivedObjectList &objects);
    // The save: the shared list into the user settings root (a copy).
    static void save();
    // What the check reads of one record (copied under the lock).
    struct Watched
    {
        QString code;
        bool bid = true;
        bool ask = false;
        double alertVal = 0;
        bool isValid = false;
    };
    // Every record of the list in order, none while no list is held (the
    // check never loads the list). Any thread.
    static QList<Watched> snapshotForCheck();
    // After a check on a snapshot (`before`, what the check made of it
    // `after`): the record at each place whose entry the check disarmed is
    // disarmed when it is still that alert (pair, rate, sides) and armed;
    // one lock, posting nothing. Whether a record was disarmed. Any thread.
    static bool disarmFired(const QList<Watched> &before, const QList<Watched> &after);
    // Runs fn under the list's lock: a main-thread change to the fields of
    // a listed record that the check reads.
    static void withLock(const std::function<void()> &fn);
    // Stores the list and posts the alert notification.
    static void setDataAlert(const List &alerts);
    // Stores the list without the notification.
    static void setDataAlertWithoutRefresh(const List &alerts);
    // Tests only: the list absent again.
    static void resetForTesting();

    bool bid = false;   // watches the bid rate (else the ask rate)
    bool ask = false;   // the complement of bid; chooses the bell image
    bool check = false; // the row's check mark in the alert list
    AtomicFlag isValid; // armed
    qint32 index = 0;   // creation sequence number
    OptionalText code;  // the pair's display text
    double alertVal = 0;
    // Horizontal place of the bell: 0 to 1 across the drawing area, -1 the
    // default place.
    double ratioX = 0;
};
CVN_REGISTER_ARCHIVED(ChartAlertData)
