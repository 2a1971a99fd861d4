#pragma once
// The painter's blend of a pixel that a drawing blends once (a fill, a wide
// stroke, a segment of a one-pixel pen, a glyph): over a premultiplied pixel
// d it sets t + d (1 - alpha(t)), where t is what the same drawing sets over
// a transparent pixel, each 8-bit product rounded as Qt's raster engine
// rounds it. The chart's fast paths (ChartKeptDrawing, LevelLines) set the
// pixels of a drawing with it instead of drawing; ChartRasterTest checks it
// against the painter, so that a raster engine that blends otherwise fails
// there rather than in the pictures.
#include <QtGlobal>
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rasterblend {

// The painter's product of each 8-bit channel of a pixel and an alpha.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// A premultiplied pixel s that a drawing set over a transparent pixel,
// blended over d as that drawing blends it there.
inline void blendOver(quint32 &d, quint32 s)
{
    if (s >= 0xff000000)
        d = s;
    else if (s != 0)
        d = s + byteMul(d, 255 - (s >> 24));
}

#if defined(__SSE2__)
// Four pixels at once, each 8-bit product in a 16-bit lane, the same
// numbers as byteMul().
inline __m128i blendOver4(__m128i dst, __m128i src)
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

// blendOver() of one pixel s over n pixels of d.
inline void blendOver(quint32 *d, quint32 s, qsizetype n)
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

} // namespace rasterblend
