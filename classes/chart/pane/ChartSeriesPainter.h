#pragma once
// The bars and indicator series of one pane and the picture they are kept
// in. The drawing operations draw candles, the bid and ask band, value
// lines, areas, bands and histogram bars on a drawing context; the same
// operations gather the values they would draw instead while a gathering
// runs. The series picture (the fills, grid, bars, series and trend lines)
// is made in full when anything but the shown values changed, and patched
// in the bar columns whose values did: while a patch is drawn the
// operations draw only what reaches it. GUI thread, inside a drawing pass
// (the chart's lock held).
//
//   ChartSeriesPainter series(paneData, paneTexts);
//   series.drawCandleWithContext(context, bars, ...);
//   series.drawLayer(context, fills, pass);
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "chart/pane/ChartGridPainter.h"
#include "chart/pane/ChartPaneTexts.h"
#include "chartmodel/series/ChartViewData.h"

class ChartContext;

class ChartSeriesPainter
{
public:
    // How far a stroke draws beside its centre line: a mitred join of a line
    // two points wide (the miter reaches two widths), a pixel of
    // antialiasing and a pixel to spare.
    static constexpr double kStrokeReach = 6;
    // The same for a line at most one point wide, drawn as one-pixel
    // lines without joins: a pixel of antialiasing and a pixel to spare.
    static constexpr double kThinReach = 2;
    // Candles are stroked as one path a group of this many slots (counted
    // from slot 0): the rasteriser's pixels at the ends of one candle's
    // strokes may follow the other strokes of the same path, so a changed
    // candle draws its whole group again.
    static constexpr qsizetype kCandleGroup = 8;

    ChartSeriesPainter(std::shared_ptr<ChartViewData> data, const ChartPaneTexts &texts);

    // ---- Drawing operations ----
    void drawCandleWithContext(ChartContext &context, const ChartSlots &data, const QColor &upBorderColor,
                               const QColor &upFillColor, const QColor &downBorderColor, const QColor &downFillColor,
                               const QColor &noChangeColor, bool showUpFillColor, bool showDownFillColor, int start,
                               int count) const;
    void drawBidAskLineWithContext(ChartContext &context, const QColor &downColor, const QColor &upColor,
                                   const QColor &fillColor, bool showFill, int upLineStyle, int downLineStyle,
                                   int start, int count) const;
    void drawPolylineRangeWithContext(ChartContext &context, const ChartValues &data, const QColor &color,
                                      int lineStyle, int start, int count) const;
    void drawPolylineRangeIncludeBrokenWithContext(ChartContext &context, const ChartValues &data, const QColor &color,
                                                   int lineStyle, int start, int count) const;
    void drawAreaWithContext(ChartContext &context, const ChartValues &data, const ChartValues &line2,
                             const QColor &color1, const QColor &color2, const QColor &fillColor1,
                             const QColor &fillColor2, int line1Style, int line2Style, bool showFill, bool showLine1,
                             bool showLine2, int start, int count) const;
    void drawEnvelopPreLineWithContext(ChartContext &context, const ChartValues &data, const ChartValues &downLine,
                                       const QColor &lineColor, const QColor &fillColor, bool showFill, int lineStyle,
                                       int start, int count) const;
    void drawMACDBarWithContext(ChartContext &context, const ChartValues &data, const QColor &borderUpColor,
                                const QColor &fillUpColor, const QColor &borderDownColor, const QColor &fillDownColor,
                                int start, int count) const;
    // Strokes an open polyline with the context's line settings (while a
    // patch is drawn, only the parts that reach it).
    void strokePolyline(ChartContext &context, const QPolygonF &line) const;

    // ---- Hit tests over the same shapes ----
    bool isPolylineRangeContainsPoint(const ChartValues &data, int start, int count, const QPointF &point) const;
    bool isAreaContainsPoint(const ChartValues &data, const ChartValues &line2, int start, int count, bool showFill,
                             bool showLine1, bool showLine2, const QPointF &point) const;
    bool isEnvelopPreLineContainsPoint(const ChartValues &data, const ChartValues &downLine, int start, int count,
                                       bool showFill, const QPointF &point) const;
    static QPointF intersectPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4);
    static bool ifLineWithStart(const QPointF &start, const QPointF &end, const QPointF &point);

    // ---- The series picture ----
    // What the pane draws for the picture in one pass: every input of the
    // picture but the shown values (its key), the geometry of the plot, the
    // fills, grid, series and trend lines on a context, and the series
    // alone (run to gather the shown values).
    struct Pass
    {
        std::function<QByteArray()> key;
        QByteArray geometry;
        std::function<void(ChartContext &)> drawAll;
        std::function<void(ChartContext &)> drawSeries;
    };
    // Copies the picture, patched or made anew, onto the context; draws on
    // the context itself where no picture can stand for it (or `direct`).
    void drawLayer(ChartContext &context, const ChartGridPainter::FrameFills &fills, bool direct, const Pass &pass);
    // The plot columns a pass would patch now (gathered on `scratch`);
    // nothing when the picture cannot be patched to the values now or more
    // than half the plot changed.
    std::optional<QRegion> changedColumns(ChartContext &scratch, const QByteArray &geometry,
                                          const std::function<void(ChartContext &)> &drawSeries);
    bool hasPicture() const { return !m_picture.isNull() && !m_key.isEmpty(); }
    // The key of the picture (while a patch is drawn, every input of it).
    const QByteArray &key() const { return m_key; }
    // What the last pass changed in the picture (device coordinates).
    QRegion takeChanged() { return std::exchange(m_changed, QRegion()); }
    void forgetChanged() { m_changed = QRegion(); }
    // The next pass makes the picture in full.
    void drop() { m_key.clear(); }
    // Off: every pass draws the series on the device itself.
    void setAllowed(bool allowed) { m_allowed = allowed; }
    // How often the picture was made in full, and how often patched (tests).
    int draws() const { return m_draws; }
    int patches() const { return m_patches; }

    // ---- While a patch is drawn ----
    bool isPatching() const { return !m_patchReach.isEmpty(); }
    // Whether something drawn over the pane x range reaches the patch (always
    // when none is drawn).
    bool reachesPatch(double x0, double x1) const;
    // The same for a drawing that reaches `reach` points beside it (at
    // most kStrokeReach).
    bool reachesPatch(double x0, double x1, double reach) const;
    // The offsets from a range's first slot of the slots whose drawing (up
    // to `reach` points beside the slot) may reach the patch, and a slot
    // more each side: first and last; 0 .. count - 1 while none is drawn.
    std::pair<int, int> patchSlots(int count, double reach) const;
    // The same with a reach of its own on each side: towards the older
    // slots (left) and the newer (right).
    std::pair<int, int> patchSlots(int count, double olderReach, double newerReach) const;
    // The pane x range from the first patched span's left to the last's
    // right (all of it while none is drawn).
    std::pair<double, double> patchBounds() const;
    // The slots a value line's points are made from (first and last, of
    // the slots from .. end - 1): all of them, or while a patch is drawn of
    // a line stroked thin and solid or drawn as runs a column (of any
    // width and dashes: linesAsColumns), those near it and two values more
    // each side, which hold every segment that reaches it and one more
    // each side as the whole line has them.
    std::pair<qsizetype, qsizetype> lineSlots(const ChartContext &context, const ChartValues &data, qsizetype from,
                                              qsizetype end, int start, int count) const;
    // More than one slot a pixel column: each column's bars are drawn
    // once, from their lowest low to their highest high, and a line keeps
    // four of its points in each column (the first, the lowest, the
    // highest and the last).
    bool columnsDense() const { return d->view().unitWidth < 1; }
    // The pixel column of a slot's centre (offset k from the range's first).
    int columnOf(int k) const;
    // The offsets first .. last widened to whole pixel columns (within
    // 0 .. count - 1) while the columns are dense.
    std::pair<int, int> wholeColumns(int first, int last, int count) const;
    // More than four slots a pixel column: a line one or two points wide is
    // drawn as one run a column, from the lowest to the highest point of
    // the line over the column (where it crosses the column's edges
    // included, which joins the runs of neighbouring columns), its pixels
    // set without antialiasing; a dashed line's run in dashes.
    bool linesAsColumns(const ChartContext &context) const;
    // The runs of a line (points oldest first) as rectangles of whole
    // pixels, one a column or one a dash of it (those that reach the patch
    // while one is drawn).
    void appendLineColumns(QList<QRectF> &runs, const ChartContext &context, const QPolygonF &points) const;
    // A line's points (oldest first) with at most four in a pixel column.
    static QPolygonF keptPerColumn(const QPolygonF &points);
    // The points of the values of the slots first .. last that have one
    // (newest first), as `point` places them: every one, or while the
    // columns are dense four at most of a pixel column, as keptPerColumn
    // keeps them (the first, the lowest and the highest value in their
    // order, the last), each column's values read once.
    void appendLinePoints(QPolygonF &out, const ChartValues &data, qsizetype first, qsizetype last,
                          const std::function<QPointF(qsizetype, double)> &point) const;
    // The patch (device coordinates); empty while none is drawn.
    const QRegion &patchRegion() const { return m_patchRegion; }
    // Whether the trend lines drawn now record what they touch (while the
    // picture is made in full), and what each touched, in drawing order.
    bool recordsTrendLineBounds() const { return m_recordsTrendLineBounds; }
    QList<QRectF> &trendLineBounds() { return m_trendLineBounds; }
    // The closed outline of a fill (without antialiasing) as a patch needs
    // it: the runs of edges that reach no patched column, all on one side
    // of them, joined by one edge there; the outline itself otherwise.
    QPolygonF patchedFillOutline(const ChartContext &context, const QPolygonF &outline) const;
    // The closed outline of a fill without antialiasing with the vertices
    // no pixel tells apart left out, while the columns are dense: the
    // rasteriser sets a pixel by its centre, and a run of vertices strictly
    // between two neighbouring centres' x (c + 0.5 and c + 1.5) can go for
    // the straight edge from its first to its last, which differs from the
    // run only inside that strip, where no centre lies. The outline itself
    // otherwise.
    QPolygonF fillOutlineOfColumns(const ChartContext &context, const QPolygonF &outline) const;

private:
    // What one pass of candles draws: the bodies to fill, the columns of a
    // dense pane, the outlines a group of slots at a time, the prices at
    // the turning points.
    struct CandleShapes
    {
        struct Mark
        {
            double x, y;
            bool low;
            double price;
        };
        struct GroupStrokes
        {
            QPainterPath up, down, flat;
        };
        QList<QRectF> upFill, downFill;
        QList<QRectF> upColumns, downColumns, flatColumns;
        QList<GroupStrokes> groups;
        QList<Mark> marks;
    };
    bool showsTurningPrices() const;
    // strokePolyline of a line whose points keep at most four a pixel
    // column already (appendLinePoints).
    void strokeLinePoints(ChartContext &context, const QPolygonF &line, bool keptPerColumnAlready) const;
    // Fills the runs of appendLineColumns in the line's colour.
    static void fillLineColumns(ChartContext &context, const QList<QRectF> &runs);
    // A line's points in the order and number it is stroked with: oldest
    // first, at most four a pixel column.
    QPolygonF strokedPoints(const QPolygonF &line, bool keptPerColumnAlready) const;
    // A line wider than a point is stroked in pieces of this many segments,
    // each a line of its own (its dashes start at its first point).
    static constexpr qsizetype kWidePiece = 32;
    static void appendWidePieces(QList<QPolygonF> &pieces, const QPolygonF &points);
    // The bars of a dense pane a column at a time, read from the values of
    // `gathered` (justGatheredBars) when given, else from `data`.
    void gatherCandleColumns(CandleShapes &shapes, const ChartSlots &data, const double *gathered, int start,
                             int firstSlot, int lastSlot) const;
    // While the picture is made in full, the values just gathered of the
    // bars drawn over the slots start .. start + count - 1 (their first
    // slot's), which the pass reads instead of the bars themselves (some
    // megabytes fewer); none while a patch is drawn, or when two series of
    // bars are gathered alike.
    const double *justGatheredBars(int start, int count) const;
    void gatherCandleStrokes(CandleShapes &shapes, const ChartSlots &data, int start, int count, int firstSlot,
                             int lastSlot, double reach, bool showUpFillColor, bool showDownFillColor) const;
    void addCandle(CandleShapes &shapes, const CandleData &bar, int k, double reach, bool showUpFillColor,
                   bool showDownFillColor) const;
    void drawTurningMarks(ChartContext &context, const QList<CandleShapes::Mark> &marks) const;
    // A line of a band as the runs of its pixel columns, oldest first: the
    // values of its slots `taken` (from the band's first slot `first` on).
    void strokeBandLineAsColumns(ChartContext &context, const ChartValues &values, qsizetype first,
                                 std::pair<qsizetype, qsizetype> taken) const;
    // A line of a band as strokeLinePoints takes it (the band's first slot
    // among the points of its column when `fromFirst`).
    QPolygonF keptBandLine(const QPolygonF &line, bool fromFirst) const;

    // The opening of a value line: no values, or the values gathered while
    // collecting, draw nothing; else the line's style is set (in the
    // caller's saved state) and the first slot with a value answered, -1
    // when it leaves no segment.
    bool skipsValueLine(const ChartValues &data, int start, int count) const;
    qsizetype startValueLine(ChartContext &context, const ChartValues &data, const QColor &color, int lineStyle,
                             int start, int count) const;
    // The values the series draw, slot by slot, one block a drawing
    // operation (gathered by a pass that draws nothing).
    // A block holds the values of its first `gathered` slots (all of them,
    // or those a gathering of the newest slots reached).
    struct ShownBlock
    {
        int kind = 0; // ShownKind
        qsizetype start = 0;
        int count = 0;
        int perSlot = 0;
        size_t offset = 0;
        int gathered = 0;
    };
    // Room for gathered values left unset until they are written (each
    // block writes every value of its room).
    template <typename T>
    struct UnsetAllocator : std::allocator<T>
    {
        template <typename U>
        struct rebind
        {
            using other = UnsetAllocator<U>;
        };
        template <typename U>
        void construct(U *p) noexcept
        {
            ::new (static_cast<void *>(p)) U;
        }
        template <typename U, typename... Args>
        void construct(U *p, Args &&...args)
        {
            ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
        }
    };
    struct ShownValues
    {
        std::vector<double, UnsetAllocator<double>> values;
        std::vector<ShownBlock> blocks;
    };
    enum ShownKind { ShownBars, ShownColumns, ShownLine };
    // Gathers the values of every shown slot, or (`upTo` not negative) of
    // the slots 0 .. upTo alone.
    ShownValues collectShownValues(ChartContext &context, const std::function<void(ChartContext &)> &drawSeries,
                                   qsizetype upTo = -1);
    // The slots of a block a gathering takes.
    int gatheredOf(qsizetype start, int count) const;
    void collectShown(ShownKind kind, int start, int count, std::initializer_list<const ChartValues *> series) const;
    void collectShownBars(const ChartSlots &bars, int start, int count, bool bidAsk) const;
    // Whether a gathering of the newest slots alone stands for all of
    // them: the picture's values are those of the bars and series of this
    // generation, which changed in those slots at most since.
    bool gathersNewestOnly() const;
    qsizetype newestToGather() const;
    // The pane x ranges whose drawing changed between the picture's
    // values and a gathering (of every slot, or of the newest); nothing
    // when they cannot be compared.
    std::optional<QList<QPair<double, double>>> changedSpans(const ShownValues &before, const ShownValues &now) const;
    // The values of a gathering of the newest slots written over the
    // picture's.
    static void mergeShown(ShownValues &into, const ShownValues &newest);
    // A gathering the picture now shows, and the room of one no longer
    // needed, kept for the next gathering: one of every slot is some
    // megabytes at 100,000 bars, which fresh from the allocator would be
    // faulted in page by page on every pass.
    void takeShown(ShownValues &&shown);
    void reuseShown(ShownValues &&spent);
    // The picture's values now stand for the pane's bars and series.
    void noteShownGeneration();
    double turningMarkReach() const;
    QRect plotDeviceRect() const;
    // The picture forgotten with every value it shows.
    void dropPicture();
    // The picture made anew of the size and format at the device's
    // resolution; false, with none, when the image cannot take the device's
    // resolution.
    bool makePicture(const QPaintDevice &device, QSize size, QImage::Format format);
    // The columns of the region drawn again over the picture (the layer's
    // context), clipped to them.
    void drawPatch(ChartContext &layerContext, const QRegion &changed, const Pass &pass);
    // The plot columns of the spans (device coordinates).
    QRegion columnsOf(const QList<QPair<double, double>> &spans) const;

    std::shared_ptr<ChartViewData> d;
    const ChartPaneTexts &m_texts;
    // The picture of the last pass, its key, the values it shows and the
    // geometry it was drawn with; what the last pass changed in it.
    QImage m_picture;
    QByteArray m_key;
    QByteArray m_geometry;
    ShownValues m_shown;
    ShownValues m_spareShown;
    QRegion m_changed;
    bool m_allowed = true;
    int m_draws = 0;
    int m_patches = 0;
    // While a patch is drawn: the pane x ranges it reaches, and the patch.
    QList<QPair<double, double>> m_patchReach;
    QRegion m_patchRegion;
    // What each trend line drawn into the picture touched, recorded while
    // the picture is made in full; a patch leaves out the lines that touch
    // none of it.
    QList<QRectF> m_trendLineBounds;
    bool m_recordsTrendLineBounds = false;
    // While the shown values are gathered instead of drawn (the slots up
    // to m_collectUpTo alone while it is not negative).
    mutable ShownValues *m_collecting = nullptr;
    // While the picture is made in full: the values gathered for it.
    const ShownValues *m_justGathered = nullptr;
    // The gathering changedColumns() made and what it found changed, for
    // the pass that follows while nothing it read changed since: no recalc,
    // the same bars, geometry and picture.
    struct Gathered
    {
        quint64 recalcs = 0;
        quint64 generation = 0;
        const void *bars = nullptr;
        qsizetype barCount = 0;
        QByteArray geometry;
        qsizetype upTo = -1;
        int draws = 0, patches = 0;
        ShownValues shown;
        std::optional<QList<QPair<double, double>>> spans;
    };
    std::optional<Gathered> m_gathered;
    Gathered gatheredStamp(const QByteArray &geometry, qsizetype upTo) const;
    // The gathering of changedColumns() when it stands for one now (of the
    // slots up to `upTo`, or every slot), and its spans; nothing otherwise.
    // Either way it is used once.
    std::optional<Gathered> takeGathered(const QByteArray &geometry, qsizetype upTo);
    qsizetype m_collectUpTo = -1;
    // The generation of the bars and series the picture's values show;
    // whether they show every slot of it.
    quint64 m_shownGeneration = 0;
    bool m_shownCurrent = false;
};
