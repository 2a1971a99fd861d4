#pragma once
// The application's icon, for the windows (the desktop entry names the same
// drawing in the icon theme): every size the bundle holds as
// "icons/corvane-<size>.png".
#include <QIcon>
#include <QList>

QIcon applicationIcon();
// The sizes drawn, smallest first.
QList<int> applicationIconSizes();
