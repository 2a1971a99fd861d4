#pragma once
// Sets a group box's title and the colour its title is drawn in.
#include <QColor>
#include <QString>

class QGroupBox;

void setTitleColor(QGroupBox *box, const QString &title, const QColor &titleColor);
