#pragma once
// Values kept by pair code between rates: what a lookup answered for a code,
// with the stamp of the source it came from (the source's address, how
// often sources were installed there, and the source's change count). A
// value stands while the stamp is the same; else the code is looked up
// again. Sources that do not count their changes are not kept from.
//
// CodeMemo is the fast path (a small table found by the code's first four
// characters and size, which may forget a code when others take its place
// and read it again); PlainCodeMemo is its plain twin, a hash of the codes
// that forgets none: both answer every code its value read at the stamp
// (tests/push/CodeMemoTest.cpp compares them).
//
// Not locked: used by one thread at a time (its owner's).
#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <cstring>

namespace calc {

struct MemoStamp
{
    const void *source = nullptr;
    quint64 installs = 0;
    quint64 changes = 0;
    bool operator==(const MemoStamp &) const = default;
};

template <class T>
class CodeMemo
{
public:
    // The value kept for the code at the stamp, else read(code) (kept).
    template <class Read>
    const T &value(const QString &code, const MemoStamp &stamp, Read read)
    {
        const qsizetype size = code.size();
        const quint64 chars = leadingChars(code);
        const size_t home = size_t(((chars ^ quint64(size)) * 0x9E3779B97F4A7C15ull) >> 56);
        // Mostly the code's own entry holds it, at the stamp.
        const Entry &own = m_entries[home % m_entries.size()];
        if (own.size == size && own.chars == chars && own.stamp == stamp && (size <= 4 || own.code == code))
            return own.value;
        // The first of Probes entries from the code's own that holds it or
        // is unused, else its own (in another code's place).
        Entry *entry = nullptr;
        for (size_t probe = 0; probe < Probes && !entry; ++probe) {
            Entry &e = m_entries[(home + probe) % m_entries.size()];
            if (e.size < 0 || (e.size == size && e.chars == chars && (size <= 4 || e.code == code)))
                entry = &e;
        }
        Entry &e = entry ? *entry : m_entries[home % m_entries.size()];
        if (e.size != size || e.chars != chars || !(e.stamp == stamp) || (size > 4 && e.code != code)) {
            e.value = read(code);
            e.chars = chars;
            e.size = size;
            e.code = code;
            e.stamp = stamp;
        }
        return e.value;
    }

private:
    struct Entry
    {
        // The code: its first four characters and its size (the whole code
        // for the usual codes of a few digits), and the text.
        quint64 chars = 0;
        qsizetype size = -1; // -1: unused
        QString code;
        MemoStamp stamp;
        T value{};
    };
    // The first four characters, the first in the lowest bits (one load
    // for a code of four or more).
    static quint64 leadingChars(const QString &code)
    {
        const char16_t *text = reinterpret_cast<const char16_t *>(code.constData());
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            if (code.size() >= 4) {
                quint64 chars;
                std::memcpy(&chars, text, sizeof chars);
                return chars;
            }
        }
        switch (code.size()) {
        case 0:
            return 0;
        case 1:
            return quint64(text[0]);
        case 2:
            return quint64(text[0]) | quint64(text[1]) << 16;
        case 3:
            return quint64(text[0]) | quint64(text[1]) << 16 | quint64(text[2]) << 32;
        default:
            return quint64(text[0]) | quint64(text[1]) << 16 | quint64(text[2]) << 32 | quint64(text[3]) << 48;
        }
    }
    static constexpr size_t Probes = 4;
    std::array<Entry, 256> m_entries;
};

template <class T>
class PlainCodeMemo
{
public:
    // The value kept for the code at the stamp, else read(code) (kept).
    template <class Read>
    const T &value(const QString &code, const MemoStamp &stamp, Read read)
    {
        auto it = m_entries.find(code);
        if (it == m_entries.end() || !(it->stamp == stamp))
            it = m_entries.insert(code, Entry{stamp, read(code)});
        return it->value;
    }

private:
    struct Entry
    {
        MemoStamp stamp;
        T value{};
    };
    QHash<QString, Entry> m_entries;
};

} // namespace calc
