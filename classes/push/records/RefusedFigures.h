#pragma once
// The figures of the pushed records that the calculation reads. A figure must
// be a finite decimal (finiteDecimal, core/NumberText.h): a record that
// carries one that is not ("NaN", "inf", "1e999", "1.2.3") is dropped as it
// is read, before anything reads it, and the log says so (an absent or empty
// figure reads as it always has). What was there before it (a pair's last rate, an order or a
// position as it stood) stays.
#include <QStringView>
#include <cstddef>
#include "platform/Types.h"

namespace pushfigures {

// A figure of a record that is not usable: its field's name and its text.
struct Refused
{
    const char *field = nullptr;
    const OptionalText *text = nullptr;
    explicit operator bool() const { return field != nullptr; }
};

// A usable figure: absent, empty or a finite decimal.
bool isUsableFigure(const OptionalText &figure);

// A figure of a record.
template <class Record>
struct Figure
{
    OptionalText Record::*member;
    const char *name;
};

// The first of the record's figures that is not usable (nothing when none).
template <class Record, size_t N>
Refused firstRefused(const Record &record, const Figure<Record> (&figures)[N])
{
    for (const Figure<Record> &figure : figures) {
        const OptionalText &text = record.*figure.member;
        if (!isUsableFigure(text))
            return {figure.name, &text};
    }
    return {};
}

// Tells the log of a rate dropped for the price `field` of the given text.
// Rates come many a second: only the first dropped of each pair is told.
void logRefusedRate(QStringView pair, const char *field, QStringView text);
// Tells the log of an order ("order") or position ("position") of an
// execution dropped for its figure `field`: one line a record.
void logRefusedExecutionRecord(const char *record, const OptionalText &id, const OptionalText &pair,
                               const Refused &figure);

} // namespace pushfigures
