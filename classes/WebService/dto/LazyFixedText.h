#pragma once
// A text field that can hold, instead of its text, a number whose "%.*f"
// text (formatFixed) it is: the text is made when the field is first read.
// It reads as the OptionalText it holds.
//
// A row whose field is set by setFixedLater() may then be handed to other
// threads as a record nobody changes: their first reads make the text once,
// under a lock, and every read gives that same text. Setting the field (by
// assignment or setFixedLater) is a change of the row, made while nobody
// else reads it.
#include <QString>
#include <atomic>
#include "platform/Types.h"

class LazyFixedText
{
public:
    LazyFixedText() = default;
    LazyFixedText(const OptionalText &text)
        : m_text(text)
    {
    }
    LazyFixedText(OptionalText &&text)
        : m_text(std::move(text))
    {
    }
    LazyFixedText(const QString &text)
        : m_text(text)
    {
    }
    LazyFixedText(const LazyFixedText &other) { copyFrom(other); }
    LazyFixedText &operator=(const LazyFixedText &other)
    {
        if (this != &other)
            copyFrom(other);
        return *this;
    }
    LazyFixedText &operator=(const OptionalText &text)
    {
        m_text = text;
        m_pending.store(false, std::memory_order_relaxed);
        return *this;
    }
    LazyFixedText &operator=(OptionalText &&text)
    {
        m_text = std::move(text);
        m_pending.store(false, std::memory_order_relaxed);
        return *this;
    }
    LazyFixedText &operator=(const QString &text) { return *this = OptionalText(text); }

    // The field becomes formatFixed(digits, value), made when first read.
    // The text it held stays until then: its characters are written over
    // when nobody else shares them.
    void setFixedLater(int digits, double value)
    {
        m_digits = digits;
        m_value = value;
        m_pending.store(true, std::memory_order_relaxed);
    }

    const OptionalText &text() const
    {
        if (m_pending.load(std::memory_order_acquire))
            make();
        return m_text;
    }
    operator const OptionalText &() const { return text(); }
    bool has_value() const { return text().has_value(); }
    explicit operator bool() const { return has_value(); }
    const QString &operator*() const { return *text(); }
    const QString *operator->() const { return &*text(); }
    QString value_or(const QString &none) const { return text().value_or(none); }

    friend bool operator==(const LazyFixedText &a, const LazyFixedText &b) { return a.text() == b.text(); }
    friend bool operator==(const LazyFixedText &a, const OptionalText &b) { return a.text() == b; }
    friend bool operator==(const LazyFixedText &a, const QString &b) { return a.text() == b; }

private:
    void copyFrom(const LazyFixedText &other)
    {
        if (other.m_pending.load(std::memory_order_acquire)) {
            setFixedLater(other.m_digits, other.m_value);
        } else {
            m_text = other.m_text;
            m_pending.store(false, std::memory_order_relaxed);
        }
    }
    void make() const;

    mutable OptionalText m_text;
    double m_value = 0;
    int m_digits = 0;
    mutable std::atomic<bool> m_pending{false};
};
