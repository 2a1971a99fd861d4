#pragma once
// The colours the rate list's cells are drawn in, kept between paints (a
// cell is drawn at every frame of a flash): the design settings' rise and
// fall colours and plain text colours (read again by read(), after a design
// change), the theme's row colours (read again when another colour table is
// put in use), and the last readable text colours worked out.
//
// GUI thread.
#include <QColor>
#include <array>

#include "ui/theme/ColorCorvane.h"

class RateListCellColours
{
public:
    // Reads the design settings' colours.
    void read();

    const QColor &riseBackground() const { return m_riseBackground; }
    const QColor &fallBackground() const { return m_fallBackground; }
    const QColor &riseText() const { return m_riseText; }
    const QColor &fallText() const { return m_fallText; }
    // Invalid where the design sets none.
    const QColor &commonText() const { return m_commonText; }
    const QColor &pairText() const { return m_pairText; }

    // The theme's background of an even or odd row.
    OptionalColor rowColour(bool even) const;
    // readableTextColor, with its last answers kept.
    QColor readableOn(const QColor &background, const QColor &preferred, const QColor &alternative) const;

private:
    QColor m_riseBackground;
    QColor m_fallBackground;
    QColor m_riseText;
    QColor m_fallText;
    QColor m_commonText;
    QColor m_pairText;

    struct RowColours
    {
        quint64 generation = 0;
        bool made = false;
        OptionalColor even;
        OptionalColor odd;
    };
    mutable RowColours m_rowColours;
    struct ReadableText
    {
        QColor background, preferred, alternative, result;
    };
    mutable std::array<ReadableText, 8> m_readable;
    mutable int m_nextReadable = 0;
};
