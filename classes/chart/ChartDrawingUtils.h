#pragma once
// The small operations every chart drawing shares: interval texts and groups,
// the six line styles and their pop-up, text measuring and drawing in a
// rectangle, rounding, the mapping of a value to a vertical position, the
// width of the price axis and the processor count.
//
// (The bar operations of the charts live with the bar cache; the class name
// ChartUtils is the push layer's seam for them, so these are apart.)
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include "platform/Types.h"

class ChartContext;
class QComboBox;

class ChartDrawingUtils
{
public:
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
    // Width 1 or 2 and the dash lengths (points, phase 0) of a style; styles
    // outside 0 to 5 answer false and change nothing.
    static bool lineStyleOf(int style, double *width, QList<double> *dash);
    static void setLineStyleForContext(ChartContext &context, int style);
    static void drawLine(ChartContext &context, const QPointF &point1, const QPointF &point2, const QColor &color,
                         int style);
    // Six items, the texts of the style keys in style order, the item of
    // the index selected; application font at 12 points.
    static void initComboLineType(QComboBox *popUp, int selectedIndx);
    static QString lineTypeTextKey(int style);
    // 1 to 5 stay; anything else gives 0.
    static qint32 lineType2Index(qint32 lineType);
    static qint32 index2LineType(qint32 index);

    // --- texts -----------------------------------------------------------
    static QSizeF getTextSize(const QString &text, int fontSize);
    static QSizeF stringToSize(const QString &text, const QFont &font);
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
    // Several lines, left aligned from the rectangle's top, 10 points wider.
    static void drawMultiLineStringInRectWithContext(ChartContext &context, const QString &string,
                                                     const QRectF &rect, const QFont &font, const QColor &color);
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
