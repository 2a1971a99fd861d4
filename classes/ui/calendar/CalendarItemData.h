#pragma once
// What one day cell of the calendar shows; rebuilt on every refresh.
#include <QDateTime>
#include <optional>

struct CalendarItemData
{
    bool isToday = false;
    bool isSelectable = true;
    bool hasImage = false;   // the document mark
    int type = 2;            // 1 small, 2 default style
    std::optional<QDateTime> date; // nothing for an empty cell

    // The other exists, the three flags match and both dates are absent or the
    // same instant; the style is not compared.
    bool equalTo(const CalendarItemData *other) const
    {
        if (!other)
            return false;
        if (isToday != other->isToday || isSelectable != other->isSelectable || hasImage != other->hasImage)
            return false;
        if (date.has_value() != other->date.has_value())
            return false;
        return !date || *date == *other->date;
    }
};
