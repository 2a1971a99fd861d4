#pragma once
// Where the user left the marker of one position after dragging it sideways,
// and the process-wide list of these placements. Main thread only.
#include <QList>
#include <optional>
#include "platform/KeyedArchive.h"
#include "platform/Types.h"

// Posted (no object, no payload) on every change of the position placement list.
inline const QString BROADCAST_NOTIFICATION_POSITION_UPDATED =
    QStringLiteral("BROADCAST_NOTIFICATION_POSITION_UPDATED");

class ChartPositionData : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartPositionData)
public:
    using List = QList<std::shared_ptr<ChartPositionData>>;

    // An empty text, ratioX -1 (never moved: the marker sits at the bar of
    // the position's execution time).
    static std::shared_ptr<ChartPositionData> init();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    // Starts from an empty record: a missing "ratioXKey" reads 0.
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    static List getPositionData();
    static void setPositionData(const std::optional<List> &list);
    // Replaces the first entry with the same positionID, or appends (nothing
    // while the list was never loaded or set); always posts.
    static void addOrReplaceWithChartPositionData(const std::shared_ptr<ChartPositionData> &record);
    static void save();
    static void resetForTesting();

    OptionalText positionID;
    double ratioX = 0;
};
CVN_REGISTER_ARCHIVED(ChartPositionData)
