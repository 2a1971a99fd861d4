#pragma once
// Texts held by reference in records: whether two fields hold the very same
// text, and the assignment of a held text made inline (QString's own
// assignment is a call into the library, made at several fields of every
// pushed rate).
#include "platform/Types.h"

// Both unset, or the same characters at the same place (the same text, or
// a copy sharing its storage): then an assignment would change nothing.
[[gnu::always_inline]] inline bool holdsSameText(const OptionalText &a, const OptionalText &b)
{
    return a.has_value() == b.has_value()
        && (!a || (a->data_ptr().data() == b->data_ptr().data() && a->size() == b->size()));
}

// field = text: the text is shared, the one the field held let go. (The
// count is taken here: in the long functions that assign most, the
// compiler leaves QString's copy out of line.)
[[gnu::always_inline]] inline void assignHeldText(QString &field, const QString &text)
{
    QString::DataPointer &to = field.data_ptr();
    const QString::DataPointer &from = text.data_ptr();
    if (from.d)
        from.d->ref();
    QTypedArrayData<char16_t> *const old = to.d;
    to.d = from.d;
    to.ptr = from.ptr;
    to.size = from.size;
    if (old && !old->deref())
        QTypedArrayData<char16_t>::deallocate(old);
}
[[gnu::always_inline]] inline void assignHeldText(OptionalText &field, const OptionalText &text)
{
    if (field && text)
        assignHeldText(*field, *text);
    else
        field = text;
}
