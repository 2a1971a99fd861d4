#pragma once
// A text to keep long (a cache's key, a layout's source): one that holds
// its characters in an allocation of its own. A text cut from a larger
// block (the fields of a pushed rate share the block of their batch) keeps
// the whole block alive while it stands; a cache that keeps such texts for
// hours keeps a block for each of them. Any thread.
#include <QString>

namespace platform {

// The text itself when its allocation is about its own size (or it has
// none: a literal, the empty text); else a copy of its characters alone.
inline QString keptText(const QString &text)
{
    // Room a text made by appending may keep beyond its characters.
    constexpr qsizetype Slack = 32;
    if (text.capacity() <= text.size() + Slack)
        return text;
    return QString(text.constData(), text.size());
}

} // namespace platform
