#pragma once
// One place of a minimised bar: its number and rectangle.
#include <QRectF>

struct SpaceBlank
{
    int idFrame = 0;
    QRectF rect;
};
