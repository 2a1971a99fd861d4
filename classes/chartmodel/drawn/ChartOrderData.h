#pragma once
// Where the user left the marker of one order leg after dragging it sideways
// along its price line, and the two process-wide lists of these placements
// (order markers and trigger-price markers). The lists load from the settings
// store on first use and every change is announced. Main thread only.
#include <QList>
#include <optional>
#include "platform/KeyedArchive.h"
#include "platform/Types.h"

// Posted (no object, no payload) on every change of the order or trigger
// placement list.
inline const QString BROADCAST_NOTIFICATION_ORDER_UPDATED = QStringLiteral("BROADCAST_NOTIFICATION_ORDER_UPDATED");

class ChartOrderData : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartOrderData)
public:
    using List = QList<std::shared_ptr<ChartOrderData>>;

    // Empty texts, ratioX -1 (never moved).
    static std::shared_ptr<ChartOrderData> init();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    // Starts from an empty record: a missing "ratioXKey" reads 0, the left
    // end, not -1.
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // The marker's centre is at xChart + 16 + ratioX * (wChart - 32); -1 is
    // the default place.
    static double markerX(double ratioX, double xChart, double wChart);

    // --- the order placement list ----------------------------------------
    // Loaded on first use (or after being set to none) from the store, or a
    // new empty list.
    static List getOrderData();
    static void setOrderData(const std::optional<List> &list);
    // Replaces the first entry with the same orderID and orderSubID at its
    // index, or appends. Nothing is stored while the list was never loaded
    // or set; the notification is posted in every case.
    static void addOrReplaceWithChartOrderData(const std::shared_ptr<ChartOrderData> &record);

    // --- the trigger placement list --------------------------------------
    // First use with nothing stored: a new list holding the entries the order
    // list holds at that moment.
    static List getOrderTriggerData();
    static void setOrderTriggerData(const std::optional<List> &list);
    static void addOrReplaceWithChartOrderTriggerData(const std::shared_ptr<ChartOrderData> &record);

    // Hands the order list, then the trigger list, to the settings store.
    static void save();
    // Tests only: both lists absent again.
    static void resetForTesting();

    OptionalText orderID;
    OptionalText orderSubID;
    double ratioX = 0;
};
CVN_REGISTER_ARCHIVED(ChartOrderData)
