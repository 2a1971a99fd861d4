#include "push/ReusedTexts.h"
#include <algorithm>
#include <cstring>

namespace push {

namespace {

// Room for a usual line and a little longer ones, so that a block serves
// the lines after it.
constexpr qsizetype MinimumRoom = 128;

// Only this keeps the text's block. The count is read with acquire: the
// last holder's let-go (a release) and all it read come before any write here.
bool heldHereOnly(QString &text)
{
    QArrayData *d = text.data_ptr().d_ptr();
    return d && d->ref_.loadAcquire() == 1;
}

} // namespace

ReusedTexts::ReusedTexts(qsizetype kept)
    : m_most(std::max<qsizetype>(kept, 1))
{
}

QString ReusedTexts::textOf(QStringView chars)
{
    const qsizetype size = chars.size();
    if (size == 0)
        return chars.toString();
    QString text;
    if (!m_kept.empty()) {
        QString &oldest = m_kept.front();
        if (heldHereOnly(oldest) && oldest.capacity() >= size) {
            text = std::move(oldest);
            m_kept.pop_front();
            text.resize(size); // within its room: the block stays
        } else {
            // Still held (or short of room): let go when as many are kept as
            // may be (its last holder frees it), else looked at again later.
            if (qsizetype(m_kept.size()) < m_most)
                m_kept.push_back(std::move(oldest));
            m_kept.pop_front();
        }
    }
    if (text.isNull()) {
        text.reserve(std::max(size + size / 4, MinimumRoom));
        text.resize(size);
    }
    std::memcpy(static_cast<void *>(text.data()), chars.utf16(), size_t(size) * sizeof(char16_t));
    m_kept.push_back(text);
    return text;
}

} // namespace push
