#pragma once
// A price alert of one pair and side: the rate the user wants to be told
// about. Kept in the user settings' alert list (as archived records); the
// price pane draws the alerts of its pair as bells. The process-wide list of
// the alerts loads from the settings store on first use. Main thread only.
#include <QList>
#include "platform/KeyedArchive.h"
#include "platform/Types.h"

// Posted (no object) when the shared alert list changed.
inline const QString kAlertUpdatedNotification = QStringLiteral("broadcast_notification_alert_updated");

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
    // Stores the list and posts the alert notification.
    static void setDataAlert(const List &alerts);
    // Stores the list without the notification.
    static void setDataAlertWithoutRefresh(const List &alerts);
    // Tests only: the list absent again.
    static void resetForTesting();

    bool bid = false;     // watches the bid rate (else the ask rate)
    bool ask = false;     // the complement of bid; chooses the bell image
    bool check = false;   // the row's check mark in the alert list
    bool isValid = false; // armed
    qint32 index = 0;     // creation sequence number
    OptionalText code;    // the pair's display text
    double alertVal = 0;
    // Horizontal place of the bell: 0 to 1 across the drawing area, -1 the
    // default place.
    double ratioX = 0;
};
CVN_REGISTER_ARCHIVED(ChartAlertData)
