#pragma once
// The drawn images of the chart's tool buttons (the screen's left bar and
// the trend-line tools), for the buttons that have no image of their own:
// lines in the theme's label colour, or in the highlight colour while the
// tool is on.
//
//   button->setIcon(charttools::toolIcon(QStringLiteral("trendline"), on));
#include <QIcon>
#include <QString>

namespace charttools {

// The image of the tool of the name; an empty icon for a name it does not
// draw.
QIcon toolIcon(const QString &name, bool on);

} // namespace charttools
