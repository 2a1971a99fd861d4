#pragma once
// The allowable-spread alert of the order windows and the one-click orders:
// over the window, without blocking; "do not show again" and OK turn it off
// in the order settings. Tests count the alerts instead (setForTesting).
// GUI thread.
#include <functional>

class QWidget;

namespace orderwindow {

void showAllowableSpreadAlert(QWidget *window);
// Shows nothing and calls the function instead (empty: the alert again).
void setAllowableSpreadAlertForTesting(std::function<void(QWidget *)> alert);

} // namespace orderwindow
