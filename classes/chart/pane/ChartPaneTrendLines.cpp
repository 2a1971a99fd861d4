// Trend lines in the price pane: the working copy of the shared list, which
// lines are drawn and in which order, the reload when another pane changed
// the list, the tool state turned into the drawing state, the deletions of
// a pair's lines, the anchors of horizontal and vertical lines, edits from
// the properties window; and the editing with the mouse (draw, select, move,
// rotate, erase, copy and paste, pick for the properties window) within the
// limit of lines per pair.
#include "chart/pane/ChartPaneTrendLines.h"

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>
#include "chart/pane/ChartView.h"
#include "chartmodel/drawn/TrendLine.h"
#include "chartmodel/series/ChartLayerKey.h"
#include "appearance/UiSettingsHooks.h"
#include "chart/pane/ChartViewDelegate.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chartmodel/series/ChartViewColors.h"
#include "core/settings/DeleteTrendlineSetting.h"
#include "core/settings/OrderSettings.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/TextContrast.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "mainwindow/api/ChartRequests.h"
#include "core/LocalizedText.h"
#include "chart/tools/ChangeTrendTypeDlg.h"
#include "chart/tools/TrendLinePalette.h"
#include "chart/pane/LastSelectedChart.h"

using chartlayerkey::put;

namespace {

// A pair may hold this many lines. Callers that check before adding pass one less to limitCheck:
// with 74 lines held the new one becomes the 75th, and with 75 held the limit handling starts.
constexpr qint64 kLinesPerPair = 75;

// The limit dialog, or, while there is none, a box telling that the line was
// not added (answered as cancelled).
ChartRequests::TrendlineLimitation runLimitationDialog(QWidget *parent, const QString &pairText)
{
    if (chartRequests().canRunTrendlineLimitationDlg())
        return chartRequests().runTrendlineLimitationDlg(parent, pairText);
    AlertDlgCtrl box(pairText + localizedString(QStringLiteral("TLLM_screen_title")),
                     localizedString(QStringLiteral("TLLM_limit_reached_message")));
    box.showAlertWindow(parent);
    return {};
}

// Reads the line's flag for a bar length in minutes through one generated comparison per interval
// in the list. For a length the list doesn't have, the result is true with *known false, so
// callers have to look at both values; drawing and hit testing each take an unknown interval as
// shown.
bool intervalFlag(const TrendLine &line, int minutes, bool *known)
{
    *known = true;
#define CVN_FLAG_OF(field, m) \
    if (minutes == m)         \
        return line.field;
    CVN_TRENDLINE_INTERVALS(CVN_FLAG_OF)
#undef CVN_FLAG_OF
    *known = false;
    return true;
}

// Missing settings, or settings without a deletion part, read as DeleteNothing, so limitCheck then
// asks the user instead of dropping a line by itself.
int deleteMethodOfSettings()
{
    const auto settings = OrderSettings::copyDataFromInstance();
    const auto deletion = settings ? settings->DeleteSetting() : nullptr;
    return deletion ? deletion->deleteMethod : int(DeleteTrendlineSetting::DeleteNothing);
}

// Adds one line to the picture key. A line's field that changes how it is drawn has to be put here
// too, or two different pictures would get the same key. A null line adds just its false flag,
// which keeps the entries after it distinct from those of a list without it.
void putTrendLine(QByteArray &key, const TrendLine *line)
{
    put(key, line != nullptr);
    if (!line)
        return;
    {
        // A line's fixed-size fields in one append, each read in place.
        chartlayerkey::KeyBuffer fields(key);
        fields.put(line->pStart);
        fields.put(line->pEnd);
        fields.put(line->pExpan);
        fields.put(line->type);
        fields.put(line->lineStyle);
        fields.put(line->status);
        fields.put(line->rotatedPoint);
        fields.put(line->startExtendLineStyle);
        fields.put(line->endExtendLineStyle);
        fields.put(line->horizontalPriceAxis);
        fields.put(line->verticalTimeAxis);
        fields.put(line->fiboLevelDisplay);
        fields.put(line->fiboLevelDisplayPosition);
        fields.put(line->isTick);
        fields.put(line->isSelected);
        fields.put(line->doubleHighlight);
        fields.put(line->showStartExtendLine);
        fields.put(line->showEndExtendLine);
        fields.put(line->showFiboLevelDefault);
        fields.put(line->showAllInterval);
#define CVN_PUT_LEVEL(field, level, def) fields.put(line->field);
        CVN_TRENDLINE_LEVELS(CVN_PUT_LEVEL)
#undef CVN_PUT_LEVEL
#define CVN_PUT_INTERVAL(field, minutes) fields.put(line->field);
        CVN_TRENDLINE_INTERVALS(CVN_PUT_INTERVAL)
#undef CVN_PUT_INTERVAL
        fields.put(line->currency.has_value());
    }
    // The has_value flag went in with the fixed fields above, so a line without a currency and one
    // with an empty currency still give different bytes. The colour follows the same pattern.
    if (line->currency)
        put(key, *line->currency);
    put(key, line->mColor.has_value());
    if (line->mColor)
        put(key, *line->mColor);
    put(key, line->fLineWidth);
}

} // namespace

ChartPaneTrendLines::ChartPaneTrendLines(ChartView &pane)
    : m_pane(pane),
      d(pane.data())
{
    // Only the price pane works with trend lines. In the other panes the list stays empty, and
    // drawing, reloading and tool changes return early on the same test.
    if (d->chartView == ChartViewData::PricePane)
        m_trendline = TrendlineData::getInstance()->listOfTrendLines();
}

QString ChartPaneTrendLines::code() const
{
    return m_pane.code();
}

void ChartPaneTrendLines::showPointingHand(bool on)
{
    m_pane.mouse().showPointingHand(on);
}

// ---- Drawing ------------------------------------------------------------------------

void ChartPaneTrendLines::drawTrendLinesWithContext(ChartContext &context)
{
    if (d->chartView != ChartViewData::PricePane || d->view().hChart <= 0)
        return;
    // The picture made in full records what each line touches; a patch of
    // it (nothing the lines are drawn from changed) draws only the lines
    // that touch the patch.
    QList<QRectF> &bounds = m_pane.series().trendLineBounds();
    const bool recording = m_pane.series().recordsTrendLineBounds();
    if (recording)
        bounds.clear();
    // A picture that is being recorded is drawn whole even during a patch, since skipping a line
    // would leave its bounds unknown for the next patch.
    const bool skipping = m_pane.series().isPatching() && !recording;
    // Drawing order is list, selected copy, edited copy, so the copies lie over the originals they
    // were made from. The counter starts again at each call because this may run twice in one
    // paint: into the kept pixels and, should that fail, straight into the context.
    const auto drawAll = [&](ChartContext &on) {
        qsizetype index = 0;
        const auto draw = [&](TrendLine &line, int lineType) {
            // The position in the drawing order ties a line to its recorded bounds. It has to
            // advance before any skipping, and a line that draws nothing still records an empty
            // rectangle, or the later lines would be tested against the wrong bounds. A position
            // past the recorded bounds is drawn without the test.
            const qsizetype at = index++;
            if (skipping && at < bounds.size() && !m_pane.series().patchRegion().intersects(bounds[at].toAlignedRect()))
                return;
            QRectF touched;
            if (recording)
                on.setTouchedBounds(&touched);
            drawTrendLineWithContext(on, line, lineType);
            if (recording) {
                on.setTouchedBounds(nullptr);
                bounds.append(touched);
            }
        };
        for (const auto &line : m_trendline)
            if (line)
                draw(*line, line->lineStyle);
        // The selected copy is drawn with style 0 whatever its own style is; the edited copy takes
        // style 1 while it is being moved, rotated or picked up, and its own style while it is new
        // or being pasted.
        if (m_selectLine)
            draw(*m_selectLine, 0);
        if (m_currentLine) {
            const bool dotted = m_currentAction == 2 || (m_currentAction == 4 && !m_isPastingLine);
            draw(*m_currentLine, dotted ? 1 : m_currentLine->lineStyle);
        }
    };
    if (skipping) {
        // A patch blends the lines' pixels kept from the first patch of the
        // same picture over the same columns.
        const QByteArray &key = m_pane.series().key();
        const QRegion &region = m_pane.series().patchRegion();
        if (m_kept.drawOver(context, key, region))
            return;
        // Pixels are recorded only when they were not refused before for this key and region. If
        // recording or blending fails, control falls through to the plain drawing below, so the
        // patch gets its lines either way.
        if (!m_kept.refused(key, region) && m_kept.record(context, key, region, drawAll)
            && m_kept.drawOver(context, key, region))
            return;
    }
    drawAll(context);
}

// Draws one line if it belongs here: shown at this interval, of this pair, and made on a tick
// chart exactly when this is one. The base line comes first and the Fibonacci levels or fan go
// over it, so the early returns further down drop just the levels.
void ChartPaneTrendLines::drawTrendLineWithContext(ChartContext &context, TrendLine &line, int lineType)
{
    const int interval = d->view().ashi;
    // An interval of 0 is the tick chart, which has no flag to look up; the isTick test below
    // decides there. For example, a line with the 5 minute flag off is left out of a 5 minute
    // chart unless it is set to show at all intervals.
    if (interval != 0 && !line.showAllInterval) {
        bool known = false;
        if (!intervalFlag(line, interval, &known) && known)
            return;
    }
    // A line without a currency belongs to no pair and is not drawn, in agreement with the hit
    // test and the deletions, which pass over it too.
    if (!line.currency || *line.currency != d->view().code)
        return;
    if (line.isTick != (interval == 0))
        return;
    if (line.type == TrendLine::TypeHorizontal || line.type == TrendLine::TypeVertical) {
        line.drawHorizontalOrVertical(m_pane.points(), context, lineType);
        return;
    }
    line.drawWithChartView(m_pane.points(), context, lineType);
    if (line.type == TrendLine::TypeFiboRetracement || line.type == TrendLine::TypeFiboExpansion) {
        double oldest;
        {
            // The lock covers just the read of the oldest bar, which is the last in the array. The
            // offset turns its date into the scale of the chart points. The drawing calls below go
            // through the pane's points, which take the same lock themselves.
            platform::Locker lock(*d->synchronizedCandleArr);
            if (d->bars().candleArr().isEmpty() || !std::as_const(d->bars().candleArr()).last())
                return;
            oldest = std::as_const(d->bars().candleArr()).last()->date - kChartPointEpochOffset;
        }
        // One anchor newer than the oldest bar is enough for the levels. With the oldest bar at
        // 1000, anchors at 900 and 1200 show them, while 900 and 1000 do not, as the comparison is
        // strict. findTrendLineAt uses the same condition, so levels that are not drawn can't be
        // clicked.
        if (line.pStart.date > oldest || line.pEnd.date > oldest) {
            if (line.type == TrendLine::TypeFiboRetracement)
                line.drawRetracement(m_pane.points(), context, lineType);
            else
                line.drawExpansion(m_pane.points(), context, lineType);
        }
    } else if (line.type == TrendLine::TypeFiboFan) {
        line.drawFan(m_pane.points(), context, lineType);
    }
}

// The interval filter of the hit test. It has to agree with the one in drawTrendLineWithContext,
// or the mouse could grab a line that isn't on the screen.
bool ChartPaneTrendLines::isChartContainsTrendLine(const TrendLine &line) const
{
    if (line.showAllInterval)
        return true;
    bool known = false;
    const bool flag = intervalFlag(line, m_pane.ashi(), &known);
    return !known || flag;
}

bool ChartPaneTrendLines::hasTrendLinesToDraw() const
{
    return d->chartView == ChartViewData::PricePane && (!m_trendline.isEmpty() || m_selectLine || m_currentLine);
}

// Builds the bytes that stand for everything the lines' picture depends on. Whatever new value the
// drawing starts to read has to be added, or a picture made from the old value would pass as
// current.
QByteArray ChartPaneTrendLines::trendLinesKey(const QByteArray &geometry, bool antialiasing) const
{
    const ChartViewData &v = *d;
    QByteArray key;
    // With nothing to draw the key is this one flag, so changes of geometry, pair or bars make no
    // difference to it.
    put(key, hasTrendLinesToDraw());
    if (!hasTrendLinesToDraw())
        return key;
    put(key, geometry);
    put(key, antialiasing);
    put(key, v.view().ashi);
    put(key, v.view().code);
    put(key, v.view().decimalDigit);
    // The oldest bar held (the Fibonacci tools look at it).
    put(key, v.bars().candleArr().isEmpty() || !v.bars().candleArr().last());
    if (!v.bars().candleArr().isEmpty() && v.bars().candleArr().last())
        put(key, v.bars().candleArr().last()->date);
    // The trend lines as drawn, and the one being edited.
    put(key, m_trendline.size());
    for (const auto &line : m_trendline)
        putTrendLine(key, line.get());
    putTrendLine(key, m_selectLine.get());
    putTrendLine(key, m_currentLine.get());
    put(key, m_currentAction);
    put(key, m_isPastingLine);
    // The levels' texts.
    put(key, UiSettings::appFontWithSize(11));
    return key;
}

// Called when the pane has been painted. The first call opens the way for handleTrendlineChange
// and makes up for a change that arrived earlier. The flag is cleared before the call, so the
// repaint that the reload asks for doesn't start another reload.
void ChartPaneTrendLines::paneDrawn()
{
    m_paneDrawn = true;
    if (d->chartView == ChartViewData::PricePane && m_needRenotifyTrendlineChange) {
        m_needRenotifyTrendlineChange = false;
        handleTrendlineChange(false);
    }
}

// ---- The shared list -------------------------------------------------------------------

void ChartPaneTrendLines::handleTrendlineChange(bool fromNotification)
{
    Q_UNUSED(fromNotification);
    if (d->chartView != ChartViewData::PricePane)
        return;
    // Before the first paint a change is only noted; several of them end in a single reload from
    // paneDrawn, which reads the list as it is by then.
    if (!m_paneDrawn) {
        m_needRenotifyTrendlineChange = true;
        return;
    }
    // While a line is picked for its properties in the primary chart, the selection and the edited
    // copy outlive the reload, since trendLinePropertiesDidChanged publishes on each edit and
    // would otherwise lose them. In all other cases the copies may stem from lines that are no
    // longer in the list, so they go.
    if (!(m_currentAction == 5 && LastSelectedChart::primaryChart() == &m_pane)) {
        m_selectLine.reset();
        m_selectIndex = -1;
        m_currentLine.reset();
    }
    m_trendline = TrendlineData::getInstance()->listOfTrendLines();
    m_pane.redraw();
}

void ChartPaneTrendLines::notify()
{
    platform::NotificationCenter::defaultCenter().postNotificationName(TRENDLINE_NOTIFICATION);
}

// Ends an edit of the working copy. The list is stored before the notification is posted, because
// the panes answer it by reading the shared list again; the other order could hand them the old
// one. The deletion methods and limitCheck don't publish, which leaves it to their callers.
void ChartPaneTrendLines::publish()
{
    TrendlineData::getInstance()->setListOfTrendLines(m_trendline);
    notify();
}

void ChartPaneTrendLines::handleToolDialogChanged()
{
    if (d->chartView == ChartViewData::PricePane)
        handleToolDialogOpenAndChanged();
}

// Turns the palette's option into the drawing mode, action and line type that the mouse methods
// read. The copies are dropped first, whatever the option, so a half finished edit never carries
// over to another tool.
void ChartPaneTrendLines::handleToolDialogOpenAndChanged()
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    m_currentLine.reset();
    m_selectLine.reset();
    m_pane.redraw();
    const auto state = m_tlDelegate ? m_tlDelegate->getSettingTrendLineToolBarView() : nullptr;
    if (!state) {
        m_drawingMode = false;
        return;
    }
    const int option = state->trendLineOption;
    if (option != 5)
        m_indexSelectedForChange = -1;
    // Option 0 draws lines of type 1 whether or not the palette is open, which is why it is
    // handled before isOpen is looked at. trendlineColor treats it apart as well and uses the
    // default colour.
    if (option == 0) {
        m_trendlineType = 1;
        m_currentAction = 1;
        m_drawingMode = true;
        return;
    }
    if (option == 10) {
        m_trendlineType = -1;
        m_currentAction = -1;
        // Clearing is a single act, not a mode, so type and action are set to -1. Each price pane
        // can get the change, and the tab and pair tests keep the deletion to the chart the
        // palette means. m_tlDelegate can't be null here, as there would have been no state.
        const auto pairText = TrendLinePalette::pairTextOfChartWillClearTrendLine();
        if (m_tlDelegate->checkIfChartViewCtrlIsInSelectedTab() && pairText && *pairText == m_pane.codeText()) {
            deleteAllTrendLine();
            publish();
            m_pane.redraw();
        }
        return;
    }
    if (state->isOpen) {
        // The options in the first group are line types themselves: option 7 gives type 7 and
        // action 1. The actions that trendLinePress, trendLineDrag and trendLineRelease switch on
        // are 1 for a new line, 2 for select, move and rotate, 3 for erase, 4 for copy and paste,
        // 5 for picking a line for the properties window, and -1 for none. An option not listed
        // keeps the previous action.
        switch (option) {
        case 1:
        case 2:
        case 3:
        case 6:
        case 7:
        case 11:
            m_trendlineType = option;
            m_currentAction = 1;
            break;
        case 4:
            m_currentAction = 2;
            break;
        case 5:
            m_currentAction = 3;
            break;
        case 8:
            m_currentAction = 4;
            break;
        case 9:
            m_currentAction = 5;
            break;
        case -1:
            m_currentAction = -1;
            break;
        default:
            break;
        }
        m_drawingMode = true;
    } else {
        m_drawingMode = false;
    }
}

// The palette's colour counts only with a tool other than option 0 and when one was chosen;
// otherwise the line gets a colour fitted to the plot's background.
QColor ChartPaneTrendLines::trendlineColor() const
{
    const auto state = m_tlDelegate ? m_tlDelegate->getSettingTrendLineToolBarView() : nullptr;
    const OptionalColor chosen = state && state->trendLineOption != 0 ? state->chosenTrendLineColor() : std::nullopt;
    return chosen.value_or(defaultTrendLineColor());
}

QColor ChartPaneTrendLines::defaultTrendLineColor() const
{
    std::shared_ptr<ChartSettingsGeneral> general;
    std::shared_ptr<ChartSettingsDetail> detail;
    {
        // The two settings pointers are copied under the lock and read after it. The copies keep
        // the settings alive even if the view is given others in between.
        platform::Locker lock(*d->synchronizedCandleArr);
        general = d->view().generalSettings;
        detail = d->view().detailSettings;
    }
    const QColor plot = chartcolors::colorOf(general ? general->bgColor : std::nullopt);
    const QColor foreground = detail ? chartcolors::colorOf(detail->priceAxisTextColor) : QColor();
    return readableTextColor(plot, QColor::fromRgbF(1, 1, 1, 1), foreground);
}

// ---- Deletions ----------------------------------------------------------------------

void ChartPaneTrendLines::deleteAllTrendLine()
{
    // Lines of other pairs share this list and have to stay, so each deletion compares the
    // currency; null lines and lines without one are left alone as well.
    const QString pair = code();
    m_trendline.removeIf([&](const auto &line) { return line && line->currency && *line->currency == pair; });
}

// Removes the pair's first lines in list order. New, moved and pasted lines are appended, so the
// front holds those untouched the longest. A count of zero or less still removes one line, which
// makes room in any case.
void ChartPaneTrendLines::deleteFirstTrendLine(qint64 n)
{
    const QString pair = code();
    const qint64 count = std::max<qint64>(n, 1);
    qint64 removed = 0;
    for (qsizetype i = 0; i < m_trendline.size() && removed < count; ++i) {
        const auto &line = m_trendline[i];
        if (line && line->currency && *line->currency == pair) {
            m_trendline.removeAt(i);
            // The next line has moved into this place, so the index steps back; otherwise the
            // second of two neighbouring lines of the pair would be passed over.
            --i;
            ++removed;
        }
    }
}

// Brings the n lines that begin earliest on the chart to the front, by a selection sort that stops
// once they are in place. A line's beginning is the earlier of its two anchors, whichever was
// drawn first. The entries are dereferenced without a test, so the list must hold no null.
void ChartPaneTrendLines::sortTrendline(TrendlineData::TrendLines &lines, qint64 n)
{
    if (n <= 0 || lines.size() <= 1)
        return;
    const auto key = [](const TrendLine &l) { return std::min(l.pStart.date, l.pEnd.date); };
    qint64 wanted = n;
    for (qsizetype k = 0; k < lines.size() - 1 && k < wanted; ++k) {
        // A horizontal line keeps its place and doesn't count, so the range grows by one. For n =
        // 1 and the list horizontal, 200, 100, the first step raises wanted to 2 and the second
        // swaps 100 forward, giving horizontal, 100, 200.
        if (lines[k]->type == TrendLine::TypeHorizontal) {
            ++wanted;
            continue;
        }
        qsizetype best = k;
        for (qsizetype j = k + 1; j < lines.size(); ++j)
            if (lines[j]->type != TrendLine::TypeHorizontal && key(*lines[j]) < key(*lines[best]))
                best = j;
        if (best != k)
            lines.swapItemsAt(k, best);
    }
}

// Removes lines by their place in chart time, unlike deleteFirstTrendLine, which goes by list
// order. The sort works on a separate list of the pair's lines, so the order of the shared list,
// and with it the drawing order, stays as it was.
void ChartPaneTrendLines::deleteLastTrendLine(qint64 n)
{
    const QString pair = code();
    TrendlineData::TrendLines own;
    for (const auto &line : m_trendline)
        if (line && line->currency && *line->currency == pair)
            own.append(line);
    sortTrendline(own, n);
    const qint64 count = std::max<qint64>(n, 1);
    qint64 removed = 0;
    for (const auto &line : own) {
        if (removed >= count || m_trendline.isEmpty())
            break;
        if (line->type == TrendLine::TypeHorizontal)
            continue;
        // Removal goes by pointer, since the positions in the sorted list say nothing about those
        // in m_trendline.
        m_trendline.removeOne(line);
        ++removed;
    }
}

// True while fewer than 75 of the lines held are horizontal. A list shorter than that can't reach
// the number, so it isn't counted: 80 lines with 10 horizontal give true, 80 with 75 horizontal
// give false.
bool ChartPaneTrendLines::isNot75LineHorizontal() const
{
    if (m_trendline.size() < kLinesPerPair)
        return true;
    qsizetype horizontal = 0;
    for (const auto &line : m_trendline)
        if (line && line->type == TrendLine::TypeHorizontal)
            ++horizontal;
    return horizontal < kLinesPerPair;
}

// Sets both anchors of a horizontal or vertical line from one mouse position; other types are left
// as they are, without a redraw. mouse is in pane coordinates, while plotBox starts at 0,0, hence
// the shift by the plot's origin.
void ChartPaneTrendLines::checkCurrentLineTypeHorizontalOrVertical(const QRectF &plotBox, const QPointF &mouse)
{
    if (!m_currentLine)
        return;
    const bool magnet = m_tlDelegate && m_tlDelegate->isMagnet();
    const QRectF plot = m_pane.points().getBoundsChart();
    const QPointF plotMouse(mouse.x() - plot.x(), mouse.y() - plot.y());
    if (m_currentLine->type == TrendLine::TypeHorizontal) {
        if (magnet) {
            m_currentLine->pStart = m_currentLine->pEnd = m_pane.points().getMyPointInMagnetFromPoint(plotMouse);
        } else {
            // Without the magnet the anchors are the two plot edges at the mouse's price. With it
            // they fall together on the snapped point.
            m_currentLine->pStart = m_pane.points().getMyPointFromPoint(QPointF(plotBox.left(), plotMouse.y()));
            m_currentLine->pEnd = m_pane.points().getMyPointFromPoint(QPointF(plotBox.right(), plotMouse.y()));
        }
    } else if (m_currentLine->type == TrendLine::TypeVertical) {
        if (magnet) {
            m_currentLine->pStart = m_currentLine->pEnd = m_pane.points().getMyPointInMagnetFromPoint(plotMouse);
        } else {
            // With y upwards and the box starting at 0, top() is the plot's lower edge and
            // bottom() its upper one, so the line runs upwards from start to end.
            m_currentLine->pStart = m_pane.points().getMyPointFromPoint(QPointF(plotMouse.x(), plotBox.top()));
            m_currentLine->pEnd = m_pane.points().getMyPointFromPoint(QPointF(plotMouse.x(), plotBox.bottom()));
        }
    } else {
        return;
    }
    m_pane.redraw();
}

void ChartPaneTrendLines::trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &edited)
{
    // The index was stored by the press that picked the line. The range test matters because the
    // list may have become shorter since then, and the primary chart test keeps other panes from
    // applying the edit to a line of their own at the same index.
    if (!edited || d->chartView != ChartViewData::PricePane || LastSelectedChart::primaryChart() != &m_pane
        || m_indexSelectedForChange < 0 || m_indexSelectedForChange >= m_trendline.size())
        return;
    // The line is changed in place, so its position in the list, and thus its drawing order and
    // its turn for deletion, stays the same.
    TrendLine &t = *m_trendline[m_indexSelectedForChange];
    const TrendLine &e = *edited;
    t.mColor = e.mColor;
    t.fLineWidth = e.fLineWidth;
    t.lineStyle = e.lineStyle;
    t.showAllInterval = e.showAllInterval;
#define CVN_COPY_INTERVAL(field, minutes) t.field = e.field;
    CVN_TRENDLINE_INTERVALS(CVN_COPY_INTERVAL)
#undef CVN_COPY_INTERVAL
    if (!t.isTick) {
        // On a tick chart's line the edit covers colour, width, style and intervals; its anchors,
        // axis texts, extensions and levels keep their values.
        t.pStart = e.pStart;
        t.pEnd = e.pEnd;
        t.pExpan = e.pExpan;
        t.horizontalPriceAxis = e.horizontalPriceAxis;
        t.verticalTimeAxis = e.verticalTimeAxis;
        t.showStartExtendLine = e.showStartExtendLine;
        t.showEndExtendLine = e.showEndExtendLine;
        t.startExtendLineStyle = e.startExtendLineStyle;
        t.endExtendLineStyle = e.endExtendLineStyle;
        t.showFiboLevelDefault = e.showFiboLevelDefault;
#define CVN_COPY_LEVEL(field, level, def) t.field = e.field;
        CVN_TRENDLINE_LEVELS(CVN_COPY_LEVEL)
#undef CVN_COPY_LEVEL
        t.fiboLevelDisplay = e.fiboLevelDisplay;
        t.fiboLevelDisplayPosition = e.fiboLevelDisplayPosition;
    }
    // The edited copy is renewed from the changed line before publishing, so the picture shows the
    // new look, marked as selected, over the original.
    m_currentLine = t.copyValues();
    m_currentLine->isSelected = true;
    publish();
    m_pane.redraw();
}

// ---- Editing with the mouse ------------------------------------------------------------

int ChartPaneTrendLines::findTrendLineAt(const QPointF &p, bool fullTest) const
{
    // Returns the index of the first line of this pair that is hit, or -1; where lines cross, the
    // one earlier in the list wins. The index is valid only until the list changes. fullTest adds
    // the Fibonacci levels and fans to the base lines.
    const QString pair = code();
    std::optional<double> oldest;
    {
        platform::Locker lock(*d->synchronizedCandleArr);
        if (!d->bars().candleArr().isEmpty() && std::as_const(d->bars().candleArr()).last())
            oldest = std::as_const(d->bars().candleArr()).last()->date - kChartPointEpochOffset;
    }
    for (qsizetype i = 0; i < m_trendline.size(); ++i) {
        const auto &line = m_trendline[i];
        if (!line || !line->currency || *line->currency != pair || !isChartContainsTrendLine(*line))
            continue;
        if (line->ifContainPoint(p, m_pane.points()))
            return int(i);
        if (!fullTest)
            continue;
        // Without a bar there is no oldest date, and then the levels can't be hit. The fan below
        // has no such condition, just as in the drawing.
        if ((line->type == TrendLine::TypeFiboRetracement || line->type == TrendLine::TypeFiboExpansion) && oldest
            && (line->pStart.date > *oldest || line->pEnd.date > *oldest)
            && line->ifFibonacciLineContainsPoint(p, m_pane.points()))
            return int(i);
        if (line->type == TrendLine::TypeFiboFan && line->ifFibonacciLineContainsPoint(p, m_pane.points()))
            return int(i);
    }
    return -1;
}

// Makes the selected copy; the line in the list isn't touched until the release. index must be
// valid, which callers ensure by testing for -1. The status left here decides what a drag does:
// StatusSelected moves the whole line, StatusAnchorGrabbed rotates it about its anchors.
void ChartPaneTrendLines::selectTrendLine(int index, const QPointF &p, bool rotationHandles)
{
    m_selectIndex = index;
    m_selectLine = m_trendline[index]->copyValues();
    m_selectLine->isSelected = true;
    m_selectLine->status = TrendLine::StatusSelected;
    if (!rotationHandles)
        return;
    // The anchors are tested one after the other without a return, so where they lie close
    // together the later one wins: the expansion point over the end, the end over the start.
    if (m_selectLine->detectedRotatedPoint(p, m_selectLine->pStart, m_pane.points())) {
        m_selectLine->rotatedPoint = TrendLine::AnchorStart;
        m_selectLine->status = TrendLine::StatusAnchorGrabbed;
    }
    if (m_selectLine->detectedRotatedPoint(p, m_selectLine->pEnd, m_pane.points())) {
        m_selectLine->rotatedPoint = TrendLine::AnchorEnd;
        m_selectLine->status = TrendLine::StatusAnchorGrabbed;
    }
    if (m_selectLine->type == TrendLine::TypeFiboExpansion
        && m_selectLine->detectedRotatedPoint(p, m_selectLine->pExpan, m_pane.points())) {
        m_selectLine->rotatedPoint = TrendLine::AnchorExpansion;
        m_selectLine->status = TrendLine::StatusAnchorGrabbed;
    }
}

// Counts the pair's lines and, above bound, makes room as the settings say. Below means nothing
// was changed, Continue that one line was dropped without asking, DialogShown that the user was
// asked, also when the answer was to cancel. Callers use -1 as bound to go on at any count, since
// a count is never below 0.
ChartPaneTrendLines::LimitResult ChartPaneTrendLines::limitCheck(qint64 bound, bool *dialogConfirmed, int *dialogRow,
                                                                 const std::function<void(bool, int)> &beforeDeleting)
{
    const QString pair = code();
    qint64 n = 0;
    for (const auto &line : m_trendline)
        if (line && line->currency && *line->currency == pair)
            ++n;
    if (n <= bound)
        return LimitResult::Below;
    // "The oldest line" goes by itself; every other setting asks. "Ask
    // which lines to delete" asks whatever horizontal lines there are (it
    // never drops a line unasked), "delete nothing" asks too, and a value
    // out of range reads as the default, "delete nothing".
    if (deleteMethodOfSettings() == DeleteTrendlineSetting::DeletePast) {
        deleteFirstTrendLine(1);
        return LimitResult::Continue;
    }
    const ChartRequests::TrendlineLimitation answer = runLimitationDialog(m_pane.window(), m_pane.codeText());
    if (dialogConfirmed)
        *dialogConfirmed = answer.isOKPush;
    if (dialogRow)
        *dialogRow = answer.selectedRow;
    // The caller's step runs after the answer is known but before the chosen lines go, so a line
    // it removes no longer counts among the first or last ones.
    if (beforeDeleting)
        beforeDeleting(answer.isOKPush, answer.selectedRow);
    if (answer.isOKPush) {
        switch (answer.selectedRow) {
        case 0:
            deleteAllTrendLine();
            break;
        case 1:
            deleteFirstTrendLine(answer.clearNumber);
            break;
        case 2:
            deleteLastTrendLine(answer.clearNumber);
            break;
        default:
            break;
        }
    }
    return LimitResult::DialogShown;
}

// Shifts the copy by the whole way from the press point, not from the last mouse position, so
// m_currentLine has to be a fresh copy of the selected line each time; moving the same copy twice
// would add up the shifts.
void ChartPaneTrendLines::moveWorkingCopy(const QPointF &p, Qt::KeyboardModifiers modifiers)
{
    QPointF vector = p - m_selectPoint;
    // Shift keeps the larger component: (30, -12) becomes (30, 0). With equal ones, such as (10,
    // 10), the move is vertical.
    if (modifiers & Qt::ShiftModifier)
        vector = std::abs(vector.x()) > std::abs(vector.y()) ? QPointF(vector.x(), 0) : QPointF(0, vector.y());
    m_currentLine->translateWithVector(vector, m_pane.points());
}

// Handles a mouse press by the current action. p is in pane coordinates, which the hit tests take;
// plotPoint is the same place counted from the plot's corner, as the point mapping wants it.
// endPress is written only to set it true, so the caller has to pass it in as false.
void ChartPaneTrendLines::trendLinePress(const QPointF &p, QMouseEvent *event, bool *endPress)
{
    const QRectF plot = m_pane.points().getBoundsChart();
    const QPointF plotPoint(p.x() - plot.x(), p.y() - plot.y());
    const QRectF plotBox(0, 0, plot.width(), plot.height());
    switch (m_currentAction) {
    case 1:
        startTrendLine(p, plotPoint, plotBox, endPress);
        break;
    case 2: {
        // The old selection goes before the search, so a press on empty ground leaves none, and
        // the drag and release that follow do nothing without it.
        m_selectLine.reset();
        m_selectIndex = -1;
        const int found = findTrendLineAt(p, true);
        if (found >= 0)
            selectTrendLine(found, p, true);
        showPointingHand(found >= 0);
        if (m_selectLine) {
            m_currentLine = m_selectLine->copyValues();
            m_selectPoint = p;
        }
        break;
    }
    case 3: {
        const int found = findTrendLineAt(p, true);
        if (found >= 0) {
            m_trendline.removeAt(found);
            m_selectLine.reset();
            publish();
            showPointingHand(false);
        }
        break;
    }
    case 4:
        pastePress(p, event, endPress);
        break;
    case 5: {
        m_selectLine.reset();
        m_selectIndex = -1;
        const int found = findTrendLineAt(p, true);
        if (found >= 0) {
            m_selectIndex = found;
            m_selectLine = m_trendline[found]->copyValues();
            m_selectLine->isSelected = true;
        }
        showPointingHand(found >= 0);
        if (m_selectLine) {
            m_currentLine = m_selectLine->copyValues();
            m_selectPoint = p;
            // trendLinePropertiesDidChanged finds the line to change by this index. The window
            // itself gets a copy, so what is edited there reaches the list only through that
            // method.
            m_indexSelectedForChange = m_selectIndex;
            // While the palette is shown, its shared properties window.
            if (TrendLinePalette::isShown())
                ChangeTrendTypeDlg::getChangeTrendTypeDlg()->setupWithTrendLine(m_currentLine);
            else if (m_tlDelegate)
                m_tlDelegate->setupChangeTrendTypeDlgWithTrendLine(m_currentLine);
        }
        break;
    }
    default:
        break;
    }
}

// A press with a new-line tool: the line starts at the point (a horizontal
// or vertical line is whole at once, within the limit of lines per pair).
void ChartPaneTrendLines::startTrendLine(const QPointF &p, const QPointF &plotPoint, const QRectF &plotBox,
                                         bool *endPress)
{
    // Without a tool delegate a new line is one wide and of style 0. The line exists only as
    // m_currentLine until the release appends it.
    const int width = m_tlDelegate ? m_tlDelegate->getLineWidth() : 1;
    const int style = m_tlDelegate ? m_tlDelegate->getLineStyle() : 0;
    m_currentLine = TrendLine::initWithStart(m_pane.points().getMyPointInMagnetFromPoint(plotPoint), trendlineColor(),
                                             m_trendlineType, code(), m_pane.ashi() == 0 ? 1 : 0, double(width), style,
                                             m_pane.ashi());
    if (m_currentLine->type == TrendLine::TypeHorizontal || m_currentLine->type == TrendLine::TypeVertical) {
        // Other types are checked against the limit in the first drag instead, since a press alone
        // doesn't complete them.
        const LimitResult limit = limitCheck(kLinesPerPair - 1);
        if (limit == LimitResult::Below) {
            checkCurrentLineTypeHorizontalOrVertical(plotBox, p);
        } else if (limit == LimitResult::Continue) {
            checkCurrentLineTypeHorizontalOrVertical(plotBox, p);
            *endPress = true;
        } else {
            // After the dialog the new line is given up, whatever the answer. Publishing is still
            // needed, as lines may have been deleted from the working copy.
            m_currentLine.reset();
            publish();
            *endPress = true;
        }
    }
}

// A press with the paste tool: picks the line to paste, or takes the
// picked one along.
void ChartPaneTrendLines::pastePress(const QPointF &p, QMouseEvent *event, bool *endPress)
{
    if (!m_selectLine)
        return;
    if (!isNot75LineHorizontal() && deleteMethodOfSettings() == DeleteTrendlineSetting::DeleteOld) {
        limitCheck(-1);
        m_selectLine.reset();
        m_pane.redraw();
        *endPress = true;
        return;
    }
    // Pasting takes two rounds: the first press picks a line, and its release marks it with the
    // double highlight. A press on a marked selection comes to the other branch, which makes the
    // copy to be pasted and moves it to the mouse.
    if (!m_selectLine->isDoubleHighlight()) {
        m_selectLine.reset();
        m_selectIndex = -1;
        const int found = findTrendLineAt(p, false);
        if (found >= 0)
            selectTrendLine(found, p, false);
        showPointingHand(found >= 0);
        m_pane.redraw();
        if (found >= 0)
            m_selectPoint = p;
    } else {
        m_currentLine = m_selectLine->copyValues();
        m_isPastingLine = true;
        if (m_currentLine->status == TrendLine::StatusSelected)
            moveWorkingCopy(p, event ? event->modifiers() : Qt::NoModifier);
        m_pane.redraw();
    }
}

void ChartPaneTrendLines::trendLineDrag(const QPointF &p, QMouseEvent *event, bool *endDrag)
{
    const QRectF plot = m_pane.points().getBoundsChart();
    const QRectF plotBox(0, 0, plot.width(), plot.height());
    switch (m_currentAction) {
    case 1: {
        if (!m_currentLine)
            break;
        // Tested on each move, before the line is changed. After Continue the oldest line is
        // already gone from the working copy, so the new one is brought up to the mouse here and
        // the release appends it.
        const LimitResult limit = limitCheck(kLinesPerPair - 1);
        if (limit == LimitResult::Continue) {
            m_currentLine->pEnd =
                m_pane.points().getMyPointInMagnetFromPoint(QPointF(p.x() - plot.x(), p.y() - plot.y()));
            checkCurrentLineTypeHorizontalOrVertical(plotBox, p);
            *endDrag = true;
            break;
        }
        if (limit == LimitResult::DialogShown) {
            m_currentLine.reset();
            publish();
            *endDrag = true;
            break;
        }
        if (m_currentLine->type == TrendLine::TypeFiboExpansion) {
            // The end may leave the plot by a little only: on a plot 800 wide an x of 900 is held
            // at 805.
            const double cx = std::clamp(p.x(), 0.0, plot.width() + 5);
            const double cy = std::clamp(p.y(), 0.0, plot.height() + 5);
            m_currentLine->pEnd = m_pane.points().getMyPointInMagnetFromPoint(QPointF(cx - plot.x(), cy - plot.y()));
            const MyPointStruct s = m_currentLine->pStart, e = m_currentLine->pEnd;
            // Places the third point beyond the end, with 0.382 of the price move taken back. The
            // time step is 0.382 of the anchors' distance, capped at a tenth of unitCount() bars.
            // From 1000 at 100 to 11000 at 110, with 5 minute bars and 100 units, 3820 is capped
            // to 3000, giving 14000 at 106.18. A line drawn to the left gets its point further
            // left.
            const double span =
                std::min(0.382 * std::abs(e.date - s.date), m_pane.ashi() * m_pane.unitCount() * 0.1 * 60);
            MyPointStruct expansion{
                e.date >= s.date ? e.date + span : e.date - span, e.price - 0.382 * (e.price - s.price), 0, 0, 0, -1};
            m_currentLine->pExpan = expansion;
        } else {
            m_currentLine->pEnd =
                m_pane.points().getMyPointInMagnetFromPoint(QPointF(p.x() - plot.x(), p.y() - plot.y()));
            checkCurrentLineTypeHorizontalOrVertical(plotBox, p);
        }
        break;
    }
    case 2:
    case 4:
        if (!m_selectLine)
            break;
        // Starting again from the selected line at each move keeps the result dependent on the
        // mouse position alone. The old anchors are written back to the selected line, as the next
        // copy is taken from it and would lose them.
        m_currentLine = m_selectLine->copyValues();
        if (m_currentLine->status == TrendLine::StatusSelected) {
            moveWorkingCopy(p, event ? event->modifiers() : Qt::NoModifier);
            m_selectLine->oldStart = m_currentLine->oldStart;
            m_selectLine->oldEnd = m_currentLine->oldEnd;
        } else {
            m_currentLine->rotateWithSelectedPoint(p, m_pane.points());
            m_selectLine->oldStart = m_currentLine->oldStart;
            m_selectLine->oldEnd = m_currentLine->oldEnd;
        }
        m_selectLine->oldExpan = m_currentLine->oldExpan;
        showPointingHand(true);
        break;
    default:
        break;
    }
}

void ChartPaneTrendLines::trendLineRelease(const QPointF &p, QMouseEvent *event, bool *endRelease)
{
    Q_UNUSED(p);
    const bool control = event && (event->modifiers() & Qt::ControlModifier);
    switch (m_currentAction) {
    case 1:
        if (!m_currentLine)
            break;
        // An invalid line is dropped, but the list is published all the same, because the limit
        // check during the press or drag may have removed a line.
        if (m_currentLine->isValid())
            m_trendline.append(m_currentLine);
        m_currentLine.reset();
        publish();
        break;
    case 2: {
        if (!m_currentLine || !m_selectLine)
            break;
        if (control && !isNot75LineHorizontal() && deleteMethodOfSettings() == DeleteTrendlineSetting::DeleteOld) {
            limitCheck(-1);
            m_selectLine.reset();
            m_pane.redraw();
            *endRelease = true;
            break;
        }
        // The original is held by pointer, since its index no longer fits once lines are removed.
        // Without Control it is replaced by the edited copy, which goes to the end of the list and
        // so is drawn last and deleted last. With Control the original stays and the copy is an
        // additional line.
        const std::shared_ptr<TrendLine> grabbed =
            m_selectIndex >= 0 && m_selectIndex < m_trendline.size() ? m_trendline[m_selectIndex] : nullptr;
        if (!control && grabbed)
            m_trendline.removeAt(m_selectIndex);
        m_selectLine = m_currentLine->copyValues();
        m_currentLine->isSelected = false;
        m_trendline.append(m_currentLine);
        m_currentLine.reset();
        showPointingHand(false);
        if (control) {
            m_selectLine.reset();
            if (grabbed)
                grabbed->isSelected = false;
            m_pane.redraw();
            // After the dialog every answer but "delete all" drops the line
            // the copy was made from, before the chosen lines go.
            limitCheck(kLinesPerPair - 1, nullptr, nullptr, [&](bool confirmed, int row) {
                if (grabbed && !(confirmed && row == 0))
                    m_trendline.removeOne(grabbed);
            });
        }
        publish();
        break;
    }
    case 4: {
        // An edited copy exists after a pasting press, and also after a drag of a picked line, so
        // both end in a new line. Without one, the release ends the first click and turns the
        // selection into the marked line for the next press.
        if (m_currentLine && m_selectLine) {
            m_isPastingLine = false;
            m_selectLine.reset();
            m_currentLine->isSelected = false;
            m_currentLine->doubleHighlight = false;
            m_trendline.append(m_currentLine);
            m_currentLine.reset();
            showPointingHand(false);
            m_pane.redraw();
            bool confirmed = false;
            int row = -1;
            // Appending the pasted line left the earlier indexes as they were, so m_selectIndex
            // still leads to the line it was copied from.
            const std::shared_ptr<TrendLine> copied =
                m_selectIndex >= 0 && m_selectIndex < m_trendline.size() ? m_trendline[m_selectIndex] : nullptr;
            // The pasted line is in the list already and is counted, hence the full limit as
            // bound: 75 lines including it are Below, 76 are not.
            const LimitResult limit = limitCheck(kLinesPerPair, &confirmed, &row);
            if (limit == LimitResult::Below) {
                publish();
            } else if (limit == LimitResult::DialogShown) {
                if ((!confirmed || (row != 0 && row != 1 && row != 2)) && copied)
                    m_trendline.removeOne(copied);
                if (confirmed) {
                    m_pane.redraw();
                }
            }
            *endRelease = true;
        } else if (m_selectLine) {
            if (m_selectLine->isDoubleHighlight())
                m_selectLine.reset();
            else
                m_selectLine->doubleHighlight = true;
            m_pane.redraw();
        }
        break;
    }
    case 5:
        if (m_currentLine)
            publish();
        break;
    default:
        break;
    }
}

// Renews the selected copy for the line under the mouse. It tests what a press of the same tool
// would: the paste tool leaves out the Fibonacci levels, and anchors are looked for only with the
// select tool, so the hand appears just where a press would find a line.
void ChartPaneTrendLines::trendLineHover(const QPointF &p)
{
    m_selectLine.reset();
    m_selectIndex = -1;
    const int found = findTrendLineAt(p, m_currentAction != 4);
    if (found >= 0)
        selectTrendLine(found, p, m_currentAction == 2);
    showPointingHand(found >= 0);
}
