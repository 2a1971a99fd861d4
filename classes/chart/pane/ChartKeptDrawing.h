#pragma once
// A drawing over the series picture kept for its patches: the trend lines a
// patch draws again over the same columns in every live refresh, drawn once
// and kept as what each of their drawings sets, so that a patch blends the
// kept pixels over the series it drew instead of drawing them anew.
//
// A drawing that blends each pixel once (a fill, a wide stroke, a segment
// of a one-pixel pen) sets a pixel d to t + d (1 - alpha(t)) in the
// painter's arithmetic, where t is what it sets over a transparent pixel:
// drawn over nothing, each drawing's pixels are kept, and blended in turn
// over the patch they give the pixels the drawing gives there. A line of
// text is kept as its glyphs' pixels, one drawing a glyph (neighbouring
// glyphs may share a pixel), when the glyphs drawn one by one set what the
// text sets, over nothing and over assorted pixels; any other text is kept
// as the call that draws it. A drawing that may blend a pixel more than
// once keeps nothing: the patch draws as before. GUI thread, inside a
// drawing pass.
//
//   if (!kept.drawOver(context, key, region))
//       kept.record(context, key, region, draw) && kept.drawOver(context, key, region);
#include <QByteArray>
#include <QImage>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <QRegion>
#include <algorithm>
#include <functional>
#include <vector>
#include "chartmodel/ChartContext.h"

class ChartKeptDrawing
{
public:
    // A premultiplied pixel s that a drawing set over a transparent pixel,
    // blended over d as that drawing blends it there (the painter's
    // arithmetic of a pixel blended once).
    static void blendOver(quint32 &d, quint32 s)
    {
        if (s >= 0xff000000)
            d = s;
        else if (s != 0)
            d = s + byteMul(d, 255 - (s >> 24));
    }
    // blendOver() of one pixel s over n pixels of d.
    static void blendOver(quint32 *d, quint32 s, qsizetype n)
    {
        if (s >= 0xff000000) {
            std::fill(d, d + n, s);
            return;
        }
        if (s == 0)
            return;
        qsizetype i = 0;
#if defined(__SSE2__)
        const __m128i src = _mm_set1_epi32(int(s));
        for (; i + 4 <= n; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i),
                             blendOver4(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i)), src));
#endif
        for (; i < n; ++i)
            blendOver(d[i], s);
    }
#if defined(__SSE2__)
    // Four pixels at once, each 8-bit product in a 16-bit lane, the same
    // numbers as byteMul().
    static __m128i blendOver4(__m128i dst, __m128i src)
    {
        const __m128i mask = _mm_set1_epi32(0x00ff00ff);
        const __m128i half = _mm_set1_epi16(0x0080);
        __m128i inverse = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(src, 24));
        inverse = _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16));
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(dst, mask), inverse);
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(dst, 8), inverse);
        rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
        ag = _mm_andnot_si128(mask, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
        return _mm_add_epi32(_mm_or_si128(rb, ag), src);
    }
#endif
    // The painter's product of each 8-bit channel of a pixel and an alpha.
    static quint32 byteMul(quint32 x, quint32 a)
    {
        quint32 t = (x & 0xff00ff) * a;
        t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
        t &= 0xff00ff;
        x = ((x >> 8) & 0xff00ff) * a;
        x = x + ((x >> 8) & 0xff00ff) + 0x800080;
        x &= 0xff00ff00;
        return x | t;
    }

    // Draws the kept drawing onto the context's image within the region
    // (the painter's clip), when it was kept under the key and that
    // region: true when it did.
    bool drawOver(ChartContext &context, const QByteArray &key, const QRegion &region) const;
    // Draws `draw` over nothing under the region, as the context would
    // draw it (its clip, drawn region, settings), and keeps it under the
    // key: false, keeping nothing, when a drawing may blend a pixel twice
    // or the context's device is no image of 32-bit premultiplied pixels.
    bool record(const ChartContext &context, const QByteArray &key, const QRegion &region,
                const std::function<void(ChartContext &)> &draw);
    // Whether a recording under the key and region kept nothing (the
    // patch draws as before without trying again).
    bool refused(const QByteArray &key, const QRegion &region) const
    {
        return !m_kept && key == m_key && region == m_region;
    }
    // How often drawOver() drew (tests).
    int drawnOver() const { return m_drawnOver; }

private:
    // The pixels one drawing set over nothing: rows of runs.
    struct Run
    {
        int y, x, length;
        size_t offset;
    };
    struct Step
    {
        std::vector<Run> runs;
        std::function<void(ChartContext &)> text;
    };
    class Recording;
    static QImage *imageOf(const ChartContext &context);
    void clear();

    QByteArray m_key;
    QRegion m_region;
    bool m_kept = false;
    std::vector<Step> m_steps;
    std::vector<quint32> m_pixels;
    // Without texts, the kept pixels by the pixels they blend over, for an
    // image of this many pixels a row: one pass over the target a layer.
    // In layers: each pixel's first kept pixel, then its second, and so
    // on, so that no pixel comes twice in a layer.
    mutable std::vector<quint32> m_inOrder;
    mutable std::vector<quint32> m_inOrderPixels;
    mutable std::vector<size_t> m_layerEnds;
    mutable qsizetype m_inOrderStride = -1;
    bool m_hasTexts = false;
    mutable int m_drawnOver = 0;
};
