#pragma once
// A menu item whose window another part of the client may not have built:
// enabled while `available` says the window exists (a request family's
// canX()), checked when the item is made and each time a menu that holds it
// is about to show. The item keeps the menu's disabled look while it is off.
// GUI thread.
#include <functional>

class QAction;
class QMenu;

void enableWhileAvailable(QMenu *menu, QAction *action, std::function<bool()> available);
