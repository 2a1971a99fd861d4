#pragma once
// The state of one chart pane that its drawing, its mouse handling and its
// chart container's loads share: the bars, the bar window, the geometry of
// the last drawing pass, the vertical range, the settings records, every
// computed indicator series and the icons of orders, positions, alerts and
// comments. The pane widget (ChartView) holds it, and so does the chart
// container's load state, so a load that finishes after its chart closed
// works on this object alone and never touches a widget.
//
// The bars and their window (bars(), ChartPaneBars), the computed series
// (lines(), ChartPaneLines), the icons (icons(), ChartPaneIcons) and the
// view state (view(), ChartPaneView: identity, geometry, vertical range and
// settings records) are groups that readers see const; each says who writes
// it. Every group and every plain field here is guarded by the chart's one
// re-entrant lock object (synchronizedCandleArr), shared by the container
// and all its panes: whoever reads or writes holds it for the whole
// operation (the named writes take it themselves).
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include "chartmodel/calc/ChartCalc.h"
#include "chartmodel/drawn/ChartOrderData.h"
#include "chartmodel/drawn/ChartPositionData.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/drawn/ChartTypeInfoRect.h"
#include "chartmodel/series/ChartPaneBars.h"
#include "chartmodel/series/ChartPaneIcons.h"
#include "chartmodel/series/ChartPaneLines.h"
#include "chartmodel/series/ChartPaneView.h"
#include "platform/Lock.h"

class AlertShapeObject;
class CSVData;
class CommentShapeObject;
class OrderShapeObject;
class OrderTriggerShapeObject;
class PositionShapeObject;
struct OrderSearchDtos;
struct PositionSearchDtos;

// Seconds from 1 January 1970 to 1 January 2001 (UTC): bar times count from
// the first, chart points (trend-line anchors) from the second.
inline constexpr double kChartPointEpochOffset = 978307200.0;

struct ChartLiveLines;

class ChartViewData
{
public:
    // chartView: 0 the price pane, 1 a technical pane.
    enum Kind : int { PricePane = 0, TechnicalPane = 1 };
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    ChartViewData(int kind, std::shared_ptr<platform::LockObject> lock);

    using OrderList = QList<std::shared_ptr<const OrderSearchDtos>>;
    using PositionList = QList<std::shared_ptr<const PositionSearchDtos>>;

    // ---- Recomputation (any thread; each holds the lock throughout) ----
    // Every series of the pane from its bars and settings, then the range.
    // Nothing at all without bars.
    void recalc();
    // The range alone, from the series the last recalc left.
    void recalcMinMax();
    // heightInfo from the heights measured by the last drawing pass, and
    // the plot's height (hChart) below it.
    void layOutPlot();
    // The price pane's close line and range (no indicator).
    void recalcPrimaryChart();
    // The number of legend lines of the price pane: one per overlay bit set,
    // one more for Heikin-Ashi bars.
    int priceLegendLineCount() const;

    // ---- Export (Part of the chart's CSV file) ----
    // The column blocks of the shown indicators, computed over the slots.
    QList<CSVData> getCSVFromData(const ChartSlots &series) const;
    // The Heikin-Ashi bars of the slots at decimalDigit + 1 digits.
    std::optional<ChartSlots> getHeikenData(const ChartSlots &series) const;

    // ---- Identity ----
    // Keeps the code and looks up the pair's digits and display text.
    // Answers whether a code was set before and differs from the new one.
    bool setCode(const QString &newCode);
    // The pair's digits alone (a pair the market lookup does not know).
    void setDecimalDigit(int digits);
    void setTechType(int type);
    void setStdType(int type);
    void setPriType(int type);
    void setMakingType(int type);
    void setDataType(int type);
    // The interval in minutes (0: ticks).
    void setAshi(int minutes);

    // ---- Geometry (the pane's frame and the drawing pass) ----
    // The pane's size: the plot fills it inside the margins (before the
    // info band is taken off by layOutPlot()).
    void setFrame(double width, double height);
    // The heights of the date axis text and the first legend lines as the
    // drawing pass measured them.
    void setTextHeights(double dateText, double firstLineTech, double firstLinePrimary);
    // The width of one slot: the plot's width over the shown window.
    void takeUnitWidth();
    void setMarginRight(double margin);
    void setInfoHidden(bool hidden);
    // Tests that draw series into a given rectangle at a given density set
    // the plot, the slot width and the value mapping directly.
    void setPlotArea(double x, double y, double width, double height);
    void setUnitWidth(double width);
    void setValueMapping(double min, double scale);

    // ---- Vertical range ----
    // The price pane's axis level (the next recalcMinMax() reads it).
    void setPriceAxisLevel(double level);

    // ---- Settings records ----
    // The records of this pane's half of the indicator table from the
    // chart's settings: the price pane takes the overlays', a technical
    // pane those of its slot (1 to 8); the other half stays as it is.
    void takeIndicatorRecords(const ChartSettings &settings, int slot);
    // Every record of the chart's settings this pane draws from, as the
    // container hands them over: the general, detail and display records,
    // on the price pane the primary, display-switch and price-axis records,
    // and the pane's half of the indicator records (a technical pane: of
    // its slot).
    void takeSettingsRecords(const ChartSettings &settings, int slot);
    // One record replaced (the caller holds the lock).
    template <class Record>
    void setSettingsRecord(std::shared_ptr<Record> ChartPaneView::*field,
                           const std::type_identity_t<std::shared_ptr<Record>> &record)
    {
        m_view.*field = record;
    }
    // The record of an indicator kind replaced (its row's setPaneRecord,
    // which takes only a record of its class; the caller holds the lock).
    void setIndicatorRecord(ChartIndicatorKind kind, const platform::ObjectPtr &record)
    {
        m_view.indicatorRecords[size_t(kind)] = record;
    }

    // ---- Order, position, alert and comment icons (price pane only) ----
    // Rebuilds the three icon lists; answers whether the pane draws them
    // differently from the lists before (otherwise the new icons keep where
    // the last paint put the old ones).
    bool setOrderList(const OrderList &orders, const PositionList &positions);
    void resetOrderData(const OrderList &orders);
    void resetPositionData(const PositionList &positions);
    void updateOrderData();
    void updatePositionData();
    void updateAlertShapes();
    void updateCommentShapes();
    std::shared_ptr<ChartOrderData> getOrderDataForOrderShapeObject(const OrderShapeObject &shape) const;
    std::shared_ptr<ChartOrderData> getOrderDataForOrderTriggerShapeObject(const OrderShapeObject &shape) const;
    std::shared_ptr<ChartPositionData> getPositionDataForPositionShapeObject(const PositionShapeObject &shape) const;
    // The index in the shared alert list of the very record the alert icon
    // at the index holds; -1 when it is no longer there.
    int getChartAlertDataIdxFromArrAlertShapeObjectIdx(int index) const;
    // The icon's alert and the first record of the shared alert list with
    // its pair, value and sides marked invalid, the list stored back
    // without a notification.
    static void removeAlertShapes(const std::shared_ptr<AlertShapeObject> &shape);

    // ---- Helpers of the mapping and the drawing ----
    qsizetype entryCount() const { return m_bars.entryCount(); }
    bool isBar(qsizetype index) const { return m_bars.isBar(index); }
    // The index of the newest bar: count - validDataCount.
    qsizetype newestIndex() const { return m_bars.newestIndex(); }
    double yOfValue(double v) const { return m_view.yChart + (v - m_view.min) * m_view.scale; }
    // Left edge of the slot of entry i in the drawn range (slot 0 at the right).
    double slotLeft(qsizetype i) const
    {
        return m_view.xChart + m_view.wChart - double(i - m_bars.startDis() + 1) * m_view.unitWidth;
    }
    double slotCenter(qsizetype i) const { return slotLeft(i) + m_view.unitWidth / 2; }

    // ---- Links ----
    const std::shared_ptr<platform::LockObject> synchronizedCandleArr;

    // ---- Kind ----
    const int chartView;

    // ---- View state: identity, geometry, vertical range, settings records ----
    const ChartPaneView &view() const { return m_view; }
    // ---- Live refresh ----
    // The next recalc is a live refresh: where the bars differ from those of
    // the last recalc in the newest bar alone, every indicator line goes on
    // from its state before that bar (ChartLiveLines) instead of being
    // computed over every bar.
    bool liveRefresh = false;
    std::shared_ptr<ChartLiveLines> liveLines;
    // The last recalc carried the live lines on.
    bool lastRecalcWasLive() const { return m_liveNow; }
    // What the bars and series changed in since the last recalc that may
    // have changed them anywhere: such a recalc starts a new generation;
    // the recalcs after it changed the slots 0 .. liveChangedTo() at most
    // (-1: none). Both hold only while the bars are the list the last
    // recalc saw (barsAsLastRecalc).
    quint64 seriesGeneration() const { return m_seriesGeneration; }
    // How many recalcs ran (each may have changed any value shown).
    quint64 recalcCount() const { return m_recalcCount; }
    qsizetype liveChangedTo() const { return m_liveChangedTo; }
    bool barsAsLastRecalc() const;
    // Puts into a picture's key the dates of the slots from .. to (each
    // with whether it holds a bar): while the bars are those of the last
    // recalc, a count of the recalcs that moved a date or a bar but the
    // newest's, and the newest bar's date, stand for them.
    void putSlotDates(QByteArray &key, qsizetype from, qsizetype to) const;
    // The slot the point mapping found a time in, kept while the dates it
    // read are the same (the bars those of the last recalc, no date moved
    // but the newest bar's, which is the same too, and the interval); none
    // otherwise or when it was not asked yet.
    std::optional<qsizetype> knownSlotOfTime(double time) const;
    void noteSlotOfTime(double time, qsizetype slot) const;

    // ---- Bars and their window ----
    const ChartPaneBars &bars() const { return m_bars; }
    ChartPaneBars &bars() { return m_bars; }

    // ---- Computed series (written by the recalc alone) ----
    const ChartPaneLines &lines() const { return m_lines; }
    // The face of the indicator rows' compute step, which the recalc runs.
    ChartPaneLines &linesOfRecalc() { return m_lines; }
    // The cursor bars of the drawing pass (the container resets them with
    // every new series).
    double curUnitMoving = 0;
    double lastValidUnitMoving = -1;
    double lastUnitMouseDown = 0;
    double curCommentUnitMoving = 0;

    // ---- Legend ----
    QList<ChartTypeInfoRect> arrChartTypeInfoRect;

    // ---- Icons and saved placements (price pane; written by the icon
    // operations above alone) ----
    const ChartPaneIcons &icons() const { return m_icons; }

private:
    ChartPaneView m_view;
    ChartPaneBars m_bars;
    ChartPaneLines m_lines;
    ChartPaneIcons m_icons;
    // This recalc carries the live lines on (liveRefresh and only the
    // newest bar changed).
    bool m_liveNow = false;
    // priLine holds the closes of barColumns (recalcPrimaryChart() makes it
    // of the bars of its own).
    bool m_priLineOfColumns = false;
    quint64 m_seriesGeneration = 0;
    quint64 m_datesGeneration = 0;
    quint64 m_recalcCount = 0;
    struct TimesKey
    {
        quint64 datesGeneration = 0;
        qsizetype size = 0, newest = 0;
        double newestDate = 0, newestEnd = 0;
        int ashi = 0, validDataCount = 0;
        bool operator==(const TimesKey &) const = default;
    };
    std::optional<TimesKey> timesKey() const;
    mutable TimesKey m_slotsOfTimesKey;
    mutable QHash<double, qsizetype> m_slotsOfTimes;
    qsizetype m_liveChangedTo = -1;
    // The same for the values a series or the range reads (a bar's prices
    // and dates, the series): not the turning points.
    qsizetype m_valuesChangedTo = -1;
    // What the series were last computed from besides the bars (kinds,
    // counts, the indicator records field by field); empty: none computed.
    QByteArray m_seriesInputs;
    QByteArray seriesInputs() const;
    // The series of the kinds the pane shows (the indicator table's rows).
    void computeSeries();
    // Steps 1 to 10 of the range (the series as they are).
    void computeRange();
    // The price pane's range of the bars and overlays shown over `count`
    // slots from `start` (not widened), and the same with the range of the
    // older slots kept from an earlier recalc.
    MinMax priceRangeOf(int start, int count) const;
    MinMax priceRange(int start, int count);
    struct KeptRange
    {
        quint64 generation = 0;
        int older = 0, end = 0; // the slots older .. end - 1
        QByteArray inputs;      // seriesInputs() then
        MinMax range;
    };
    std::optional<KeptRange> m_keptRange;
};
