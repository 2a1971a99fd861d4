#pragma once
// The drawing context of one chart pane: a QPainter on the pane's device and
// the pane's height, so that every chart drawing works in pane coordinates
// with y growing upwards (a higher price has a larger y). The flip to the
// painter's y-down coordinates happens here and nowhere else.
//
// Like the graphics state of the drawing it stands for, the context keeps its
// own line width, dash lengths (in points), stroke and fill colours, alpha and
// antialiasing, saved and restored as a whole. Dash lengths are absolute
// (a width set after the dash keeps them). A dashed stroke is cut into its
// dashes here, each subpath from the pattern's start, and the dashes are
// stroked solid: where a dash falls depends on the path alone, never on the
// clip (the painter's own dashing of a thin line restarts at the clip), so a
// stroke clipped to a part of the pane draws there what the whole stroke
// draws.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <functional>
#include <optional>

class QPainter;

class ChartContext
{
public:
    // Told of every drawing of a pass while it is set (ChartKeptDrawing
    // keeps a drawing's pixels this way): before each drawing on the
    // painter, the painter coordinates it may touch and whether it blends
    // each pixel once at most (or sets it opaque), so that its pixels over
    // any background are its pixels over none blended over that background;
    // a text is handed to it instead of drawn, to be drawn later by `draw`
    // on a context like this one, with the line the painter draws when it
    // is one line.
    class Recorder
    {
    public:
        // One line of text as the painter draws it: its baseline's start
        // (painter coordinates), font, colour and opacity.
        struct Line
        {
            QString text;
            QPointF baseline;
            QFont font;
            QColor color;
            double opacity;
        };
        virtual ~Recorder() = default;
        virtual void drawing(const QRectF &deviceBounds, bool blendsOnce) = 0;
        virtual void text(ChartContext &context, const Line *line, std::function<void(ChartContext &)> draw) = 0;
    };

    ChartContext(QPainter &painter, double paneHeight);

    QPainter &painter() const { return m_painter; }
    double paneHeight() const { return m_height; }

    // Pane coordinates (y up) to the painter's (y down). A rectangle's y is
    // its lower edge in pane coordinates.
    QPointF toDevice(const QPointF &p) const { return QPointF(p.x(), m_height - p.y()); }
    QRectF toDevice(const QRectF &r) const;
    QPainterPath toDevice(const QPainterPath &path) const;

    void saveGState();
    void restoreGState(); // an unbalanced restore changes nothing

    void setLineWidth(double width) { m_state.lineWidth = width; }
    double lineWidth() const { return m_state.lineWidth; }
    // Alternating on and off lengths in points, phase 0; empty: solid.
    void setLineDash(const QList<double> &lengths) { m_state.dash = lengths; }
    void clearLineDash() { m_state.dash.clear(); }
    const QList<double> &lineDash() const { return m_state.dash; }
    void setStrokeColor(const QColor &color) { m_state.stroke = color; }
    const QColor &strokeColor() const { return m_state.stroke; }
    void setFillColor(const QColor &color) { m_state.fill = color; }
    const QColor &fillColor() const { return m_state.fill; }
    void setAlpha(double alpha) { m_state.alpha = alpha; }
    double alpha() const { return m_state.alpha; }
    void setShouldAntialias(bool on) { m_state.antialias = on; }
    bool shouldAntialias() const { return m_state.antialias && m_antialiasingAllowed; }
    // Off: nothing is drawn antialiased, whatever the state asks (pictures
    // whose pixels tests read). On by default.
    void setAntialiasingAllowed(bool allowed) { m_antialiasingAllowed = allowed; }
    bool antialiasingAllowed() const { return m_antialiasingAllowed; }

    // Drawing with the current state (paths and rectangles in pane coordinates).
    void strokeLine(const QPointF &a, const QPointF &b);
    void strokePath(const QPainterPath &path);
    // The segments first..last (segment k joins points k and k + 1) of the
    // open polyline as a stroke of the whole polyline draws them: the dash
    // pattern is carried from the first point. Outside the segments'
    // ends, a stroke's join or dash may differ within one line width.
    void strokePolylineSegments(const QPolygonF &points, qsizetype first, qsizetype last);
    // Each polyline's segments as strokePolylineSegments(line, 0,
    // line.size() - 2) strokes them, one polyline after the other, the same
    // pixels at less cost for many short lines (the dashes of a wide line
    // handed to the painter together where it strokes them one by one).
    void strokePolylinesInTurn(const QList<QPolygonF> &lines);
    // The dashes of an open polyline's segments first..last under the
    // pattern (on-off lengths), the pattern started at the first point;
    // with `keep`, the parts of dashes that meet none of its rectangles left
    // out.
    static QPainterPath dashesOf(const QPolygonF &points, const QList<double> &pattern, qsizetype first, qsizetype last,
                                 const QList<QRectF> *keep = nullptr);
    void fillPath(const QPainterPath &path);
    void fillRect(const QRectF &rect);
    // Each rectangle filled as fillRect would, in one painter state.
    void fillRects(const QList<QRectF> &rects);
    void strokeRect(const QRectF &rect);
    void fillEllipse(const QRectF &rect);
    // The image scaled into the rectangle, under the context's alpha.
    void drawImage(const QRectF &rect, const QImage &image);

    // The part of the device the pass draws on (the painter's clip, when it
    // is one), in the painter's coordinates: a text wholly outside it is
    // left out, not laid out and clipped away.
    void setDrawnRegion(const QRegion &region)
    {
        m_drawnRegion = region;
        m_hasDrawnRegion = true;
    }
    const QRegion *drawnRegion() const { return m_hasDrawnRegion ? &m_drawnRegion : nullptr; }
    // Whether a rectangle of the painter's coordinates reaches that part
    // (always without one).
    bool reachesDrawnRegion(const QRectF &deviceRect) const
    {
        return !m_hasDrawnRegion || m_drawnRegion.intersects(deviceRect.toAlignedRect());
    }

    // While a rectangle is given: every drawing adds to it the painter
    // coordinates it may have touched (a stroke with its joins and
    // antialiasing, a text with its ink).
    void setTouchedBounds(QRectF *bounds) { m_touched = bounds; }
    void noteTouched(const QRectF &deviceRect)
    {
        if (m_touched)
            *m_touched |= deviceRect;
    }
    void setRecorder(Recorder *recorder) { m_recorder = recorder; }
    Recorder *recorder() const { return m_recorder; }

    // Whether the painter strokes with the state as one-pixel lines drawn
    // segment by segment (a solid pen at most one unit wide, no scaling):
    // then the subpaths of one path are drawn as each would be alone.
    bool strokesAsHairlines() const;

    // The pen of the current state: width, dashes in pen-width units, flat
    // caps and mitred joins as the chart's lines have them (strokes take it
    // solid and cut the dashes themselves).
    QPen pen() const;
    // Applies alpha and antialiasing of the state to the painter.
    void applyToPainter() const;
    // Whether the painter maps pane points to device pixels by a shift of
    // whole pixels alone (a widget drawn into its window's backing store),
    // which moves every pixel drawn without changing it.
    static bool shiftsByWholePixels(const QPainter &painter);
    // How many wide strokes of this thread were drawn from the pixels kept
    // of them (tests).
    static int strokesFromKeptPixels();

private:
    // Horizontal and vertical segments (a path of move-line pairs) drawn
    // without antialiasing by a solid one-unit pen, filled as pixel rows and
    // columns; false, drawing nothing, for any other path or state.
    bool fillThinStraightLines(const QPainterPath &path);
    // The dash lengths as on-off pairs; empty for a solid line or a pattern
    // without length.
    QList<double> dashPairs() const;
    void strokeSolid(const QPainterPath &path);
    // The path of the points first .. last + 1 (pane coordinates).
    static QPainterPath polylinePath(const QPolygonF &points, qsizetype first, qsizetype last);
    // The path (painter coordinates) a solid stroke of the segments
    // first..last takes: their dashes under the pattern (with `keep` as
    // dashesOf takes it), or the segments themselves.
    QPainterPath segmentsOnDevice(const QPolygonF &points, qsizetype first, qsizetype last,
                                  const QList<double> &pattern, const QList<QRectF> *keep) const;
    // A solid stroke of a path in the painter's coordinates.
    void strokeSolidOnDevice(const QPainterPath &path);
    // The solid stroke of a pen wider than a pixel (painter coordinates,
    // the painter's state applied) in a pass drawn on a part of the
    // device, from the pixels it set over nothing when the same stroke came
    // before (a live repaint strokes the same pieces of a wide line rate
    // after rate): false, drawing nothing, where the painter must stroke it
    // (and everywhere with the fast paths off, RasterFastPaths.h).
    bool strokeFromKeptPixels(const QPainterPath &path, const QPen &pen);
    // The solid stroke strokeSolidOnDevice makes of the segments
    // first..last with a pen at most one pixel wide, the points handed to
    // the painter as a polyline (no path made); false, drawing nothing,
    // where that stroke could differ (a single segment, a recorder, a
    // region of several parts).
    bool strokeThinPolyline(const QPolygonF &points, qsizetype first, qsizetype last);
    // The path (painter coordinates) with what the region the pass draws
    // on cannot show left out, the pixels within it the same: subpaths
    // whose stroke (up to `reach` beside them) meets none of it, and of a
    // segment straight across or up the lengths away from it.
    QPainterPath cutToDrawnRegion(const QPainterPath &path, double reach) const;
    // Strokes a path (painter coordinates) with a solid one-pixel pen: of a
    // path of single segments the runs of segments straight across or up
    // whose pixels lie within one rectangle of the drawn region are stroked
    // under a clip of that rectangle, the others as they are; any other
    // path under a clip of the one rectangle holding all its pixels, if
    // there is one.
    void strokeHairlinesByRegionParts(const QPainterPath &path, const QPen &pen);
    std::optional<QList<QRectF>> dashKeep() const;
    // Whether a solid stroke of the path (painter coordinates) blends each
    // pixel once at most: a wide pen's outline is filled once, an opaque
    // pen without antialiasing sets its pixels whatever it drew before, and
    // a one-pixel pen blends the pixels of one single segment once (a path
    // of several single segments is told to a recorder segment by
    // segment).
    bool strokeBlendsOnce(const QPainterPath &path) const;
    void noteDrawing(const QRectF &deviceBounds, bool blendsOnce) const
    {
        if (m_recorder)
            m_recorder->drawing(deviceBounds, blendsOnce);
    }

    struct State
    {
        double lineWidth = 1.0;
        QList<double> dash;
        QColor stroke = QColor(0, 0, 0);
        QColor fill = QColor(0, 0, 0);
        double alpha = 1.0;
        bool antialias = true;
    };

    QPainter &m_painter;
    double m_height;
    State m_state;
    QList<State> m_saved;
    bool m_antialiasingAllowed = true;
    QRegion m_drawnRegion;
    QPolygonF m_devicePoints; // strokeThinPolyline's room
    bool m_hasDrawnRegion = false;
    QRectF *m_touched = nullptr;
    Recorder *m_recorder = nullptr;
};

// Saves the context's state for a scope and restores it on every way out.
class ChartContextStateSaver
{
public:
    explicit ChartContextStateSaver(ChartContext &context)
        : m_context(context)
    {
        m_context.saveGState();
    }
    ~ChartContextStateSaver() { m_context.restoreGState(); }
    ChartContextStateSaver(const ChartContextStateSaver &) = delete;
    ChartContextStateSaver &operator=(const ChartContextStateSaver &) = delete;

private:
    ChartContext &m_context;
};

// Puts back a painter's opacity and render hints (with `penAndFont`, its
// pen and font as well) on every way out: what a chart drawing changes of
// its state, at a fraction of the cost of QPainter::save(), whose state
// the raster engine copies whole.
class ChartPainterLookSaver
{
public:
    explicit ChartPainterLookSaver(QPainter &painter, bool penAndFont = false);
    ~ChartPainterLookSaver();
    ChartPainterLookSaver(const ChartPainterLookSaver &) = delete;
    ChartPainterLookSaver &operator=(const ChartPainterLookSaver &) = delete;

private:
    QPainter &m_painter;
    double m_opacity;
    int m_hints;
    std::optional<QPen> m_pen;
    std::optional<QFont> m_font;
};
