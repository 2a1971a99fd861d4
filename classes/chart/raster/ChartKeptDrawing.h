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
// once keeps nothing: the patch draws as before. The plain path is that
// drawing itself (`draw` on the context), which the caller takes where
// nothing is kept; off with the fast paths (RasterFastPaths.h) nothing is.
// ChartKeptDrawingTest compares the two pixel by pixel, and ChartRasterTest
// the blend they rest on. GUI thread, inside a drawing pass.
//
//   if (!kept.drawOver(context, key, region))
//       kept.record(context, key, region, draw) && kept.drawOver(context, key, region);
#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <functional>
#include <vector>
#include "chartmodel/common/ChartContext.h"

class ChartKeptDrawing
{
public:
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
