#pragma once
// Whether two texts hold the same characters, compared inline: for the few
// characters of a pair's code or a record's key, a call into the library's
// compare costs more than the characters do. A text shared by both sides
// answers at once. (A null text and the empty text are the same, as for
// QString's ==.)
#include <QStringView>
#include <string_view>

inline bool sameText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    if (a.utf16() == b.utf16())
        return true;
    return std::u16string_view(a.utf16(), size_t(a.size())) == std::u16string_view(b.utf16(), size_t(b.size()));
}
