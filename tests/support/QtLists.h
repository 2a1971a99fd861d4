#pragma once
// Lists of plain values compared as std::vector: Qt 6.4 compares two empty
// QLists of such values with memcmp on a null pointer, which the
// undefined-behaviour sanitizer refuses.
#include <QList>
#include <vector>

namespace testsupport {

template <class T>
std::vector<T> asVector(const QList<T> &list)
{
    return std::vector<T>(list.cbegin(), list.cend());
}

} // namespace testsupport
