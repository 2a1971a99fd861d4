#pragma once
// Every name posted on the process-wide notification centre
// (platform::NotificationCenter), declared here once. A window area posts
// or observes a name through these constants only: a name typed again
// elsewhere would silently cut the link between two windows, and
// scripts/check-notification-names.sh refuses one (a literal of a name
// below anywhere else, or a literal handed to the centre).
#include <QString>

// --- The session and the main window -------------------------------------

// The user logs out: every window of the session closes. No object.
inline const QString NOTIFICATION_LOGOUT = QStringLiteral("NOTIFICATION_LOGOUT");
// The main window is zooming (full screen in or out); the detached screens
// follow. No object.
inline const QString NOTIFICATION_ZOOMING = QStringLiteral("NOTIFICATION_ZOOMING");

// --- The view menu ----------------------------------------------------------

// The font size changed; the object is the main window (a QObject *).
inline const QString kChangeFontNotification = QStringLiteral("changeFont");
// Tooltips were switched on or off; the object is the main window.
inline const QString kChangeTooltipNotification = QStringLiteral("changeTooltip");

// --- The settings windows ---------------------------------------------------

// The design (colour) settings were put in force. No object.
inline const QString NOTIFICATION_CHANGE_DESIGN_SETTING = QStringLiteral("NOTIFICATION_CHANGE_DESIGN_SETTING");
// The foreground page was confirmed: the detached screens' choice, a
// boolean (true: kept in front) as the object.
inline const QString NOTIFICAION_CHANGE_FOREGROUND_SETTING = QStringLiteral("NOTIFICAION_CHANGE_FOREGROUND_SETTING");
// The same page: the order windows' choice, a boolean as the object.
inline const QString NOTIFICAION_CHANGE_FOREGROUND_ORDER_SETTING =
    QStringLiteral("NOTIFICAION_CHANGE_FOREGROUND_ORDER_SETTING");
// What the order settings window posts when OK has put the working copy in
// force (no object): the operation settings changed (always), the
// quick-order or lot presets changed (when that page was on screen at OK),
// the start of the day changed (when a today's dealings screen is open).
inline const QString NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING =
    QStringLiteral("NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING");
inline const QString NOTIFICATION_CHANGE_LOT_NUMBER_SETTING = QStringLiteral("NOTIFICATION_CHANGE_LOT_NUMBER_SETTING");
inline const QString NOTIFICATION_CHANGE_QUICK_ORDER_SETTING =
    QStringLiteral("NOTIFICATION_CHANGE_QUICK_ORDER_SETTING");
inline const QString NOTIFICATION_CHANGE_CALENDAR_BASE = QStringLiteral("NOTIFICATION_CHANGE_CALENDAR_BASE");

// --- Currency pairs ---------------------------------------------------------

// The user confirmed a new choice or order of the pairs (the pair chooser's
// OK); no object. The charts, the order windows' pair inputs, the quick-order
// windows and the package order observe it.
inline const QString NOTIFYCATION_CHANGE_CURRENCY_PAIR = QStringLiteral("NOTIFYCATION_CHANGE_CURRENCY_PAIR");
// A pair given to a link group of charts and quick-order windows (a pair
// dropped on a linked chart); the object is a list of two texts: the link
// group as a decimal number and the pair's display text.
inline const QString NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK = QStringLiteral("NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK");
// An interval given to a link group of charts; the object is a list of two
// texts: the link group and the interval's index, both decimal numbers.
inline const QString NOTIFICATION_CHANGE_INTERVAL_LINK = QStringLiteral("NOTIFICATION_CHANGE_INTERVAL_LINK");

// --- The push stream --------------------------------------------------------

// An automatic settlement arrived on the push stream. No object.
inline const QString NOTIFICATION_PUSH_AUTO_SETTLEMENT_SEARCH_DTO =
    QStringLiteral("NOTIFICATION_PUSH_AUTO_SETTLEMENT_SEARCH_DTO");

// --- The package order ------------------------------------------------------

// A package order started or finished its run. No object.
inline const QString kPackageOrderRunStateChanged = QStringLiteral("PackageOrderRunStateChanged");

// --- The charts -------------------------------------------------------------

// The shared trend-line list changed; the object is the posting pane.
inline const QString TRENDLINE_NOTIFICATION = QStringLiteral("corvane.trendline.notification");
// The floating trend-line palette's tool state changed. No object.
inline const QString kDrawTrendLineNotification = QStringLiteral("DRAW_TREND_LINE_NOTIFICATION");
// A trend line's properties were edited; the object is the edited line.
inline const QString kTrendLineChangeComplete = QStringLiteral("TREND_LINE_CHANGE_COMPLETE");
// The floating trend-line palette was opened (every chart screen shows its
// tools there) or closed (every chart screen shows none). No object.
inline const QString kTrendLineIsOpenedNotification = QStringLiteral("TREND_LINE_IS_OPENED_NOTIFICATION");
inline const QString kTrendLineIsClosedNotification = QStringLiteral("TREND_LINE_IS_CLOSED_NOTIFICATION");
// A saved position or order icon placement changed. No object.
inline const QString BROADCAST_NOTIFICATION_POSITION_UPDATED =
    QStringLiteral("BROADCAST_NOTIFICATION_POSITION_UPDATED");
inline const QString BROADCAST_NOTIFICATION_ORDER_UPDATED = QStringLiteral("BROADCAST_NOTIFICATION_ORDER_UPDATED");
// The shared price alerts or chart comments were stored. No object.
inline const QString kAlertUpdatedNotification = QStringLiteral("broadcast_notification_alert_updated");
inline const QString kCommentUpdatedNotification = QStringLiteral("broadcast_notification_comment_updated");
// Posted on the main thread (no object) after the alert check disarmed
// fired alerts: open lists and charts show them disarmed. Unlike the update
// notification it closes no editor.
inline const QString kAlertFiredNotification = QStringLiteral("corvane.chart.alert.fired");
