#include "WebService/dto/LazyFixedText.h"
#include <mutex>
#include "core/NumberText.h"

namespace {

// One lock for the first reads of every field: they are short and rare
// beside the reads that find the text made.
std::mutex &makeLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

void LazyFixedText::make() const
{
    std::lock_guard lock(makeLock());
    if (!m_pending.load(std::memory_order_relaxed))
        return; // made by another reader meanwhile
    char buffer[400];
    const qsizetype size = writeFixed(buffer, sizeof buffer, m_digits, m_value);
    if (size < 0) {
        m_text = formatFixed(m_digits, m_value);
    } else if (!m_text) {
        m_text.emplace(QString::fromLatin1(buffer, size));
    } else {
        // Over the old characters (a text shared with anybody is copied first).
        QString &text = *m_text;
        if (text.size() != size)
            text.resize(size);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = 0; i < size; ++i)
            out[i] = char16_t(uchar(buffer[i]));
    }
    m_pending.store(false, std::memory_order_release);
}
