// The small operations every chart drawing shares.
#include "chartmodel/common/ChartUtils.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <QThread>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <unistd.h>
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/RasterFastPaths.h"
#include "core/LocalizedText.h"
#include "platform/KeptText.h"
#include "platform/SystemConsole.h"
#include "appearance/UiSettingsHooks.h"

namespace {

struct LineStyle
{
    double width;
    QList<double> dash;
    const char *textKey;
};

const LineStyle kLineStyles[] = {
    {1, {}, "CSCD_ComboNormalLineThin"},           {1, {3, 2}, "CSCD_ComboDottedLineThin"},
    {1, {1, 2, 4, 2}, "CSCD_ComboDashedLineThin"}, {2, {}, "CSCD_ComboNormalLineThick"},
    {2, {3, 2}, "CSCD_ComboDottedLineThick"},      {2, {1, 2, 4, 2}, "CSCD_ComboDashedLineThick"},
};
constexpr int kLineStyleCount = ChartUtils::kLineStyleCount;
static_assert(sizeof kLineStyles / sizeof kLineStyles[0] == kLineStyleCount);

Qt::Alignment qtAlignment(int textAlign)
{
    switch (textAlign) {
    case ChartUtils::AlignRight:
        return Qt::AlignRight;
    case ChartUtils::AlignCenter:
        return Qt::AlignHCenter;
    case ChartUtils::AlignJustified:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

void drawTextInFrame(ChartContext &context, const QString &text, const QRectF &frame, const QFont &font,
                     const QColor &color, Qt::Alignment alignment, double alpha, qsizetype underlined);

// While the context records its drawings, a text goes to the recorder, to
// be drawn later as it would be now (with the line the painter draws when
// it is one).
bool handedToRecorder(ChartContext &context, const QString &text, const QRectF &frame, const QFont &font,
                      const QColor &color, Qt::Alignment alignment, double alpha, qsizetype underlined,
                      const ChartContext::Recorder::Line *line = nullptr)
{
    ChartContext::Recorder *recorder = context.recorder();
    if (!recorder)
        return false;
    recorder->text(context, line, [=](ChartContext &later) {
        drawTextInFrame(later, text, frame, font, color, alignment, alpha, underlined);
    });
    return true;
}

// Lays the text out in a frame (pane coordinates, y up) from the frame's top
// and draws it. The first line is always drawn; a further line only while it
// fits into the frame's height.
void drawTextInFrame(ChartContext &context, const QString &text, const QRectF &frame, const QFont &font,
                     const QColor &color, Qt::Alignment alignment, double alpha, qsizetype underlined)
{
    // One line that fits, not underlined (nearly every chart text): the
    // painter draws it as the layout would place it, at a fraction of the cost.
    const QFontMetricsF metrics(font);
    const double advance = ChartUtils::stringAdvance(text, font);
    if (underlined <= 0 && advance <= std::max(0.0, frame.width()) && !text.contains(u'\n')
        && !text.contains(QChar::LineSeparator) && alignment != Qt::AlignJustify) {
        double offset = 0;
        if (alignment & Qt::AlignHCenter)
            offset = (frame.width() - advance) / 2;
        else if (alignment & Qt::AlignRight)
            offset = frame.width() - advance;
        QPainter &painter = context.painter();
        const QPointF origin = context.toDevice(QPointF(frame.x(), frame.y() + frame.height()));
        // A text wholly outside the clip (a repaint of a part of a pane) is
        // not laid out at all; its ink stays within a line's height of the
        // advance and the line.
        const double h = metrics.height();
        const QRectF ink(origin.x() + offset - h, origin.y() - h, advance + 2 * h, 3 * h);
        context.noteTouched(ink);
        if (painter.hasClipping() && (!painter.clipBoundingRect().intersects(ink) || !context.reachesDrawnRegion(ink)))
            return;
        const QPointF baseline(origin.x() + offset, origin.y() + metrics.ascent());
        if (context.recorder()) {
            const ChartContext::Recorder::Line line{text, baseline, font, color, qBound(0.0, alpha, 1.0)};
            if (handedToRecorder(context, text, frame, font, color, alignment, alpha, underlined, &line))
                return;
        }
        const ChartPainterLookSaver look(painter, true);
        painter.setOpacity(qBound(0.0, alpha, 1.0));
        painter.setRenderHint(QPainter::Antialiasing, context.antialiasingAllowed());
        painter.setRenderHint(QPainter::TextAntialiasing, context.antialiasingAllowed());
        painter.setFont(font);
        painter.setPen(color);
        ChartUtils::drawTextLine(painter, baseline, text, context.drawnRegion());
        return;
    }
    {
        // Likewise a text laid out in lines: its ink stays within a line's
        // height of the frame, or of its advance where a word overflows.
        const double h = metrics.height();
        const QPointF topLeft = context.toDevice(QPointF(frame.x(), frame.y() + frame.height()));
        const QRectF ink(topLeft.x() - h, topLeft.y() - h, std::max(frame.width(), advance) + 2 * h,
                         std::max(0.0, frame.height()) + 3 * h);
        context.noteTouched(ink);
        if (!context.reachesDrawnRegion(ink))
            return;
        if (handedToRecorder(context, text, frame, font, color, alignment, alpha, underlined))
            return;
    }
    QTextLayout layout(text, font);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    QTextLayout::FormatRange all;
    all.start = 0;
    all.length = int(text.size());
    all.format.setForeground(color);
    formats.append(all);
    if (underlined > 0) {
        QTextLayout::FormatRange under;
        under.start = 0;
        under.length = int(underlined);
        under.format.setFontUnderline(true);
        formats.append(under);
    }
    layout.setFormats(formats);

    const double width = std::max(0.0, frame.width());
    double y = 0;
    int drawable = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (drawable == 0 || y <= frame.height() + 1e-9)
            ++drawable;
    }
    layout.endLayout();

    QPainter &painter = context.painter();
    painter.save();
    painter.setOpacity(qBound(0.0, alpha, 1.0));
    painter.setRenderHint(QPainter::Antialiasing, context.antialiasingAllowed());
    painter.setRenderHint(QPainter::TextAntialiasing, context.antialiasingAllowed());
    painter.setPen(color);
    const QPointF topLeft = context.toDevice(QPointF(frame.x(), frame.y() + frame.height()));
    for (int i = 0; i < drawable && i < layout.lineCount(); ++i)
        layout.lineAt(i).draw(&painter, topLeft);
    painter.restore();
}

} // namespace

// --- intervals --------------------------------------------------------------

QString ChartUtils::ashiToString(const OptionalText &ashi)
{
    if (!ashi)
        return QStringLiteral("TICK");
    // Minutes up to an hour, whole hours up to half a day, then day, week, month.
    static const QStringList minutes = {QStringLiteral("1"),  QStringLiteral("5"),  QStringLiteral("10"),
                                        QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("60")};
    static const QStringList hours = {QStringLiteral("120"), QStringLiteral("240"), QStringLiteral("480"),
                                      QStringLiteral("720")};
    if (minutes.contains(*ashi))
        return *ashi + localizedString(QStringLiteral("CINF_MIN"));
    if (hours.contains(*ashi))
        return QString::number(ashi->toInt() / 60) + localizedString(QStringLiteral("CINF_HOUR"));
    if (*ashi == u"1440")
        return localizedString(QStringLiteral("CINF_DAY"));
    if (*ashi == u"10080")
        return localizedString(QStringLiteral("CINF_WEEK"));
    return localizedString(QStringLiteral("CINF_MONTH"));
}

int ChartUtils::getIntervalIndex(qint32 minutes)
{
    switch (minutes) {
    case 1:
    case 5:
    case 10:
    case 15:
        return 0;
    case 30:
    case 60:
    case 120:
    case 240:
    case 480:
    case 720:
        return 1;
    case 1440:
        return 2;
    case 10080:
        return 3;
    case 43200:
        return 4;
    default:
        return -1;
    }
}

// --- line styles ------------------------------------------------------------

bool ChartUtils::lineStyleOf(int style, double *width, QList<double> *dash)
{
    if (style < 0 || style >= kLineStyleCount)
        return false;
    if (width)
        *width = kLineStyles[style].width;
    if (dash)
        *dash = kLineStyles[style].dash;
    return true;
}

void ChartUtils::setLineStyleForContext(ChartContext &context, int style)
{
    double width = 0;
    QList<double> dash;
    if (!lineStyleOf(style, &width, &dash))
        return;
    context.setLineWidth(width);
    context.setLineDash(dash);
}

void ChartUtils::drawLine(ChartContext &context, const QPointF &point1, const QPointF &point2, const QColor &color,
                          int style)
{
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(true);
    context.setStrokeColor(color);
    setLineStyleForContext(context, style);
    context.strokeLine(point1, point2);
}

QString ChartUtils::lineTypeTextKey(int style)
{
    if (style < 0 || style >= kLineStyleCount)
        return QString();
    return QString::fromLatin1(kLineStyles[style].textKey);
}

qint32 ChartUtils::lineType2Index(qint32 lineType)
{
    return lineType >= 1 && lineType <= 5 ? lineType : 0;
}

qint32 ChartUtils::index2LineType(qint32 index)
{
    return index >= 1 && index <= 5 ? index : 0;
}

// --- texts ------------------------------------------------------------------

QSizeF ChartUtils::getTextSize(const QString &text, int fontSize)
{
    return stringToSize(text, UiSettings::appFontWithSize(fontSize));
}

namespace {

// The font by what it asks of the font database (a kept QFont would hold on
// to the font engines past the application's end). Read field by field:
// QFont::key() writes the font's description out as a text every time,
// which cost more than the look-up it keyed.
struct FontKey
{
    QStringList families;
    QString styleName;
    double pointSize;
    double letterSpacing;
    double wordSpacing;
    int pixelSize;
    int weight;
    int style;
    int stretch;
    int styleHint;
    int styleStrategy;
    int hinting;
    int capitalization;
    int spacingType;
    int flags;

    explicit FontKey(const QFont &font)
        : families(font.families()),
          styleName(font.styleName()),
          pointSize(font.pointSizeF()),
          letterSpacing(font.letterSpacing()),
          wordSpacing(font.wordSpacing()),
          pixelSize(font.pixelSize()),
          weight(font.weight()),
          style(font.style()),
          stretch(font.stretch()),
          styleHint(font.styleHint()),
          styleStrategy(font.styleStrategy()),
          hinting(font.hintingPreference()),
          capitalization(font.capitalization()),
          spacingType(font.letterSpacingType()),
          flags(int(font.kerning()) | int(font.fixedPitch()) << 1 | int(font.underline()) << 2
                | int(font.overline()) << 3 | int(font.strikeOut()) << 4)
    {
    }
    bool operator==(const FontKey &other) const
    {
        return pointSize == other.pointSize && pixelSize == other.pixelSize && weight == other.weight
            && style == other.style && stretch == other.stretch && styleHint == other.styleHint
            && styleStrategy == other.styleStrategy && hinting == other.hinting
            && capitalization == other.capitalization && spacingType == other.spacingType && flags == other.flags
            && letterSpacing == other.letterSpacing && wordSpacing == other.wordSpacing && families == other.families
            && styleName == other.styleName;
    }
};

struct TextKey
{
    QString text;
    FontKey font;
    bool operator==(const TextKey &other) const { return text == other.text && font == other.font; }
};

size_t qHash(const TextKey &key, size_t seed = 0)
{
    const FontKey &f = key.font;
    // The family is left to the comparison: a pane's texts share it.
    return qHashMulti(seed, key.text, f.pointSize, f.pixelSize, f.weight, f.style, f.flags);
}

struct TextExtents
{
    std::optional<QSizeF> size;
    std::optional<double> advance;
};

// Laying a text out costs far more than looking it up; a pass asks for the
// sizes of the same legend, label and level texts again and again. Some
// hundreds of them serve three charts, and new prices come at a few a
// second: forgotten past 1,024 (about 0.3 MB), the sizes are full within
// minutes (4,096 took half an hour to fill, 1.4 MB, before they went).
TextExtents &textExtents(const QString &text, const QFont &font)
{
    thread_local QHash<TextKey, TextExtents> known;
    TextKey key{text, FontKey(font)};
    if (const auto it = known.find(key); it != known.end())
        return *it;
    if (known.size() >= 1024)
        known.clear();
    // (A formatted line's text keeps the room the format reserved.)
    key.text = platform::keptText(text);
    return known[std::move(key)];
}

// A line of text shaped once for a device's resolution: the glyph runs a
// layout of it gives, each glyph's position taken from the baseline's
// start. The painter shapes a text anew at every drawText(), which cost
// more than drawing its glyphs; a pass draws the same legend, label and
// level texts again and again, and a live repaint the same few.
struct ShapedKey
{
    TextKey text;
    int dpiX;
    int dpiY;
    Qt::LayoutDirection direction;
    bool operator==(const ShapedKey &other) const
    {
        return dpiX == other.dpiX && dpiY == other.dpiY && direction == other.direction && text == other.text;
    }
};

size_t qHash(const ShapedKey &key, size_t seed = 0)
{
    return qHashMulti(seed, qHash(key.text), key.dpiX, key.dpiY, int(key.direction));
}

struct ShapedLine
{
    // Empty where the glyphs cannot be drawn as drawText() draws them, or
    // before the text comes a second time (a layout costs more than the
    // painter's shaping: a text drawn once, as each new price, is left to
    // the painter): the painter draws the text itself.
    QList<QGlyphRun> runs;
    // The glyphs' boxes from the baseline's start.
    QRectF glyphBounds;
    bool shaped = false;
};

// The texts drawn from kept runs (GUI thread).
int textLinesFromRuns = 0;

// The runs hold the font engines: they are let go with the application's
// object (before the font database goes), and kept on the GUI thread alone.
QHash<ShapedKey, ShapedLine> *shapedLines()
{
    static QHash<ShapedKey, ShapedLine> *lines = nullptr;
    if (!lines) {
        lines = new QHash<ShapedKey, ShapedLine>;
        qAddPostRoutine([] {
            delete lines;
            lines = nullptr;
        });
    }
    return lines;
}

ShapedLine shapeLine(const QString &text, const QFont &font, const QPaintDevice *device, Qt::LayoutDirection direction)
{
    ShapedLine shaped;
    // Decorations are drawn from the painter's font; a text of several
    // lines or of controls is laid out otherwise.
    if (font.underline() || font.overline() || font.strikeOut() || text.isEmpty())
        return shaped;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph || c == u'\x9c')
            return shaped;
    QTextLayout layout(text, font, device);
    QTextOption option;
    // The direction the painter gives its text.
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || line.textStart() != 0 || line.textLength() != text.size() || layout.lineCount() != 1)
        return shaped;
    // The painter places each glyph at the baseline's start plus the
    // advances before it, in 1/64 of a point, as the layout does; a
    // glyph set off the baseline is left to the painter.
    const double ascent = line.ascent();
    QList<QGlyphRun> runs = line.glyphRuns();
    for (QGlyphRun &run : runs) {
        if (run.overline() || run.underline() || run.strikeOut() || run.isRightToLeft())
            return shaped;
        QList<QPointF> positions = run.positions();
        for (QPointF &p : positions) {
            p.ry() -= ascent;
            if (p.y() != 0)
                return shaped;
        }
        run.setPositions(positions);
        // The line's box the layout set on the run aside: the glyphs' own.
        run.setBoundingRect(QRectF());
        shaped.glyphBounds |= run.boundingRect();
    }
    shaped.runs = std::move(runs);
    return shaped;
}

} // namespace

void ChartUtils::drawTextLine(QPainter &painter, const QPointF &baseline, const QString &text, const QRegion *drawn)
{
    // The glyphs of the layout kept for the text, font and device, drawn
    // from the start the painter takes (the x truncated to 1/64 of a
    // point, as its fixed-point arithmetic takes it).
    QPaintDevice *device = painter.device();
    const QCoreApplication *app = QCoreApplication::instance();
    if (!rasterfastpaths::enabled() || !device || !app || QThread::currentThread() != app->thread()
        || painter.layoutDirection() == Qt::RightToLeft || !ChartContext::shiftsByWholePixels(painter)
        || !(std::abs(baseline.x()) < 1e6) || !(std::abs(baseline.y()) < 1e6)) {
        painter.drawText(baseline, text);
        return;
    }
    QHash<ShapedKey, ShapedLine> &lines = *shapedLines();
    if (lines.size() > 512)
        lines.clear();
    // The painter's font as drawText() takes it (resolved against the
    // device's font, for the device's resolution).
    const QFont &font = painter.font();
    const ShapedKey key{TextKey{text, FontKey(font)}, device->logicalDpiX(), device->logicalDpiY(),
                        painter.layoutDirection()};
    auto at = lines.find(key);
    if (at == lines.end()) {
        ShapedKey kept = key;
        kept.text.text = platform::keptText(text);
        lines.insert(kept, ShapedLine());
        painter.drawText(baseline, text);
        return;
    }
    if (!at->shaped) {
        *at = shapeLine(text, font, device, key.direction);
        at->shaped = true;
    }
    if (at->runs.isEmpty()) {
        painter.drawText(baseline, text);
        return;
    }
    const QPointF start(double(int(baseline.x() * 64)) / 64, baseline.y());
    // A glyph's antialiased pixels stay within a pixel of its box.
    if (drawn && !drawn->intersects(at->glyphBounds.translated(start).adjusted(-2, -2, 2, 2).toAlignedRect()))
        return;
    for (const QGlyphRun &run : std::as_const(at->runs))
        painter.drawGlyphRun(start, run);
    ++textLinesFromRuns;
}

int ChartUtils::textLinesFromKeptRuns()
{
    return textLinesFromRuns;
}

QSizeF ChartUtils::stringToSize(const QString &text, const QFont &font)
{
    TextExtents &extents = textExtents(text, font);
    if (!extents.size)
        extents.size = QFontMetricsF(font).size(0, text);
    return *extents.size;
}

double ChartUtils::stringAdvance(const QString &text, const QFont &font)
{
    TextExtents &extents = textExtents(text, font);
    if (!extents.advance)
        extents.advance = QFontMetricsF(font).horizontalAdvance(text);
    return *extents.advance;
}

qsizetype ChartUtils::underlinedLength(const QString &text)
{
    for (const QString &mark : {QStringLiteral(" : "), QStringLiteral(" :"), QStringLiteral(": ")}) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0)
            return at;
    }
    return text.size();
}

void ChartUtils::drawStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                             const QFont &font, const QColor &color, int textAlign, double alpha,
                                             UnderlineStyle underlineStyle)
{
    // Centred: the line's box (ascent above, descent below the baseline) sits
    // in the middle of the rectangle, 0.3 points higher.
    const QFontMetricsF metrics(font);
    const double originY = rect.y() - (rect.height() - metrics.ascent() - metrics.descent()) / 2.0 + 0.3;
    const QRectF frame(rect.x(), originY, rect.width() + 10, rect.height());
    const qsizetype underlined = underlineStyle == UnderlineStyle::None ? 0 : underlinedLength(string);
    drawTextInFrame(context, string, frame, font, color, qtAlignment(textAlign), alpha, underlined);
}

void ChartUtils::drawMultiLineStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                                      const QFont &font, const QColor &color)
{
    const QRectF frame(rect.x(), rect.y(), rect.width() + 10, rect.height());
    drawTextInFrame(context, string, frame, font, color, Qt::AlignLeft, 1.0, 0);
}

// --- numbers and layout -----------------------------------------------------

double ChartUtils::round(double value, double numdigit)
{
    const double scale = std::pow(10.0, numdigit);
    return std::round(value * scale + 1e-10) / scale;
}

double ChartUtils::roundDown(double value, double numdigit)
{
    const double scale = std::pow(10.0, numdigit);
    return std::floor(value * scale + 1e-10) / scale;
}

double ChartUtils::MapValueToY(double min, double max, double height, double value, bool up)
{
    if (std::isnan(value))
        return std::numeric_limits<double>::quiet_NaN();
    if (value < min)
        return height;
    if (value > max)
        return 0;
    const double d = (value - min) / (max - min) * height;
    return up ? height - d : d;
}

int ChartUtils::getMarginRightWithFontSize(qint32 fontSize)
{
    switch (fontSize) {
    case 10:
    case 11:
    case 12:
        return 64;
    case 14:
        return 67;
    case 17:
        return 82;
    case 22:
        return 106;
    default:
        return 0;
    }
}

int ChartUtils::getNumProcessor()
{
    errno = 0;
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    if (count < 1) {
        platform::writeToSystemConsole(QStringLiteral("sysctlbyname returned error: %1").arg(errno));
        return 1;
    }
    return int(count);
}
