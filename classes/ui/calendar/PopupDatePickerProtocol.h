#pragma once
// The host's side of a date field.
#include <QDateTime>
#include <optional>

class PopupDatePicker;

class PopupDatePickerProtocol
{
public:
    virtual ~PopupDatePickerProtocol() = default;
    // Every time the value is set, by a pick or by the host: the new value and
    // the picker's idTrack.
    virtual void clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId) = 0;
    // The calendar is about to open; today and the limits may still change.
    virtual void datePickerPullDownButtonClicked() {}
    // The value was changed through the field; sent after clickPopupDatePicker.
    virtual void dateChangedAtPopupDatePicker(PopupDatePicker *picker) { (void)picker; }
};
