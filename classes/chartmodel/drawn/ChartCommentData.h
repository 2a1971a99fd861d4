#pragma once
// A comment pinned to one bar of one pair's chart: a text in a balloon or an
// icon. Kept in the user settings' comment list (as archived records); the
// process-wide list of the comments loads from the settings store on first
// use. Main thread only.
#include <QDateTime>
#include <QList>
#include "core/settings/UserSetting.h"
#include "platform/KeyedArchive.h"
#include "core/Notifications.h"
#include "platform/Types.h"
#include "appearance/ColorCorvane.h"

// The longest comment text and the point sizes a comment is shown in.
constexpr int kMaxCommentLength = 100;
constexpr int kMinCommentFontSize = 8;
constexpr int kMaxCommentFontSize = 36;
constexpr int kLastDisplayMethod = 5;

class ChartCommentData : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartCommentData)
public:
    // Zero values (decoding starts here: a missing key reads 0, off or none).
    ChartCommentData() = default;
    // A new comment with the defaults.
    static std::shared_ptr<ChartCommentData> init();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // --- the shared comment list -----------------------------------------
    using List = QList<std::shared_ptr<ChartCommentData>>;
    // The records themselves, not copies: the stored list, or a new empty one.
    static List getDataComments();
    // The saved records in range, each change with a log line: a text over
    // kMaxCommentLength is cut, a point size outside the offered sizes and
    // a display method outside 0 to 5 come into range.
    static List fromStored(const ArchivedObjectList &objects);
    // The save: the shared list into the user settings root (a copy).
    static void save();
    // Stores the list and posts the comment notification.
    static void setDataComments(const List &comments);
    // Tests only: the list absent again.
    static void resetForTesting();

    bool check = false;  // the row's check mark in the comment list
    qint32 fontSize = 0; // point size of the text
    // 0 the text in a balloon; 1 smile, 2 cry, 3 heart, 4 star, other values
    // the sun icon.
    qint32 displayMethod = 0;
    qint32 index = 0; // creation sequence number
    OptionalText strComment;
    OptionalColor color;           // of the text
    std::optional<QDateTime> date; // the bar the comment is attached to
    OptionalText code;             // the pair's symbol code
};
CVN_REGISTER_ARCHIVED(ChartCommentData)
