#pragma once
// Which icon of a list holds a point: the first, or the topmost (the one
// drawn last). A list holds shared pointers to icons with contain(x, y);
// null entries hold nothing.
//
//   const int i = topmostShapeAt(pane.arrAlertShapeObject, x, y);  // -1: none
#include <QtGlobal>

template <class List>
int firstShapeAt(const List &shapes, double x, double y)
{
    for (qsizetype i = 0; i < shapes.size(); ++i)
        if (shapes[i] && shapes[i]->contain(x, y))
            return int(i);
    return -1;
}

template <class List>
int topmostShapeAt(const List &shapes, double x, double y)
{
    for (qsizetype i = shapes.size() - 1; i >= 0; --i)
        if (shapes[i] && shapes[i]->contain(x, y))
            return int(i);
    return -1;
}
