/*
 * Serves cell colours from three stores with different lifetimes: design colours last until read()
 * runs again, row colours until the generation number of ColorDataBases changes, and readable text
 * colours until newer answers overwrite them. Before the first read() the design colours are
 * invalid; the other stores fill on demand.
 */
#include "rates/RateListCellColours.h"

#include "ui/design/DesignSettingData.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/TextContrast.h"

namespace {
// The fallback answers both when there is no design object and when the design leaves that colour
// unset.
QColor designColor(const OptionalColor &(DesignSettingData::*getter)() const, const QColor &fallback)
{
    const std::shared_ptr<DesignSettingData> design = DesignSettingData::getDesignSettingData();
    const OptionalColor c = design ? ((*design).*getter)() : std::nullopt;
    return c ? *c : fallback;
}
} // namespace

void RateListCellColours::read()
{
    m_riseBackground = designColor(&DesignSettingData::list_increaseValueBgColor, QColor(0xd0, 0x30, 0x30));
    m_fallBackground = designColor(&DesignSettingData::list_decreaseValueBgColor, QColor(0x30, 0x60, 0xd0));
    m_riseText = designColor(&DesignSettingData::list_increaseValueTextColor, QColor(Qt::white));
    m_fallText = designColor(&DesignSettingData::list_decreaseValueTextColor, QColor(Qt::white));
    m_commonText = designColor(&DesignSettingData::list_commonTextColor, QColor());
    m_pairText = designColor(&DesignSettingData::list_currencyPairTextColor, QColor());
}

OptionalColor RateListCellColours::rowColour(bool even) const
{
    const quint64 generation = ColorDataBases::generation();
    // The made flag covers the first call, as an unfilled cache already holds generation 0. Both
    // row colours are fetched together, so they belong to one generation.
    if (!m_rowColours.made || m_rowColours.generation != generation)
        m_rowColours = {generation, true, ColorDataBases::colorRowOddEvenList(true),
                        ColorDataBases::colorRowOddEvenList(false)};
    return even ? m_rowColours.even : m_rowColours.odd;
}

QColor RateListCellColours::readableOn(const QColor &background, const QColor &preferred,
                                       const QColor &alternative) const
{
    // The answer depends on the three colours alone, and the cells use few
    // of them: the last answers are kept.
    for (const ReadableText &kept : m_readable)
        if (kept.result.isValid() && kept.background == background && kept.preferred == preferred
            && kept.alternative == alternative)
            return kept.result;
    const QColor result = readableTextColor(background, preferred, alternative);
    // The slots are reused in a ring: after slot 7 the index returns to 0, so a ninth answer
    // replaces the oldest. An invalid result is stored but never matched, and is worked out again.
    m_readable[m_nextReadable] = {background, preferred, alternative, result};
    m_nextReadable = (m_nextReadable + 1) % int(m_readable.size());
    return result;
}
