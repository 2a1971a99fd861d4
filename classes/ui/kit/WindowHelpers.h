#pragma once
// Small window helpers shared by the windows and lists: locking a window's
// mouse input while a request runs, opening a web page in the browser, the
// sell/buy badge of a side and refreshing one table row. GUI thread, except
// openURLInBrowserWithBounds (any thread).
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QAbstractItemView;
class QWidget;

// The widget's window ignores mouse input until unlocked; when the widget is
// a button, its keyboard shortcut is removed. nullptr: nothing.
void lockWindowInput(QWidget *viewOrButton);
// The window takes mouse input again; a button gets Escape as its shortcut.
void unlockWindowInput(QWidget *viewOrButton);
// True while the widget's window is locked.
bool isWindowInputLocked(const QWidget *widget);

// The address a page may be opened at: "https" as given, "http" upgraded to
// "https"; nothing for any other scheme or an unreadable text.
std::optional<QUrl> browserSafeUrl(const QString &urlText);
// Opens the page in the default browser when browserSafeUrl allows it (a
// refused address is logged). The bounds (left, top, right, bottom) are the
// wished size of the browser's window; the desktop gives no portable way to
// move another program's window, so they are only a wish. Answers whether
// the page was handed to the browser.
bool openURLInBrowserWithBounds(const QString &urlText, double left, double top, double right, double bottom);
// Tests: where the pages go instead of the desktop (nullptr restores it).
void setBrowserOpenerForTesting(std::function<bool(const QUrl &)> opener);

// The list-size badge: sell for side 2, buy for any other side.
QImage sideBadgeImage(int side);
// The confirmation dialogs' badge, of a fixed size as their texts are: sell
// for side 2, buy for any other side.
QImage confirmationSideBadgeImage(int side);

// Redraws one row of a table in every column (the view asks the model again).
void reloadTableRow(QAbstractItemView *table, int row);

// The height of the title bar the desktop draws over a top-level window:
// the decoration above its client area (0 while the desktop has not told
// it, or for a window without decoration).
double heightOfTitleBar(const QWidget *window);
