#pragma once
// The chart model's shared operations: pushed rates folded into the cached
// bar series, and the small operations every chart drawing shares.
//
// The folding functions run on the push calculation thread, the only thread
// that changes a stored series, and make every change of the bars (bars
// added, replaced or removed, and the marks on them) under the series lock,
// which chart screens take to copy.
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include "platform/Lock.h"
#include "platform/Types.h"
#include "push/chart/ChartSavedData.h"

class ChartContext;
class QPainter;
class QRegion;

class ChartUtils
{
public:
    ChartUtils() = delete;

    // Folds one rate (calcTime, askRate, bidRate) into the bars of a series of
    // the making type bidAsk (9 bid and ask, 5 bid, 4 ask) and the chart type
    // ashi (1 tick, 7 day, 8 week, 9 month, the other codes up to 14
    // intraday). A rate without a readable time, a series without bars, or
    // a chart type code outside 1 to 14 changes nothing.
    static void processingRate(const ChartRateRow &rate, QList<CandleData> &resultSavedInto,
                               platform::LockObject &chartSavedDataForSync, const QString &bidAsk, const QString &ashi);
    // Replays the rates kept while the series loaded: from the first one not
    // older than the start of the newest bar, in list order.
    static void processingCachedRate(const QList<ChartRateRow> &rates, QList<CandleData> &resultSavedInto,
                                     platform::LockObject &chartSavedDataForSync, const QString &bidAsk,
                                     const QString &ashi);

    // Adds a bar under the lock, by time or by number.
    static void addItem(const CandleData &item, QList<CandleData> &array, platform::LockObject &chartSavedDataForSync,
                        bool addByTime);
    // The caller holds the series lock. By time: the same start replaces the
    // newest bar, a later start adds a new newest bar (dropping the oldest at
    // the most bars), an earlier start is dropped. By number: always added
    // as the newest bar, dropping the oldest at the most bars.
    static void addItemByTime(const CandleData &item, QList<CandleData> &array);
    static void addItemByNumber(const CandleData &item, QList<CandleData> &array);

    // The bar length in seconds of a chart type code; 0 for the tick code
    // and for codes outside 2 to 14 (a month counts 30 days).
    static double getRecentIntervalFromAshi(int chartType);

    // Where the day, week and month rules read the business days
    // ("yyyy.MM.dd", the first the current one). The chart model installs
    // the service client's list; without one the rate's own trading day serves.
    static void setBusinessDayListProvider(std::function<QStringList()> provider);

    // --- drawing: intervals, line styles, texts, numbers ------------------
    // (ChartUtilsDrawing.cpp; main thread, pane coordinates with y up)
    // Text alignments of the chart texts.
    enum TextAlignment : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2, AlignJustified = 3, AlignNatural = 4 };
    // Underline styles: 0 none; any other value underlines with one line
    // (1 single, 2 thick, 9 double are drawn alike).
    enum class UnderlineStyle : int { None = 0, Single = 1 };

    // --- intervals (minutes as decimal text, or none for ticks) ----------
    static QString ashiToString(const OptionalText &ashi);
    // 0 for 1, 5, 10, 15; 1 for 30 to 720; 2 day; 3 week; 4 month; else -1.
    static int getIntervalIndex(qint32 minutes);

    // --- line styles 0 to 5 ----------------------------------------------
    static constexpr int kLineStyleCount = 6;
    // Width 1 or 2 and the dash lengths (points, phase 0) of a style; styles
    // outside 0 to 5 answer false and change nothing.
    static bool lineStyleOf(int style, double *width, QList<double> *dash);
    static void setLineStyleForContext(ChartContext &context, int style);
    static void drawLine(ChartContext &context, const QPointF &point1, const QPointF &point2, const QColor &color,
                         int style);
    static QString lineTypeTextKey(int style);
    // 1 to 5 stay; anything else gives 0.
    static qint32 lineType2Index(qint32 lineType);
    static qint32 index2LineType(qint32 index);

    // --- texts -----------------------------------------------------------
    static QSizeF getTextSize(const QString &text, int fontSize);
    static QSizeF stringToSize(const QString &text, const QFont &font);
    // The advance of a one-line text in the font (as QFontMetricsF gives it).
    // Both are kept for the texts last asked for on the calling thread: a
    // pane asks for the same few texts in every pass.
    static double stringAdvance(const QString &text, const QFont &font);
    // One text in a rectangle (pane coordinates, y up, rect.y its lower
    // edge), vertically centred, laid out 10 points wider than the rectangle.
    static void drawStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                            const QFont &font, const QColor &color, int textAlign = AlignLeft,
                                            double alpha = 1.0, UnderlineStyle underlineStyle = UnderlineStyle::None);
    static void drawStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                            const QFont &font, const QColor &color, UnderlineStyle underlineStyle)
    {
        drawStringInRectWithContext(context, string, rect, font, color, AlignLeft, 1.0, underlineStyle);
    }
    // One line of text from its baseline's start (painter coordinates) in the
    // painter's font and pen: the pixels QPainter::drawText() sets, the text
    // shaped once for the font and the device's resolution and kept (GUI
    // thread; elsewhere the painter draws it). With `drawn` (the part of the
    // device the painter's clip lets through, painter coordinates) a kept
    // text whose glyphs meet none of it is left out. With the fast paths
    // off (RasterFastPaths.h) the painter draws every text.
    static void drawTextLine(QPainter &painter, const QPointF &baseline, const QString &text,
                             const QRegion *drawn = nullptr);
    // How many texts drawTextLine() drew from their kept glyph runs (tests).
    static int textLinesFromKeptRuns();
    // Several lines, left aligned from the rectangle's top, 10 points wider.
    static void drawMultiLineStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                                     const QFont &font, const QColor &color);
    // How many characters from the start the underline covers: up to the
    // first " : ", else " :", else ": ", else the whole text.
    static qsizetype underlinedLength(const QString &text);

    // --- numbers and layout ----------------------------------------------
    static double round(double value, double numdigit);
    static double roundDown(double value, double numdigit);
    static double MapValueToY(double min, double max, double height, double value, bool up);
    static int getMarginRightWithFontSize(qint32 fontSize);
    static int getNumProcessor();
};
