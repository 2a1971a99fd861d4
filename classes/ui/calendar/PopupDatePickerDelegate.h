#pragma once
// What the date field's controller tells the picker view that owns it.
#include <QDateTime>
#include <optional>

class PopupDatePickerController;

class PopupDatePickerDelegate
{
public:
    virtual ~PopupDatePickerDelegate() = default;
    virtual void dateChanged(PopupDatePickerController *controller, const std::optional<QDateTime> &date) = 0;
    virtual void datePickerWindowResignKey() {}
    virtual void datePickerPullDownButtonClicked() {}
};
