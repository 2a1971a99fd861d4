#pragma once
// A drawn chart object: a straight trend line, a horizontal or vertical
// line, or one of the three Fibonacci tools (retracement, expansion, fan).
// It is anchored in chart coordinates (a time and a price per point) and
// carries its own appearance, the Fibonacci levels it shows and the chart
// intervals on which it is visible. The chart pane creates, edits, hit-tests
// and draws it through ChartViewInterface, on the main thread.
#include <QPointF>
#include <QTransform>
#include "appearance/ColorCorvane.h"
#include "chartmodel/drawn/MyPointStruct.h"
#include "platform/KeyedArchive.h"
#include "platform/Types.h"

class ChartContext;
class ChartViewInterface;
class TrendlineSetting;

// The interval flags in interval order (index 0 to 12): field, archive key
// suffix, minutes.
#define CVN_TRENDLINE_INTERVALS(X) \
    X(showInterval1M, 1)           \
    X(showInterval5M, 5)           \
    X(showInterval10M, 10)         \
    X(showInterval15M, 15)         \
    X(showInterval30M, 30)         \
    X(showInterval60M, 60)         \
    X(showInterval2H, 120)         \
    X(showInterval4H, 240)         \
    X(showInterval8H, 480)         \
    X(showInterval12H, 720)        \
    X(showIntervalDay, 1440)       \
    X(showIntervalWeek, 10080)     \
    X(showIntervalMonth, 43200)

// The ten level flags: field, level in percent, value of a new object and of
// an archive without the key (100.0 is on for retracements and expansions).
#define CVN_TRENDLINE_LEVELS(X)         \
    X(showFiboLevel00_0, 0.0, true)     \
    X(showFiboLevel23_6, 23.6, false)   \
    X(showFiboLevel38_2, 38.2, true)    \
    X(showFiboLevel50_0, 50.0, true)    \
    X(showFiboLevel61_8, 61.8, true)    \
    X(showFiboLevel78_6, 78.6, false)   \
    X(showFiboLevel100_0, 100.0, false) \
    X(showFiboLevel161_8, 161.8, true)  \
    X(showFiboLevel261_8, 261.8, true)  \
    X(showFiboLevel423_6, 423.6, true)

class TrendLine : public platform::ArchivedObject
{
    CVN_ARCHIVED(TrendLine)
public:
    enum Type : qint32 {
        TypeNone = 0,
        TypeStraight = 1,
        TypeFiboRetracement = 2,
        TypeFiboFan = 3,
        TypeHorizontal = 6,
        TypeVertical = 7,
        TypeFiboExpansion = 11,
    };
    enum Status : qint32 { StatusSelected = 0, StatusAnchorGrabbed = 1 };
    enum Anchor : qint32 { AnchorStart = 0, AnchorEnd = 1, AnchorExpansion = 2 };

    // Plain construction: type 0, nothing set (decoding starts here; the
    // Fibonacci drawing makes its level objects this way).
    TrendLine() = default;
    // Copies leave out the pixel points and doubleHighlight.
    TrendLine(const TrendLine &other);
    TrendLine &operator=(const TrendLine &other);

    // A new object drawn from the start point: the appearance of the
    // arguments, axis labels, extensions, interval flags and levels from the
    // user's trend-line defaults (the order settings' TrendlineSetting).
    static std::shared_ptr<TrendLine> initWithStart(const MyPointStruct &start, const OptionalColor &color,
                                                    qint32 lineType, const OptionalText &currency, qint32 isTick,
                                                    double lineWidth, qint32 lineStype, qint32 ashi);
    // The interval flags from the display type of this object's kind in the
    // defaults record (0 every interval, 1 this interval only, 2 this and
    // the shorter ones; other values set nothing).
    void startEstimateValueWith(const TrendlineSetting &setting, qint32 ashi);
    // The interval index 0 to 12 of a number of minutes, or -1.
    static int indexFromAshi(qint32 minutes);
    // Neither pStart nor pEnd is empty.
    bool isValid() const;
    // Whether the chart pane draws the object on a chart of that pair, kind
    // and interval (minutes; ignored for tick charts).
    bool isShownOnChart(const QString &chartCode, bool chartIsTick, qint32 ashi) const;

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    static MyPointStruct initMyPointWithCoder(const platform::KeyedUnarchiver &coder, const QString &key);
    static void encodeMyPoint(const MyPointStruct &point, platform::KeyedArchiver &coder, const QString &key);
    std::shared_ptr<TrendLine> copyValues() const { return std::make_shared<TrendLine>(*this); }

    // --- drawing (pane coordinates, y up) --------------------------------
    // The anchor segment of every type but 6 and 7, the extensions of a
    // straight line, the second leg of an expansion and the handles.
    // Refreshes the pixel points and re-anchors pStart and pEnd.
    void drawWithChartView(const ChartViewInterface &view, ChartContext &context, qint32 lineType);
    // A horizontal (6) or vertical (7) line with its axis label and handles.
    void drawHorizontalOrVertical(const ChartViewInterface &view, ChartContext &context, qint32 lineType);
    // The segment from a to b.
    void drawLinePass2Point(ChartContext &context, const QPointF &startP, const QPointF &endP, qint32 lineType) const;
    // The ray from a through b to the edge of the plot.
    void drawLinePass2Point(const ChartViewInterface &view, ChartContext &context, const QPointF &startP,
                            const QPointF &endP, qint32 lineType) const;
    static QTransform rotateAt(const QPointF &point, double angle);
    // |a - b| < 0.03.
    static bool firstDouble(double a, double isEqualTo);

    // --- Fibonacci tools (after drawWithChartView) -----------------------
    void drawRetracement(const ChartViewInterface &view, ChartContext &context, qint32 lineType) const;
    void drawExpansion(const ChartViewInterface &view, ChartContext &context, qint32 lineType) const;
    void drawFan(const ChartViewInterface &view, ChartContext &context, qint32 lineType) const;
    // One level line of a retracement or expansion; sent to a level object.
    void drawRetracementLine(const ChartViewInterface &view, ChartContext &context, qint32 lineType, double endX,
                             const QString &label) const;
    static QPointF getLineIntersection(const QPointF &a1, const QPointF &a2, const QPointF &b1, const QPointF &b2);
    // The levels a tool shows, in drawing order (percent); empty for other types.
    QList<double> shownFiboLevels() const;

    // --- hit testing and editing -----------------------------------------
    bool ifContainPoint(const QPointF &point, const ChartViewInterface &view) const;
    bool ifFibonacciLineContainsPoint(const QPointF &point, const ChartViewInterface &view) const;
    bool detectedRotatedPoint(const QPointF &point, const MyPointStruct &myPoint, const ChartViewInterface &view) const;
    bool lineInRect(const QPointF &start, const QPointF &end, const QRectF &rect) const;
    void translateWithVector(const QPointF &vector, const ChartViewInterface &view);
    void rotateWithSelectedPoint(const QPointF &point, const ChartViewInterface &view);
    // A point within 5 points of an anchor; within the 5-point band of a segment.
    static bool touchesPoint(const QPointF &point, const QPointF &anchor);
    static bool touchesSegment(const QPointF &point, const QPointF &a, const QPointF &b);

    // --- fields ----------------------------------------------------------
    MyPointStruct pStart;
    MyPointStruct pEnd;
    MyPointStruct pExpan = MyPointStruct::empty();
    qint32 type = TypeNone;
    OptionalText currency;
    bool isTick = false;
    OptionalColor mColor;
    double fLineWidth = 0;
    qint32 lineStyle = 0;
    bool isSelected = false;
    qint32 status = StatusSelected;    // not archived
    qint32 rotatedPoint = AnchorStart; // not archived
    bool doubleHighlight = false;      // not archived, not copied
    bool isDoubleHighlight() const { return doubleHighlight; }
    QPointF pStartInPixel; // not archived, not copied
    QPointF pEndInPixel;
    QPointF pExpanInPixel;
    QPointF oldStart; // plot coordinates; not archived
    QPointF oldEnd;
    QPointF oldExpan;
    bool showStartExtendLine = false;
    bool showEndExtendLine = false;
    qint32 startExtendLineStyle = 0;
    qint32 endExtendLineStyle = 0;
    qint32 horizontalPriceAxis = 0;
    qint32 verticalTimeAxis = 0;
    bool showFiboLevelDefault = false;
#define CVN_DECLARE_LEVEL(field, level, def) bool field = false;
    CVN_TRENDLINE_LEVELS(CVN_DECLARE_LEVEL)
#undef CVN_DECLARE_LEVEL
    qint32 fiboLevelDisplay = 0;
    qint32 fiboLevelDisplayPosition = 0;
    bool showAllInterval = false;
#define CVN_DECLARE_INTERVAL(field, minutes) bool field = false;
    CVN_TRENDLINE_INTERVALS(CVN_DECLARE_INTERVAL)
#undef CVN_DECLARE_INTERVAL

private:
    void copyFrom(const TrendLine &other);
    // pStart and pEnd re-anchored to the bars loaded now, and their pane points.
    void reanchor(const ChartViewInterface &view);
    bool *intervalFlag(int index);
    bool levelShown(double level) const;
    // A level object of this tool at a level (percent).
    TrendLine levelObject(double level, bool withLineAppearance) const;
    // The clipped anchor segment (nearly-equal tests, or exact ones).
    static void clipToPlot(QPointF &s, QPointF &e, const QRectF &bounds, bool exact);
    // The far point of the ray from a through b.
    static QPointF rayFarPoint(const QPointF &a, const QPointF &b, const QRectF &bounds);
    void drawHandles(ChartContext &context, const QRectF &bounds, const QList<QPointF> &points,
                     const QList<double> &angles, int roundIndex, bool insideTest) const;
    void fanGeometry(QPointF *origin, QPointF *far) const;
};
CVN_REGISTER_ARCHIVED(TrendLine)
