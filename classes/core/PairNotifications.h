#pragma once
// The notifications about currency pairs that several window areas post or
// observe (on the process-wide notification centre).
#include <QString>

// The user confirmed a new choice or order of the pairs (the pair chooser's
// OK); no object. The charts, the order windows' pair inputs, the quick-order
// windows and the package order observe it.
inline const QString NOTIFYCATION_CHANGE_CURRENCY_PAIR = QStringLiteral("NOTIFYCATION_CHANGE_CURRENCY_PAIR");
// A pair given to a link group of charts and quick-order windows (a pair
// dropped on a linked chart); the object is a list of two texts: the link
// group as a decimal number and the pair's display text.
inline const QString NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK = QStringLiteral("NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK");
